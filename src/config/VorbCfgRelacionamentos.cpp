#include "config/VorbCfgRelacionamentos.h"

#include <vector>

#include "config/CfgFiscalComum.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"

VORB_REGISTRAR_CLASSE(TVorbDCTabelaRelacCFOP)
VORB_REGISTRAR_ACOES(TVorbDCTabelaRelacCFOP)
VORB_REGISTRAR_CLASSE(TVorbDCTabelaRelacCFOPTipItem)
VORB_REGISTRAR_ACOES(TVorbDCTabelaRelacCFOPTipItem)
VORB_REGISTRAR_CLASSE(TVorbDMTabelaRelacCFOPTipItem)
VORB_REGISTRAR_CLASSE(TVorbDMTabelaRelacCFOPNCM)
VORB_REGISTRAR_ACOES(TVorbDMTabelaRelacCFOPNCM)
VORB_REGISTRAR_CLASSE(TVorbDCTabelaRelacCFOPNCM)
VORB_REGISTRAR_ACOES(TVorbDCTabelaRelacCFOPNCM)
VORB_REGISTRAR_CLASSE(TVorbDCCFGImpSPEDFis)
VORB_REGISTRAR_ACOES(TVorbDCCFGImpSPEDFis)
VORB_REGISTRAR_CLASSE(TVorbDCCFGImpSefII)
VORB_REGISTRAR_ACOES(TVorbDCCFGImpSefII)
VORB_REGISTRAR_CLASSE(TVorbDCCFGImpCTE)
VORB_REGISTRAR_ACOES(TVorbDCCFGImpCTE)
VORB_REGISTRAR_CLASSE(TVorbDCCFGImpNFE)
VORB_REGISTRAR_ACOES(TVorbDCCFGImpNFE)
VORB_REGISTRAR_CLASSE(TVorbDMNCMRelacIBSCBS)
VORB_REGISTRAR_ACOES(TVorbDMNCMRelacIBSCBS)
VORB_REGISTRAR_CLASSE(TVorbDCNCMRelacIBSCBS)
VORB_REGISTRAR_ACOES(TVorbDCNCMRelacIBSCBS)
VORB_REGISTRAR_CLASSE(TVorbDCCFGNCMContribuicaoPrev)
VORB_REGISTRAR_ACOES(TVorbDCCFGNCMContribuicaoPrev)
VORB_REGISTRAR_CLASSE(TVorbDMCFGNCMContribuicaoPrev)
VORB_REGISTRAR_CLASSE(TVorbDMCFGImpSPEDFis)
VORB_REGISTRAR_CLASSE(TVorbDMCFGImpSefII)
VORB_REGISTRAR_CLASSE(TVorbDMCFGImpNFE)
VORB_REGISTRAR_CLASSE(TVorbDMCFGImpCTE)

namespace {

constexpr int moduloVorb = TnPerModulos::ModuloVorb;
constexpr int moduloHask = TnPerModulos::ModuloHask;
constexpr int moduloTolm = TnPerModulos::ModuloTolm;
constexpr int moduloJorl = 3;  // inventory

// One menu action of a lookup, built when the program's module set meets `modulos`.
struct AcaoConsulta {
    std::vector<int> modulos;
    const char* categoria;
    const char* caption;
    int ordem = -1;  // -1: the framework's order
    bool controlaDireito = false;
    const char* dadoAdicional = "";
};

void criarAcoes(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                const TnClasseAcao& classe, std::initializer_list<AcaoConsulta> acoes) {
    for (const AcaoConsulta& acao : acoes) {
        bool atende = false;
        for (int modulo : acao.modulos) atende = atende || modulos.Contem(modulo);
        if (!atende) continue;
        TnAction& action = lista.CriarAction(classe, onExecute)
                               .SetCategory(QString::fromUtf8(acao.categoria))
                               .SetCaption(QString::fromUtf8(acao.caption))
                               .SetCriarMenu(false)
                               .SetControlaDireito(acao.controlaDireito)
                               .SetVerificaSelecao(Nutilform::PegarVerificaSelecao(classe.nome));
        if (acao.ordem >= 0) action.SetMenuIndex(acao.ordem);
        if (*acao.dadoAdicional != '\0') action.SetDadoAdicional(QString::fromUtf8(acao.dadoAdicional));
    }
}

const char* const consultaRelacionamentos = "08 Utilitários\\260 Relacionamentos\\000 Consulta";
const char* const configuracaoFiscalHask = "10 Configurações\\50 Fiscal";
const char* const importacoes = "10 Configurações\\03 -Importações";
const char* const importacoesOutros = "01 Cadastros\\05 -Importações";
const char* const cstClassificacao = "01 Cadastros\\02 CST/Classificação";

// ---- relation tables ----

void declararTabelaRelacCFOP(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TABELARELACCFOP"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOTABRELACCFOP"))
        .Caption(QStringLiteral("Tabelas de Relacionamento entre Naturezas"))
        .ChavePrimaria(QStringLiteral("CODIGOTABRELACCFOP"))
        .PodeAlterarChave(false);
    d.inteiro(QStringLiteral("CODIGOTABRELACCFOP"))
        .Required(true)
        .AutoIncrementar(true)
        .MaxLength(9)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(QStringLiteral("Informe o código para a tabela de relacionamento entre naturezas"));
    d.texto(QStringLiteral("DESCRTABRELACCFOP"), 100)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe a descrição para a tabela de relacionamento entre naturezas"));
}

void declararTabelaRelacCFOPTipItem(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TABELARELACCFOPTIPITEM"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOTABRELACCFOPTIPITEM"))
        .Caption(QStringLiteral("Tabelas de Relacionamento Tipo Item"))
        .ChavePrimaria(QStringLiteral("CODIGOTABRELACCFOPTIPITEM"))
        .PodeAlterarChave(false);
    d.inteiro(QStringLiteral("CODIGOTABRELACCFOPTIPITEM"))
        .Required(true)
        .AutoIncrementar(true)
        .MaxLength(9)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(QStringLiteral("Informe o código para a tabela de relacionamento de tipo de itens"));
    d.texto(QStringLiteral("DESCRTABRELACCFOPTIPITEM"), 100)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe a descrição para a tabela de relacionamento com tipo de item"));
}

// The register captions its code "Tabela" and requires both columns; the lookup does not.
void declararTabelaRelacCFOPNCM(DescricaoModulo& d, bool cadastro) {
    d.Tabela(QStringLiteral("TABELARELACCFOPNCM"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOTABRELACCFOPNCM"))
        .Caption(QStringLiteral("Tabelas de Relacionamento CFOP x NCM"))
        .ChavePrimaria(QStringLiteral("CODIGOTABRELACCFOPNCM"))
        .PodeAlterarChave(false)
        .PodeCriarIndexs(false);
    d.inteiro(QStringLiteral("CODIGOTABRELACCFOPNCM"))
        .Required(cadastro)
        .MaxLength(9)
        .DisplayLabel(cadastro ? QStringLiteral("Tabela") : QStringLiteral("Código"));
    d.texto(QStringLiteral("DESCRTABRELACCFOPNCM"), 100)
        .Required(cadastro)
        .DisplayLabel(QStringLiteral("Descrição"));
}

// ---- import configurations of the selected company ----

// The register of one kind of configuration; its lookup twin shows the same columns.
void declararImportacao(DescricaoModulo& d, const char* tabela, const char* sequencia, const char* descricao,
                        const char* caption, bool hintDescricao) {
    d.Tabela(QString::fromLatin1(tabela))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.%1").arg(QString::fromLatin1(sequencia)))
        .Caption(QString::fromUtf8(caption))
        .OrdemCaption(QStringLiteral("Sequência"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;") + QString::fromLatin1(sequencia))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CodigoEmpresa"));
    d.campoEmpresa().MaxLength(4);
    d.inteiroPequeno(QString::fromLatin1(sequencia)).Required(true).Dicionario(QStringLiteral("SEQSMALLINT"));
    auto& campoDescricao =
        d.texto(QString::fromLatin1(descricao), 100).Required(true).DisplayLabel(QStringLiteral("Descrição"));
    if (hintDescricao) campoDescricao.Hint(QStringLiteral("Informe uma descrição para a configuração"));
}

struct TipoImportacao {
    const char* tabela;
    const char* sequencia;
    const char* descricao;
    const char* captionConsulta;
    const char* captionCadastro;
    bool hintDescricao;
};
const TipoImportacao importacaoSPEDFis{"CFGIMPSPEDFIS",
                                       "SEQCFGIMPSPEDFIS",
                                       "DESCRCFGIMPSPEDFIS",
                                       "Configuração Importação SPED Fiscal",
                                       "Configuração SPED Fiscal",
                                       true};
const TipoImportacao importacaoSefII{
    "CFGIMPSEFII", "SEQ", "DESCRICAO", "Configuração Importação SEF II", "Configuração SEF II", false};
const TipoImportacao importacaoNFE{
    "CFGIMPNFE", "SEQCFGIMPNFE", "DESCRCFGIMPNFE", "Configuração Importação NFE", "NF-e/NFC-e/CF-e", true};
const TipoImportacao importacaoCTE{
    "CFGIMPCTE", "SEQCFGIMPCTE", "DESCRCFGIMPCTE", "3", "Configuração CT-e / CT-e OS", false};

void cadastroImportacao(DescricaoModulo& d, const TipoImportacao& tipo, const char* consulta) {
    declararImportacao(d, tipo.tabela, tipo.sequencia, tipo.descricao, tipo.captionCadastro,
                       tipo.hintDescricao);
    d.CadCons(QString::fromLatin1(consulta));
}

void consultaImportacao(DescricaoModulo& d, const TipoImportacao& tipo, const char* cadastro) {
    declararImportacao(d, tipo.tabela, tipo.sequencia, tipo.descricao, tipo.captionConsulta,
                       tipo.hintDescricao);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QString::fromLatin1(cadastro));
}

// ---- NCM x IBS/CBS ----

void declararNCMRelacIBSCBS(DescricaoModulo& d, bool cadastro) {
    d.Tabela(QStringLiteral("NCMRELACIBSCBS"))
        .OrderBy(
            QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOCST, T_T.CODIGOCLASSTRIB, T_T.SEQUENCIA"))
        .Caption(QStringLiteral("Cadastro de Relacionamento NCM x IBSCBS"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOCST;CODIGOCLASSTRIB;SEQUENCIA"))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CodigoEmpresa"));
    auto& empresa = d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
                        .Visible(false)
                        .DisplayLabel(QStringLiteral("Empresa"))
                        .Hint(QStringLiteral("Informe o código da empresa"))
                        .TipoControle(TnTipoControle::ntcLinkEdit)
                        .LinkLookupDataSetNome(QStringLiteral("HaskDCEmpresa"))
                        .LinkLookupCadastro(QStringLiteral("HaskDMEmpresa"))
                        .LinkLookupKeyFields(QStringLiteral("CODIGOEMPRESA"))
                        .LinkLookupResultField(QStringLiteral("NOMEEMPRESA"))
                        .LinkDirecionaCadastro(false);
    if (cadastro) empresa.OnSetText(QStringLiteral("nClientDataSetCODIGOEMPRESASetText"));
    d.texto(QStringLiteral("CODIGONCM"), 12).Required(true).DisplayLabel(QStringLiteral("NCM"));
    d.texto(QStringLiteral("CODIGOCST"), 3).Required(cadastro).DisplayLabel(QStringLiteral("CST"));
    d.texto(QStringLiteral("CODIGOCLASSTRIB"), 6)
        .Required(cadastro)
        .DisplayLabel(cadastro ? QStringLiteral("Classif. Tributária") : QStringLiteral("Class. Tributária"));
    auto& sequencia = d.inteiro(QStringLiteral("SEQUENCIA")).Visible(false);
    if (cadastro) sequencia.AutoIncrementar(true).NomeSequence(QStringLiteral("GEN_NCMRELACIBSCBS"));
    d.data(QStringLiteral("DATAFIM"))
        .DisplayLabel(QStringLiteral("Vigência Final"))
        .Dicionario(QStringLiteral("DICDATA"));
}

// ---- NCMs of the contribution on gross revenue ----

void declararCFGNCMContribuicaoPrev(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFGNCMCONTRIBUICAOPREV"))
        .Caption(QStringLiteral("Configuração das NCMs"))
        .ChavePrimaria(QStringLiteral("CODIGONCM;DATAINICIAL"))
        .PodeAlterarChave(false);
    d.texto(QStringLiteral("CODIGONCM"), 8)
        .Required(true)
        .DisplayLabel(QStringLiteral("Classificação Fiscal"))
        .Hint(QStringLiteral("Informe a classificação fiscal ao qual a configuração se refere"));
    d.data(QStringLiteral("DATAINICIAL"))
        .Required(true)
        .Dicionario(QStringLiteral("DICDATA"))
        .DisplayLabel(QStringLiteral("Data Inicial"))
        .Hint(QStringLiteral("Informe da data inicial da validade da configuração"));
    d.data(QStringLiteral("DATAFINAL"))
        .Required(true)
        .Dicionario(QStringLiteral("DICDATA"))
        .DisplayLabel(QStringLiteral("Data Final"))
        .Hint(QStringLiteral("Informe da data final da validade da configuração"));
    d.texto(QStringLiteral("EXCECOES"), 300)
        .DisplayLabel(QStringLiteral("Exceções"))
        .Hint(QStringLiteral("Informe as NCM's do grupo que devem ser desconsideradas, separadas por ';'"));
    d.decimal(QStringLiteral("ALIQUOTA"), 18, 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Alíquota"))
        .DisplayFormat(QStringLiteral("#.00"))
        .Hint(QStringLiteral("Informe a alíquota para a NCM/Grupo de NCM's informada"));
}

void consulta(DescricaoModulo& d, const char* cadastro) {
    d.TipoForm(TnTipoForm::ntfConGrid);
    if (*cadastro != '\0') d.CadCons(QString::fromLatin1(cadastro));
}

const RegistroDescricaoModulo descricoes[] = {
    {"TVorbDCTabelaRelacCFOP",
     [](DescricaoModulo& d) {
         declararTabelaRelacCFOP(d);
         consulta(d, "VorbDMTabelaRelacCFOP");
     }},
    {"TVorbDMTabelaRelacCFOPTipItem",
     [](DescricaoModulo& d) {
         declararTabelaRelacCFOPTipItem(d);
         d.TipoForm(TnTipoForm::ntfCadGrid).CadCons(QStringLiteral("VorbDCTabelaRelacCFOPTipItem"));
     }},
    {"TVorbDCTabelaRelacCFOPTipItem",
     [](DescricaoModulo& d) {
         declararTabelaRelacCFOPTipItem(d);
         consulta(d, "VorbDMTabelaRelacCFOPTipItem");
     }},
    {"TVorbDMTabelaRelacCFOPNCM",
     [](DescricaoModulo& d) {
         declararTabelaRelacCFOPNCM(d, true);
         d.TipoForm(TnTipoForm::ntfCadGrid).CadCons(QStringLiteral("VorbDCTabelaRelacCFOPNCM"));
     }},
    {"TVorbDCTabelaRelacCFOPNCM",
     [](DescricaoModulo& d) {
         declararTabelaRelacCFOPNCM(d, false);
         consulta(d, "VorbDMTabelaRelacCFOPNCM");
     }},
    {"TVorbDCCFGImpSPEDFis",
     [](DescricaoModulo& d) { consultaImportacao(d, importacaoSPEDFis, "VorbDMCFGImpSPEDFis"); }},
    {"TVorbDCCFGImpSefII",
     [](DescricaoModulo& d) { consultaImportacao(d, importacaoSefII, "VorbDMCFGImpSefII"); }},
    {"TVorbDCCFGImpCTE",
     [](DescricaoModulo& d) {
         consultaImportacao(d, importacaoCTE, "VorbDMCFGImpCTE");
         d.campo(QStringLiteral("SEQCFGIMPCTE")).DisplayLabel(QStringLiteral("Sequência"));
     }},
    {"TVorbDCCFGImpNFE", [](DescricaoModulo& d) { consultaImportacao(d, importacaoNFE, "VorbDMCFGImpNFE"); }},
    {"TVorbDMCFGImpSPEDFis",
     [](DescricaoModulo& d) { cadastroImportacao(d, importacaoSPEDFis, "VorbDCCFGImpSPEDFis"); }},
    {"TVorbDMCFGImpSefII",
     [](DescricaoModulo& d) { cadastroImportacao(d, importacaoSefII, "VorbDCCFGImpSefII"); }},
    {"TVorbDMCFGImpNFE", [](DescricaoModulo& d) { cadastroImportacao(d, importacaoNFE, "VorbDCCFGImpNFE"); }},
    {"TVorbDMCFGImpCTE", [](DescricaoModulo& d) { cadastroImportacao(d, importacaoCTE, "VorbDCCFGImpCTE"); }},
    {"TVorbDMNCMRelacIBSCBS",
     [](DescricaoModulo& d) {
         declararNCMRelacIBSCBS(d, true);
         d.TipoForm(TnTipoForm::ntfCadGrid).CadCons(QStringLiteral("VorbDCNCMRelacIBSCBS"));
     }},
    {"TVorbDCNCMRelacIBSCBS",
     [](DescricaoModulo& d) {
         declararNCMRelacIBSCBS(d, false);
         consulta(d, "VorbDMNCMRelacIBSCBS");
     }},
    {"TVorbDCCFGNCMContribuicaoPrev",
     [](DescricaoModulo& d) {
         declararCFGNCMContribuicaoPrev(d);
         d.Caption(QStringLiteral("Configuração das NCM's Da Contribuição Previdenciária"));
         consulta(d, "");
     }},
    {"TVorbDMCFGNCMContribuicaoPrev",
     [](DescricaoModulo& d) {
         declararCFGNCMContribuicaoPrev(d);
         d.OrderBy(QStringLiteral("ORDER BY T_T.CODIGONCM, T_T.DATAINICIAL"));
     }},
};

// The CFOP x NCM table field of the establishment configuration.
const Nutildicionario::RegistroDicionario dicionario([](Nutildicionario::TnDicionario& d) {
    d.entrada(QStringLiteral("DICCODTABRELACCFOPNCM"))
        .SetDisplayLabel(QStringLiteral("Tabela Relacionamento de CFOP x NCM"))
        .SetTipoControle(TnTipoControle::ntcLinkEdit)
        .SetLinkLookupDataSetNome(QStringLiteral("VorbDCTabelaRelacCFOPNCM"))
        .SetLinkLookupCadastro(QStringLiteral("VorbDMTabelaRelacCFOPNCM"))
        .SetLinkLookupKeyFields(QStringLiteral("CODIGOTABRELACCFOPNCM"))
        .SetLinkLookupResultField(QStringLiteral("DESCRTABRELACCFOPNCM"))
        .SetMaxLength(9);
});

}  // namespace

void TVorbDCTabelaRelacCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, consultaRelacionamentos, "Tabelas de Relacionamento entre Naturezas"},
                {{moduloHask}, configuracaoFiscalHask, "Tabelas de Relacionamento entre Naturezas", 2}});
}

void TVorbDCTabelaRelacCFOPTipItem::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                     const TnPerModulos& modulos,
                                                     const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, consultaRelacionamentos, "Tabelas de Relacionamento Tipo Item", 0},
                {{moduloHask}, configuracaoFiscalHask, "Tabelas de Relacionamento Tipo Item", 2}});
}

void TVorbDMTabelaRelacCFOPNCM::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb, moduloHask},
                 "08 Utilitários\\260 Relacionamentos",
                 "Tabelas de Relacionamento CFOP x NCM",
                 12}});
}

void TVorbDCTabelaRelacCFOPNCM::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, consultaRelacionamentos, "Tabelas de Relacionamento CFOP x NCM", 0},
                {{moduloHask}, configuracaoFiscalHask, "Tabelas de Relacionamento CFOP x NCM", 0}});
}

void TVorbDCCFGImpSPEDFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                            const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, importacoes, "Configuração SPED Fiscal"},
                {{moduloTolm}, importacoesOutros, "Configuração SPED Fiscal"},
                {{moduloHask}, configuracaoFiscalHask, "Filial"}});
}

void TVorbDCCFGImpSefII::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, importacoes, "Configuração SEF II"},
                {{moduloTolm}, importacoesOutros, "Configuração SEF II"},
                {{moduloHask}, configuracaoFiscalHask, "Configuração SEF II"}});
}

void TVorbDCCFGImpCTE::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, importacoes, "Configuração CT-e / CT-e OS"},
                {{moduloTolm}, importacoesOutros, "Configuração CT-e / CT-e OS", -1, true},
                {{moduloHask}, importacoesOutros, "Configuração CT-e / CT-e OS"}});
}

void TVorbDCCFGImpNFE::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, importacoes, "Configuração NFE"},
                {{moduloTolm}, importacoesOutros, "Configuração NFE"},
                {{moduloHask}, configuracaoFiscalHask, "Filial"}});
}

void TVorbDMNCMRelacIBSCBS::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOEMPRESASetText"),
                     &TVorbDMNCMRelacIBSCBS::nClientDataSetCODIGOEMPRESASetText);
}

// The company is hidden on the screen: a new relation belongs to the selected one.
void TVorbDMNCMRelacIBSCBS::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::fiscal_config::preencherChavesDaSelecao(dataSet, {QStringLiteral("CODIGOEMPRESA")},
                                                  {QStringLiteral("gCodigoEmpresa")});
}

void TVorbDMCFGImpBase::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::fiscal_config::preencherChavesDaSelecao(dataSet, {QStringLiteral("CODIGOEMPRESA")},
                                                  {QStringLiteral("gCodigoEmpresa")});
}

// A company code is a small integer: anything else is refused with the register's own message.
void TVorbDMNCMRelacIBSCBS::nClientDataSetCODIGOEMPRESASetText(TnField& field, const QString& texto) {
    const QString digitado = texto.trimmed();
    if (digitado.isEmpty()) {
        field.Clear();
        return;
    }
    bool numero = false;
    const int codigo = digitado.toInt(&numero);
    if (!numero || codigo < 0 || codigo > 32767)
        throw EnField(field.FieldName(), QStringLiteral("Código da empresa inválido!"));
    field.SetAsInteger(codigo);
}

void TVorbDMNCMRelacIBSCBS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(
        lista, onExecute, modulos, classe,
        {{{moduloVorb}, cstClassificacao, "Cadastro de Relacionamento NCM x IBSCBS", 0, false, "custom"}});
}

void TVorbDCNCMRelacIBSCBS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcoes(lista, onExecute, modulos, classe,
               {{{moduloVorb}, cstClassificacao, "Cadastro de Relacionamento NCM x IBSCBS", 0}});
}

void TVorbDCCFGNCMContribuicaoPrev::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                     const TnPerModulos& modulos,
                                                     const TnClasseAcao& classe) {
    criarAcoes(
        lista, onExecute, modulos, classe,
        {{{moduloVorb},
          "03 Impostos\\01 Federais\\06 Contribuição Previdenciária\\00 Consultas",
          "Configuração das NCMs",
          6},
         {{moduloHask, moduloJorl, moduloTolm}, "01 Cadastros\\00 Consultas", "Configuração das NCMs"}});
}
