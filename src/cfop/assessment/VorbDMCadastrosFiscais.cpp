#include "cfop/assessment/VorbDMCadastrosFiscais.h"

#include <utility>

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMAliquotaICMS)
VORB_REGISTRAR_ACOES(TVorbDMAliquotaICMS)
VORB_REGISTRAR_CLASSE(TVorbDCAliquotaICMS)
VORB_REGISTRAR_ACOES(TVorbDCAliquotaICMS)
VORB_REGISTRAR_CLASSE(TVorbDMHistoricoFis)
VORB_REGISTRAR_ACOES(TVorbDMHistoricoFis)
VORB_REGISTRAR_CLASSE(TVorbDCHistoricoFis)
VORB_REGISTRAR_ACOES(TVorbDCHistoricoFis)
VORB_REGISTRAR_CLASSE(TVorbDMMoedaExp)
VORB_REGISTRAR_ACOES(TVorbDMMoedaExp)
VORB_REGISTRAR_CLASSE(TVorbDCMoedaExp)
VORB_REGISTRAR_ACOES(TVorbDCMoedaExp)
VORB_REGISTRAR_CLASSE(TVorbDMRelacProcesReferencProduto)
VORB_REGISTRAR_ACOES(TVorbDMRelacProcesReferencProduto)
VORB_REGISTRAR_CLASSE(TVorbDCRelacProcesReferencProduto)
VORB_REGISTRAR_ACOES(TVorbDCRelacProcesReferencProduto)

namespace {

using vorb::assessment::criarAcao;

// A filled number outside [minimo, maximo] is refused naming the field.
void conferirFaixa(const TnField& campo, double minimo, double maximo, const QString& mensagem) {
    if (campo.IsNull()) return;
    const double valor = campo.AsFloat();
    if (valor < minimo || valor > maximo) throw EnField(campo.FieldName(), mensagem);
}

// The lookup twin of a register: its fields, read only in a grid, naming the register back.
void declararConsulta(DescricaoModulo& d, void (*declararCadastro)(DescricaoModulo&),
                      const QString& cadastro) {
    declararCadastro(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(cadastro);
}

void declararAliquotaICMS(DescricaoModulo& d) {
    d.Tabela(u"ALIQUOTAICMS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOALIQICMS"_s)
        .Caption(u"Alíquotas ICMS e Percentual (%) de Redução"_s)
        .TipoForm(TnTipoForm::ntfCadGrid)
        .CadCons(u"VorbDCAliquotaICMS"_s)
        .PodeAlterarChave(false);
    d.inteiroPequeno(u"CODIGOALIQICMS"_s).Required(true).DisplayLabel(u"Código"_s);
    d.texto(u"DESCRALIQICMS"_s, 50).Required(true).DisplayLabel(u"Descrição"_s);
    d.decimal(u"ALIQICMS"_s, 18, 2)
        .Required(true)
        .DisplayLabel(u"Alíquota ICMS"_s)
        .DefaultExpression(u"0"_s)
        .DisplayFormat(u"#,##0.00"_s);
    d.decimal(u"PERCREDUCAOICMS"_s, 18, 4)
        .Required(true)
        .DisplayLabel(u"Redução"_s)
        .DefaultExpression(u"0"_s)
        .DisplayFormat(u"#,##0.0000"_s);
    d.inteiroPequeno(u"DESTINODIFERENCA"_s)
        .Required(true)
        .DisplayLabel(u"Diferença"_s)
        .DefaultExpression(u"1"_s)
        .NomesValores({u"Outras=1"_s, u"Isentas=2"_s});
}

void declararHistoricoFis(DescricaoModulo& d) {
    d.Tabela(u"HISTORICOFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOHISTFIS"_s)
        .Caption(u"Históricos e Observações"_s)
        .CadCons(u"VorbDCHistoricoFis"_s)
        .Relatorios({u"VorbRRHistoricoFis"_s})
        .PodeAlterarChave(false);
    d.inteiroPequeno(u"CODIGOHISTFIS"_s).Required(true).DisplayLabel(u"Código"_s);
    d.texto(u"DESCRHISTFIS"_s, 70).Required(true).DisplayLabel(u"Descrição"_s);
}

void declararMoedaExp(DescricaoModulo& d) {
    d.Tabela(u"MOEDAEXP"_s)
        .OrderBy(u"ORDER BY T_T.CODIGO"_s)
        .Caption(u"Moedas de Exportação"_s)
        .OrdemCaption(u"Código"_s)
        .TipoForm(TnTipoForm::ntfCadGrid)
        .CadCons(u"VorbDCMoedaExp"_s)
        .PodeAlterarChave(false);
    d.inteiroPequeno(u"CODIGO"_s).Required(true).DisplayLabel(u"Código"_s).Alignment(TnAlinhamento::Esquerda);
    d.texto(u"NOMEMOEDA"_s, 30).Required(true).DisplayLabel(u"Nome Moeda"_s);
    d.texto(u"SIMBOLO"_s, 5).Required(true).DisplayLabel(u" Simbolo"_s);
}

void declararRelacProcesReferencProduto(DescricaoModulo& d) {
    d.Tabela(u"RELACPROCESREFPRODUTO"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.NUMPROCREF, T_T.CODIGOPRODUTO"_s)
        .Caption(u"Relacionar Processo Referenciado / Produtos"_s)
        .OrdemCaption(u"Relac. Proc. Ref. / Produto"_s)
        .CadCons(u"VorbDCRelacProcesReferencProduto"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CODIGOEMPRESA"_s);
    d.campoEmpresa();
    d.texto(u"NUMPROCREF"_s, 15)
        .Required(true)
        .DisplayLabel(u"Numero Processo"_s)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CODIGOEMPRESA;NUMPROCREF"_s)
        .LinkLookupCadastro(u"VorbDMProcesReferenc"_s)
        .LinkLookupDataSetNome(u"VorbDCProcesReferenc"_s)
        .LinkLookupResultField(u"DESCRJUDPROCREF"_s);
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Required(true)
        .DisplayLabel(u"Produto"_s)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s);
}

const RegistroDescricaoModulo aliquota("TVorbDMAliquotaICMS", declararAliquotaICMS);
const RegistroDescricaoModulo aliquotaConsulta("TVorbDCAliquotaICMS", [](DescricaoModulo& d) {
    declararConsulta(d, declararAliquotaICMS, u"VorbDMAliquotaICMS"_s);
    d.OrdemCaption(u"Descrição"_s);
    d.campo(u"ALIQICMS"_s).DisplayFormat(u"0.00"_s);
    d.campo(u"PERCREDUCAOICMS"_s).DisplayFormat(u"0.0000"_s);
});
const RegistroDescricaoModulo historico("TVorbDMHistoricoFis", declararHistoricoFis);
const RegistroDescricaoModulo historicoConsulta("TVorbDCHistoricoFis", [](DescricaoModulo& d) {
    declararConsulta(d, declararHistoricoFis, u"VorbDMHistoricoFis"_s);
    d.OrdemCaption(u"Histórico"_s);
});
const RegistroDescricaoModulo moeda("TVorbDMMoedaExp", declararMoedaExp);
const RegistroDescricaoModulo moedaConsulta("TVorbDCMoedaExp", [](DescricaoModulo& d) {
    declararConsulta(d, declararMoedaExp, u"VorbDMMoedaExp"_s);
});
const RegistroDescricaoModulo relacao("TVorbDMRelacProcesReferencProduto",
                                      declararRelacProcesReferencProduto);
const RegistroDescricaoModulo relacaoConsulta("TVorbDCRelacProcesReferencProduto", [](DescricaoModulo& d) {
    declararConsulta(d, declararRelacProcesReferencProduto, u"VorbDMRelacProcesReferencProduto"_s);
    d.OrdemCaption(u"Processo Referenciado / Produto"_s);
});

}  // namespace

TVorbDMCadastroNumerado::TVorbDMCadastroNumerado(QString tabela, QString campoCodigo, QString mensagemCodigo)
    : tabela_(std::move(tabela)),
      campoCodigo_(std::move(campoCodigo)),
      mensagemCodigo_(std::move(mensagemCodigo)) {}

void TVorbDMCadastroNumerado::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    const int proximo = TnDMSQLDataSet::PegarProximoCodigoInt(tabela_, campoCodigo_, QString());
    if (proximo <= 9999) dataSet.FieldByName(campoCodigo_).SetAsInteger(proximo);
}

void TVorbDMCadastroNumerado::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    conferirFaixa(nClientDataSet().FieldByName(campoCodigo_), 1, 9999, mensagemCodigo_);
}

TVorbDMAliquotaICMS::TVorbDMAliquotaICMS()
    : TVorbDMCadastroNumerado(u"ALIQUOTAICMS"_s, u"CODIGOALIQICMS"_s,
                              u"Código para Alíquotas ICMS inválido!"_s) {}

void TVorbDMAliquotaICMS::ValidarDado() {
    TVorbDMCadastroNumerado::ValidarDado();
    conferirFaixa(nClientDataSet().FieldByName(u"ALIQICMS"), -1, 999999,
                  u"Valor inválido para Alíquota ICMS!"_s);
}

void TVorbDMAliquotaICMS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"10 Cadastros\\50 -Alíquotas"_s,
               .caption = u"Alíquotas ICMS e Percentual (%) de Redução"_s,
               .ordem = 20,
               .web = true});
}

void TVorbDCAliquotaICMS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"01 Cadastros\\20 -Alíquotas\\00 Consultas"_s,
               .caption = u"Alíquotas ICMS e Percentual (%) de Redução"_s,
               .ordem = 1,
               .menu = false,
               .direito = false});
}

TVorbDMHistoricoFis::TVorbDMHistoricoFis()
    : TVorbDMCadastroNumerado(u"HISTORICOFIS"_s, u"CODIGOHISTFIS"_s,
                              u"Código do histórico/observação inválido!"_s) {}

void TVorbDMHistoricoFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"10 Cadastros"_s,
               .caption = u"Históricos e Observações"_s,
               .ordem = 120,
               .web = true,
               .imagem = 115});
}

void TVorbDCHistoricoFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"01 Cadastros\\00 Consultas"_s,
               .caption = u"Históricos e Observações"_s,
               .ordem = 25,
               .menu = false,
               .direito = false});
}

void TVorbDMMoedaExp::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"10 Cadastros\\80 Moedas e Indexadores"_s,
               .caption = u"Moedas de Exportação"_s,
               .ordem = 20});
}

void TVorbDCMoedaExp::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"01 Cadastros\\33 Moedas e Indexadores\\00 Consultas"_s,
               .caption = u"Moedas de Exportação"_s,
               .ordem = 10,
               .menu = false,
               .direito = false});
}

void TVorbDMRelacProcesReferencProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                         const TnPerModulos& modulos,
                                                         const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"10 Cadastros\\130 -SPED"_s,
               .caption = u"Relacionar Processo Referenciado / Produtos"_s,
               .ordem = 120,
               .web = true});
}

void TVorbDCRelacProcesReferencProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                         const TnPerModulos& modulos,
                                                         const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"01 Cadastros\\35 -SPED"_s,
               .caption = u"Relacionar Processo Referenciado / Produtos"_s,
               .ordem = 60,
               .menu = false,
               .direito = false});
}

void TVorbDMRelacProcesReferencProduto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, u"CODIGOEMPRESA"_s);
}
