#include "config/VorbCfgRelacionamentos.h"

#include <vector>

#include "config/CfgFiscalComum.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"

using namespace Qt::StringLiterals;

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
    d.Tabela(u"TABELARELACCFOP"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOTABRELACCFOP"_s)
        .Caption(u"Tabelas de Relacionamento entre Naturezas"_s)
        .ChavePrimaria(u"CODIGOTABRELACCFOP"_s)
        .PodeAlterarChave(false);
    d.inteiro(u"CODIGOTABRELACCFOP"_s)
        .Required(true)
        .AutoIncrementar(true)
        .MaxLength(9)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Informe o código para a tabela de relacionamento entre naturezas"_s);
    d.texto(u"DESCRTABRELACCFOP"_s, 100)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe a descrição para a tabela de relacionamento entre naturezas"_s);
}

void declararTabelaRelacCFOPTipItem(DescricaoModulo& d) {
    d.Tabela(u"TABELARELACCFOPTIPITEM"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOTABRELACCFOPTIPITEM"_s)
        .Caption(u"Tabelas de Relacionamento Tipo Item"_s)
        .ChavePrimaria(u"CODIGOTABRELACCFOPTIPITEM"_s)
        .PodeAlterarChave(false);
    d.inteiro(u"CODIGOTABRELACCFOPTIPITEM"_s)
        .Required(true)
        .AutoIncrementar(true)
        .MaxLength(9)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Informe o código para a tabela de relacionamento de tipo de itens"_s);
    d.texto(u"DESCRTABRELACCFOPTIPITEM"_s, 100)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe a descrição para a tabela de relacionamento com tipo de item"_s);
}

// The register captions its code "Tabela" and requires both columns; the lookup does not.
void declararTabelaRelacCFOPNCM(DescricaoModulo& d, bool cadastro) {
    d.Tabela(u"TABELARELACCFOPNCM"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOTABRELACCFOPNCM"_s)
        .Caption(u"Tabelas de Relacionamento CFOP x NCM"_s)
        .ChavePrimaria(u"CODIGOTABRELACCFOPNCM"_s)
        .PodeAlterarChave(false)
        .PodeCriarIndexs(false);
    d.inteiro(u"CODIGOTABRELACCFOPNCM"_s)
        .Required(cadastro)
        .MaxLength(9)
        .DisplayLabel(cadastro ? u"Tabela"_s : u"Código"_s);
    d.texto(u"DESCRTABRELACCFOPNCM"_s, 100).Required(cadastro).DisplayLabel(u"Descrição"_s);
}

// ---- import configurations of the selected company ----

// The register of one kind of configuration; its lookup twin shows the same columns.
void declararImportacao(DescricaoModulo& d, const char* tabela, const char* sequencia, const char* descricao,
                        const char* caption, bool hintDescricao) {
    d.Tabela(QString::fromLatin1(tabela))
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.%1"_s.arg(QString::fromLatin1(sequencia)))
        .Caption(QString::fromUtf8(caption))
        .OrdemCaption(u"Sequência"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;"_s + QString::fromLatin1(sequencia))
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CodigoEmpresa"_s);
    d.campoEmpresa().MaxLength(4);
    d.inteiroPequeno(QString::fromLatin1(sequencia)).Required(true).Dicionario(u"SEQSMALLINT"_s);
    auto& campoDescricao =
        d.texto(QString::fromLatin1(descricao), 100).Required(true).DisplayLabel(u"Descrição"_s);
    if (hintDescricao) campoDescricao.Hint(u"Informe uma descrição para a configuração"_s);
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
    d.Tabela(u"NCMRELACIBSCBS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOCST, T_T.CODIGOCLASSTRIB, T_T.SEQUENCIA"_s)
        .Caption(u"Cadastro de Relacionamento NCM x IBSCBS"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOCST;CODIGOCLASSTRIB;SEQUENCIA"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CodigoEmpresa"_s);
    auto& empresa = d.inteiroPequeno(u"CODIGOEMPRESA"_s)
                        .Visible(false)
                        .DisplayLabel(u"Empresa"_s)
                        .Hint(u"Informe o código da empresa"_s)
                        .TipoControle(TnTipoControle::ntcLinkEdit)
                        .LinkLookupDataSetNome(u"HaskDCEmpresa"_s)
                        .LinkLookupCadastro(u"HaskDMEmpresa"_s)
                        .LinkLookupKeyFields(u"CODIGOEMPRESA"_s)
                        .LinkLookupResultField(u"NOMEEMPRESA"_s)
                        .LinkDirecionaCadastro(false);
    if (cadastro) empresa.OnSetText(u"nClientDataSetCODIGOEMPRESASetText"_s);
    d.texto(u"CODIGONCM"_s, 12).Required(true).DisplayLabel(u"NCM"_s);
    d.texto(u"CODIGOCST"_s, 3).Required(cadastro).DisplayLabel(u"CST"_s);
    d.texto(u"CODIGOCLASSTRIB"_s, 6)
        .Required(cadastro)
        .DisplayLabel(cadastro ? u"Classif. Tributária"_s : u"Class. Tributária"_s);
    auto& sequencia = d.inteiro(u"SEQUENCIA"_s).Visible(false);
    if (cadastro) sequencia.AutoIncrementar(true).NomeSequence(u"GEN_NCMRELACIBSCBS"_s);
    d.data(u"DATAFIM"_s).DisplayLabel(u"Vigência Final"_s).Dicionario(u"DICDATA"_s);
}

// ---- NCMs of the contribution on gross revenue ----

void declararCFGNCMContribuicaoPrev(DescricaoModulo& d) {
    d.Tabela(u"CFGNCMCONTRIBUICAOPREV"_s)
        .Caption(u"Configuração das NCMs"_s)
        .ChavePrimaria(u"CODIGONCM;DATAINICIAL"_s)
        .PodeAlterarChave(false);
    d.texto(u"CODIGONCM"_s, 8)
        .Required(true)
        .DisplayLabel(u"Classificação Fiscal"_s)
        .Hint(u"Informe a classificação fiscal ao qual a configuração se refere"_s);
    d.data(u"DATAINICIAL"_s)
        .Required(true)
        .Dicionario(u"DICDATA"_s)
        .DisplayLabel(u"Data Inicial"_s)
        .Hint(u"Informe da data inicial da validade da configuração"_s);
    d.data(u"DATAFINAL"_s)
        .Required(true)
        .Dicionario(u"DICDATA"_s)
        .DisplayLabel(u"Data Final"_s)
        .Hint(u"Informe da data final da validade da configuração"_s);
    d.texto(u"EXCECOES"_s, 300)
        .DisplayLabel(u"Exceções"_s)
        .Hint(u"Informe as NCM's do grupo que devem ser desconsideradas, separadas por ';'"_s);
    d.decimal(u"ALIQUOTA"_s, 18, 2)
        .Required(true)
        .DisplayLabel(u"Alíquota"_s)
        .DisplayFormat(u"#.00"_s)
        .Hint(u"Informe a alíquota para a NCM/Grupo de NCM's informada"_s);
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
         d.TipoForm(TnTipoForm::ntfCadGrid).CadCons(u"VorbDCTabelaRelacCFOPTipItem"_s);
     }},
    {"TVorbDCTabelaRelacCFOPTipItem",
     [](DescricaoModulo& d) {
         declararTabelaRelacCFOPTipItem(d);
         consulta(d, "VorbDMTabelaRelacCFOPTipItem");
     }},
    {"TVorbDMTabelaRelacCFOPNCM",
     [](DescricaoModulo& d) {
         declararTabelaRelacCFOPNCM(d, true);
         d.TipoForm(TnTipoForm::ntfCadGrid).CadCons(u"VorbDCTabelaRelacCFOPNCM"_s);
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
         d.campo(u"SEQCFGIMPCTE"_s).DisplayLabel(u"Sequência"_s);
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
         d.TipoForm(TnTipoForm::ntfCadGrid).CadCons(u"VorbDCNCMRelacIBSCBS"_s);
     }},
    {"TVorbDCNCMRelacIBSCBS",
     [](DescricaoModulo& d) {
         declararNCMRelacIBSCBS(d, false);
         consulta(d, "VorbDMNCMRelacIBSCBS");
     }},
    {"TVorbDCCFGNCMContribuicaoPrev",
     [](DescricaoModulo& d) {
         declararCFGNCMContribuicaoPrev(d);
         d.Caption(u"Configuração das NCM's Da Contribuição Previdenciária"_s);
         consulta(d, "");
     }},
    {"TVorbDMCFGNCMContribuicaoPrev",
     [](DescricaoModulo& d) {
         declararCFGNCMContribuicaoPrev(d);
         d.OrderBy(u"ORDER BY T_T.CODIGONCM, T_T.DATAINICIAL"_s);
     }},
};

// The CFOP x NCM table field of the establishment configuration.
const Nutildicionario::RegistroDicionario dicionario([](Nutildicionario::TnDicionario& d) {
    d.entrada(u"DICCODTABRELACCFOPNCM"_s)
        .SetDisplayLabel(u"Tabela Relacionamento de CFOP x NCM"_s)
        .SetTipoControle(TnTipoControle::ntcLinkEdit)
        .SetLinkLookupDataSetNome(u"VorbDCTabelaRelacCFOPNCM"_s)
        .SetLinkLookupCadastro(u"VorbDMTabelaRelacCFOPNCM"_s)
        .SetLinkLookupKeyFields(u"CODIGOTABRELACCFOPNCM"_s)
        .SetLinkLookupResultField(u"DESCRTABRELACCFOPNCM"_s)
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
    RegistrarHandler(u"nClientDataSetCODIGOEMPRESASetText"_s,
                     &TVorbDMNCMRelacIBSCBS::nClientDataSetCODIGOEMPRESASetText);
}

// The company is hidden on the screen: a new relation belongs to the selected one.
void TVorbDMNCMRelacIBSCBS::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::fiscal_config::preencherChavesDaSelecao(dataSet, {u"CODIGOEMPRESA"_s}, {u"gCodigoEmpresa"_s});
}

void TVorbDMCFGImpBase::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::fiscal_config::preencherChavesDaSelecao(dataSet, {u"CODIGOEMPRESA"_s}, {u"gCodigoEmpresa"_s});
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
        throw EnField(field.FieldName(), u"Código da empresa inválido!"_s);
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
