#include "cfop/catalog/VorbDMRelacionamentos.h"

#include "cfop/catalog/AcaoCatalogo.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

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

const QString categoriaRelacionamentos = u"50 Utilitários\\170 Relacionamentos"_s;
const QString categoriaConsultaRelacionamentos = u"08 Utilitários\\260 Relacionamentos\\000 Consulta"_s;

// The CFOP of this system a relation points to; the natures of any establishment share it.
void declararCfopRelacionado(DescricaoModulo& d) {
    d.inteiro(u"CODIGOCFOP"_s).Required(true).Dicionario(u"CODIGOCFOP"_s).LinkKeyFields(u"CODIGOCFOP"_s);
}

void declararCfopRelac(DescricaoModulo& d) {
    d.Tabela(u"CFOPRELAC"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOCFOPOUTRO"_s)
        .Caption(u"Relacionamento entre Naturezas Geral"_s)
        .TipoForm(TnTipoForm::ntfCadGrid)
        .ChavePrimaria(u"CODIGOCFOPOUTRO"_s)
        .PodeAlterarChave(false);
    d.inteiro(u"CODIGOCFOPOUTRO"_s)
        .Required(true)
        .DisplayLabel(u"Natureza Outro Sistema"_s)
        .MaxLength(10)
        .Hint(u"Informe o código da natureza (CFOP) no Outro Sistema"_s);
    d.texto(u"DESCRCFOPOUTRO"_s, 100).DisplayLabel(u"Descrição Outro Sistema"_s);
    declararCfopRelacionado(d);
}

void declararOperacaoFisRelac(DescricaoModulo& d) {
    d.Tabela(u"OPERACAOFISRELAC"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOOPERACAOFISOUTRO"_s)
        .Caption(u"Relacionamento Operações Diversas"_s)
        .TipoForm(TnTipoForm::ntfCadGrid)
        .ChavePrimaria(u"CODIGOOPERACAOFISOUTRO"_s)
        .PodeAlterarChave(false);
    d.inteiroGrande(u"CODIGOOPERACAOFISOUTRO"_s)
        .Required(true)
        .DisplayLabel(u"Código Operações Diversas Outro Sistema"_s)
        .Hint(u"Código do Operações Diversas no Outro Sistema"_s);
    d.texto(u"DESCROPERACAOFISOUTRO"_s, 100).DisplayLabel(u"Descrição no outro"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Required(true).Dicionario(u"CODIGOOPERACAOFIS"_s);
}

void declararTabelaRelacCfop(DescricaoModulo& d) {
    d.Tabela(u"TABELARELACCFOP"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOTABRELACCFOP"_s)
        .Caption(u"Tabelas de Relacionamento entre Naturezas"_s)
        .TipoForm(TnTipoForm::ntfCadPage)
        .CadCons(u"VorbDCTabelaRelacCFOP"_s)
        .ChavePrimaria(u"CODIGOTABRELACCFOP"_s)
        .PodeAlterarChave(false);
    d.inteiro(u"CODIGOTABRELACCFOP"_s)
        .Required(true)
        .DisplayLabel(u"Tabela"_s)
        .AutoIncrementar(true)
        .MaxLength(9)
        .Hint(u"Informe o código para a tabela de relacionamento entre naturezas"_s);
    d.texto(u"DESCRTABRELACCFOP"_s, 100)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe a descrição para a tabela de relacionamento entre naturezas"_s);
}

void declararTabelaRelacCfopDet(DescricaoModulo& d) {
    d.Tabela(u"TABELARELACCFOPDET"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOTABRELACCFOP, T_T.CODIGOCFOPOUTRO"_s)
        .Caption(u"Tabelas de Relacionamento entre Naturezas Detalhe"_s)
        .TipoForm(TnTipoForm::ntfCadGrid)
        .ChavePrimaria(u"CODIGOTABRELACCFOP;CODIGOCFOPOUTRO"_s)
        .PodeAlterarChave(false);
    d.inteiro(u"CODIGOTABRELACCFOP"_s)
        .Required(true)
        .Visible(false)
        .DisplayLabel(u"Tabela"_s)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkKeyFields(u"CodigoTabRelacCFOP"_s)
        .LinkLookupDataSetNome(u"VorbDCTabelaRelacCFOP"_s)
        .LinkLookupCadastro(u"VorbDMTabelaRelacCFOP"_s)
        .LinkLookupResultField(u"DescrTabRelacCFOP"_s)
        .Hint(u"Informe o código da tabela de relacionamento entre naturezas"_s);
    d.inteiro(u"CODIGOCFOPOUTRO"_s)
        .Required(true)
        .DisplayLabel(u"Natureza Outra"_s)
        .MaxLength(9)
        .Hint(u"Informe a outra natureza a ser relacionada"_s);
    d.texto(u"DESCRCFOPOUTRO"_s, 100)
        .DisplayLabel(u"Descrição Natureza Outra"_s)
        .Hint(u"Informe a descrição para a outra natureza a ser relacionada"_s);
    declararCfopRelacionado(d);
}

void declararConsulta(DescricaoModulo& d, void (*declararCadastro)(DescricaoModulo&), const QString& cadastro,
                      const QString& ordemCaption) {
    declararCadastro(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(cadastro).OrdemCaption(ordemCaption);
}

const RegistroDescricaoModulo cfopRelac("TVorbDMCFOPRelac", declararCfopRelac);
const RegistroDescricaoModulo cfopRelacConsulta("TVorbDCCFOPRelac", [](DescricaoModulo& d) {
    declararConsulta(d, declararCfopRelac, u"VorbDMCFOPRelac"_s, u"CFOPRelac"_s);
});
const RegistroDescricaoModulo operacaoRelac("TVorbDMOperacaoFisRelac", declararOperacaoFisRelac);
const RegistroDescricaoModulo operacaoRelacConsulta("TVorbDCOperacaoFisRelac", [](DescricaoModulo& d) {
    declararConsulta(d, declararOperacaoFisRelac, u"VorbDMOperacaoFisRelac"_s, u"OperacaoFisRelac"_s);
});
const RegistroDescricaoModulo tabelaRelac("TVorbDMTabelaRelacCFOP", declararTabelaRelacCfop);
const RegistroDescricaoModulo tabelaRelacDet("TVorbDMTabelaRelacCFOPDet", declararTabelaRelacCfopDet);
const RegistroDescricaoModulo cfopRegra("TVorbDCCFOPRegra", [](DescricaoModulo& d) {
    d.Tabela(u"CFOPREGRA"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP, T_T.CODIGOOPERACAOFIS"_s)
        .Caption(u"Naturezas - Regras"_s)
        .OrdemCaption(u"Operação"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMCFOPRegra"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP;CODIGOOPERACAOFIS"_s)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.campoEmpresa();
    d.campoEstab();
    d.inteiro(u"CODIGOCFOP"_s)
        .Required(true)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Required(true).Dicionario(u"CODIGOOPERACAOFIS"_s);
});

}  // namespace

void TVorbDMCFOPRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaRelacionamentos,
               .caption = u"Relacionamento entre Naturezas Geral"_s,
               .ordem = 20,
               .opcaoAdicional = true});
}

void TVorbDCCFOPRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaConsultaRelacionamentos,
               .caption = u"Naturezas Geral"_s,
               .menu = false,
               .direito = false});
}

void TVorbDMOperacaoFisRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaRelacionamentos,
               .caption = u"Operações Diversas"_s,
               .ordem = 10,
               .opcaoAdicional = true});
}

void TVorbDCOperacaoFisRelac::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaConsultaRelacionamentos,
               .caption = u"Operações Diversas"_s,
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
        AddInfoDetalhe(nomeClasse, u"CODIGOTABRELACCFOP"_s, u"CODIGOTABRELACCFOP"_s);
        paginas_.push_back({QString::fromUtf8(caption), nomeClasse, CriarDetalhe(nomeClasse)});
    }
}

void TVorbDMTabelaRelacCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaRelacionamentos,
               .caption = u"Tabelas de Relacionamento entre Naturezas"_s,
               .ordem = 30,
               .opcaoAdicional = true});
}

void TVorbDMTabelaRelacCFOPDet::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"08 Utilitários\\260 Relacionamentos"_s,
               .caption = u"Tabelas de Relacionamento entre Naturezas Detalhe"_s,
               .ordem = 10,
               .menu = false,
               .acaoMestre = u"actTVorbDMTabelaRelacCFOP"_s});
}

void TVorbDCCFOPRegra::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                        const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"01 Cadastros\\01 Naturezas\\00 Consultas"_s,
               .caption = u"Regras"_s,
               .ordem = 3,
               .menu = false,
               .direito = false});
}
