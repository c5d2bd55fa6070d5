#include "cfop/catalog/VorbDMRelacionamentos.h"

#include "cfop/catalog/AcaoCatalogo.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDMCFOPRelac)
VORB_REGISTRAR_ACOES(TVorbDMCFOPRelac)
VORB_REGISTRAR_CLASSE(TVorbDCCFOPRelac)
VORB_REGISTRAR_ACOES(TVorbDCCFOPRelac)
VORB_REGISTRAR_CLASSE(TVorbDMOperacaoFisRelac)
VORB_REGISTRAR_ACOES(TVorbDMOperacaoFisRelac)
VORB_REGISTRAR_CLASSE(TVorbDCOperacaoFisRelac)
VORB_REGISTRAR_ACOES(TVorbDCOperacaoFisRelac)
VORB_REGISTRAR_CLASSE(TVorbDMTabelaRelacCFOP)
VORB_REGISTRAR_ACOES(TVorbDMTabelaRelacCFOP)
VORB_REGISTRAR_CLASSE(TVorbDMTabelaRelacCFOPDet)
VORB_REGISTRAR_ACOES(TVorbDMTabelaRelacCFOPDet)
VORB_REGISTRAR_CLASSE(TVorbDCCFOPRegra)
VORB_REGISTRAR_ACOES(TVorbDCCFOPRegra)

namespace {

using vorb::catalog::criarAcao;

const QString categoriaRelacionamentos = QStringLiteral("50 Utilitários\\170 Relacionamentos");
const QString categoriaConsultaRelacionamentos =
    QStringLiteral("08 Utilitários\\260 Relacionamentos\\000 Consulta");

// The CFOP of this system a relation points to; the natures of any establishment share it.
void declararCfopRelacionado(DescricaoModulo& d) {
    d.inteiro(QStringLiteral("CODIGOCFOP"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOCFOP"))
        .LinkKeyFields(QStringLiteral("CODIGOCFOP"));
}

void declararCfopRelac(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFOPRELAC"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOCFOPOUTRO"))
        .Caption(QStringLiteral("Relacionamento entre Naturezas Geral"))
        .TipoForm(TnTipoForm::ntfCadGrid)
        .ChavePrimaria(QStringLiteral("CODIGOCFOPOUTRO"))
        .PodeAlterarChave(false);
    d.inteiro(QStringLiteral("CODIGOCFOPOUTRO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Natureza Outro Sistema"))
        .MaxLength(10)
        .Hint(QStringLiteral("Informe o código da natureza (CFOP) no Outro Sistema"));
    d.texto(QStringLiteral("DESCRCFOPOUTRO"), 100).DisplayLabel(QStringLiteral("Descrição Outro Sistema"));
    declararCfopRelacionado(d);
}

void declararOperacaoFisRelac(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPERACAOFISRELAC"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOOPERACAOFISOUTRO"))
        .Caption(QStringLiteral("Relacionamento Operações Diversas"))
        .TipoForm(TnTipoForm::ntfCadGrid)
        .ChavePrimaria(QStringLiteral("CODIGOOPERACAOFISOUTRO"))
        .PodeAlterarChave(false);
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFISOUTRO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código Operações Diversas Outro Sistema"))
        .Hint(QStringLiteral("Código do Operações Diversas no Outro Sistema"));
    d.texto(QStringLiteral("DESCROPERACAOFISOUTRO"), 100).DisplayLabel(QStringLiteral("Descrição no outro"));
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"));
}

void declararTabelaRelacCfop(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TABELARELACCFOP"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOTABRELACCFOP"))
        .Caption(QStringLiteral("Tabelas de Relacionamento entre Naturezas"))
        .TipoForm(TnTipoForm::ntfCadPage)
        .CadCons(QStringLiteral("VorbDCTabelaRelacCFOP"))
        .ChavePrimaria(QStringLiteral("CODIGOTABRELACCFOP"))
        .PodeAlterarChave(false);
    d.inteiro(QStringLiteral("CODIGOTABRELACCFOP"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tabela"))
        .AutoIncrementar(true)
        .MaxLength(9)
        .Hint(QStringLiteral("Informe o código para a tabela de relacionamento entre naturezas"));
    d.texto(QStringLiteral("DESCRTABRELACCFOP"), 100)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe a descrição para a tabela de relacionamento entre naturezas"));
}

void declararTabelaRelacCfopDet(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TABELARELACCFOPDET"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOTABRELACCFOP, T_T.CODIGOCFOPOUTRO"))
        .Caption(QStringLiteral("Tabelas de Relacionamento entre Naturezas Detalhe"))
        .TipoForm(TnTipoForm::ntfCadGrid)
        .ChavePrimaria(QStringLiteral("CODIGOTABRELACCFOP;CODIGOCFOPOUTRO"))
        .PodeAlterarChave(false);
    d.inteiro(QStringLiteral("CODIGOTABRELACCFOP"))
        .Required(true)
        .Visible(false)
        .DisplayLabel(QStringLiteral("Tabela"))
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkKeyFields(QStringLiteral("CodigoTabRelacCFOP"))
        .LinkLookupDataSetNome(QStringLiteral("VorbDCTabelaRelacCFOP"))
        .LinkLookupCadastro(QStringLiteral("VorbDMTabelaRelacCFOP"))
        .LinkLookupResultField(QStringLiteral("DescrTabRelacCFOP"))
        .Hint(QStringLiteral("Informe o código da tabela de relacionamento entre naturezas"));
    d.inteiro(QStringLiteral("CODIGOCFOPOUTRO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Natureza Outra"))
        .MaxLength(9)
        .Hint(QStringLiteral("Informe a outra natureza a ser relacionada"));
    d.texto(QStringLiteral("DESCRCFOPOUTRO"), 100)
        .DisplayLabel(QStringLiteral("Descrição Natureza Outra"))
        .Hint(QStringLiteral("Informe a descrição para a outra natureza a ser relacionada"));
    declararCfopRelacionado(d);
}

void declararConsulta(DescricaoModulo& d, void (*declararCadastro)(DescricaoModulo&), const QString& cadastro,
                      const QString& ordemCaption) {
    declararCadastro(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(cadastro).OrdemCaption(ordemCaption);
}

const RegistroDescricaoModulo cfopRelac("TVorbDMCFOPRelac", declararCfopRelac);
const RegistroDescricaoModulo cfopRelacConsulta("TVorbDCCFOPRelac", [](DescricaoModulo& d) {
    declararConsulta(d, declararCfopRelac, QStringLiteral("VorbDMCFOPRelac"), QStringLiteral("CFOPRelac"));
});
const RegistroDescricaoModulo operacaoRelac("TVorbDMOperacaoFisRelac", declararOperacaoFisRelac);
const RegistroDescricaoModulo operacaoRelacConsulta("TVorbDCOperacaoFisRelac", [](DescricaoModulo& d) {
    declararConsulta(d, declararOperacaoFisRelac, QStringLiteral("VorbDMOperacaoFisRelac"),
                     QStringLiteral("OperacaoFisRelac"));
});
const RegistroDescricaoModulo tabelaRelac("TVorbDMTabelaRelacCFOP", declararTabelaRelacCfop);
const RegistroDescricaoModulo tabelaRelacDet("TVorbDMTabelaRelacCFOPDet", declararTabelaRelacCfopDet);
const RegistroDescricaoModulo cfopRegra("TVorbDCCFOPRegra", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFOPREGRA"))
        .OrderBy(QStringLiteral(
            "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP, T_T.CODIGOOPERACAOFIS"))
        .Caption(QStringLiteral("Naturezas - Regras"))
        .OrdemCaption(QStringLiteral("Operação"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMCFOPRegra"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP;CODIGOOPERACAOFIS"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.campoEmpresa();
    d.campoEstab();
    d.inteiro(QStringLiteral("CODIGOCFOP"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOCFOP"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"));
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"));
});

}  // namespace

void TVorbDMCFOPRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaRelacionamentos,
               .caption = QStringLiteral("Relacionamento entre Naturezas Geral"),
               .ordem = 20,
               .opcaoAdicional = true});
}

void TVorbDCCFOPRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaConsultaRelacionamentos,
               .caption = QStringLiteral("Naturezas Geral"),
               .menu = false,
               .direito = false});
}

void TVorbDMOperacaoFisRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaRelacionamentos,
               .caption = QStringLiteral("Operações Diversas"),
               .ordem = 10,
               .opcaoAdicional = true});
}

void TVorbDCOperacaoFisRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaConsultaRelacionamentos,
               .caption = QStringLiteral("Operações Diversas"),
               .menu = false,
               .direito = false});
}

// The lines go on pages only where a person works on the register's own (page) screen; an import
// or a job gets the bare table.
void TVorbDMTabelaRelacCFOP::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    if (!Visual() || Importacao() || Descricao().TipoForm() != TnTipoForm::ntfCadPage || !paginas_.empty())
        return;
    const std::pair<const char*, const char*> paginas[] = {
        {"Naturezas (&1)", "TVorbDMTabelaRelacCFOPDet"},
        {"Naturezas / CST ICMS (&2)", "TVorbDMTabelaRelacCFOPDetCSTICMS"},
    };
    for (const auto& [caption, classe] : paginas) {
        const QString nomeClasse = QString::fromLatin1(classe);
        AddInfoDetalhe(nomeClasse, QStringLiteral("CODIGOTABRELACCFOP"),
                       QStringLiteral("CODIGOTABRELACCFOP"));
        paginas_.push_back({QString::fromUtf8(caption), nomeClasse, CriarDetalhe(nomeClasse)});
    }
}

void TVorbDMTabelaRelacCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaRelacionamentos,
               .caption = QStringLiteral("Tabelas de Relacionamento entre Naturezas"),
               .ordem = 30,
               .opcaoAdicional = true});
}

void TVorbDMTabelaRelacCFOPDet::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("08 Utilitários\\260 Relacionamentos"),
               .caption = QStringLiteral("Tabelas de Relacionamento entre Naturezas Detalhe"),
               .ordem = 10,
               .menu = false,
               .acaoMestre = QStringLiteral("actTVorbDMTabelaRelacCFOP")});
}

void TVorbDCCFOPRegra::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("01 Cadastros\\01 Naturezas\\00 Consultas"),
               .caption = QStringLiteral("Regras"),
               .ordem = 3,
               .menu = false,
               .direito = false});
}
