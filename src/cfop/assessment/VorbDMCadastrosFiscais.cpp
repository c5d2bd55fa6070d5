#include "cfop/assessment/VorbDMCadastrosFiscais.h"

#include <utility>

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/db/TnDMSQLDataSet.h"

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
    d.Tabela(QStringLiteral("ALIQUOTAICMS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOALIQICMS"))
        .Caption(QStringLiteral("Alíquotas ICMS e Percentual (%) de Redução"))
        .TipoForm(TnTipoForm::ntfCadGrid)
        .CadCons(QStringLiteral("VorbDCAliquotaICMS"))
        .PodeAlterarChave(false);
    d.inteiroPequeno(QStringLiteral("CODIGOALIQICMS")).Required(true).DisplayLabel(QStringLiteral("Código"));
    d.texto(QStringLiteral("DESCRALIQICMS"), 50).Required(true).DisplayLabel(QStringLiteral("Descrição"));
    d.decimal(QStringLiteral("ALIQICMS"), 18, 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Alíquota ICMS"))
        .DefaultExpression(QStringLiteral("0"))
        .DisplayFormat(QStringLiteral("#,##0.00"));
    d.decimal(QStringLiteral("PERCREDUCAOICMS"), 18, 4)
        .Required(true)
        .DisplayLabel(QStringLiteral("Redução"))
        .DefaultExpression(QStringLiteral("0"))
        .DisplayFormat(QStringLiteral("#,##0.0000"));
    d.inteiroPequeno(QStringLiteral("DESTINODIFERENCA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Diferença"))
        .DefaultExpression(QStringLiteral("1"))
        .NomesValores({QStringLiteral("Outras=1"), QStringLiteral("Isentas=2")});
}

void declararHistoricoFis(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("HISTORICOFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOHISTFIS"))
        .Caption(QStringLiteral("Históricos e Observações"))
        .CadCons(QStringLiteral("VorbDCHistoricoFis"))
        .Relatorios({QStringLiteral("VorbRRHistoricoFis")})
        .PodeAlterarChave(false);
    d.inteiroPequeno(QStringLiteral("CODIGOHISTFIS")).Required(true).DisplayLabel(QStringLiteral("Código"));
    d.texto(QStringLiteral("DESCRHISTFIS"), 70).Required(true).DisplayLabel(QStringLiteral("Descrição"));
}

void declararMoedaExp(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("MOEDAEXP"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGO"))
        .Caption(QStringLiteral("Moedas de Exportação"))
        .OrdemCaption(QStringLiteral("Código"))
        .TipoForm(TnTipoForm::ntfCadGrid)
        .CadCons(QStringLiteral("VorbDCMoedaExp"))
        .PodeAlterarChave(false);
    d.inteiroPequeno(QStringLiteral("CODIGO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .Alignment(TnAlinhamento::Esquerda);
    d.texto(QStringLiteral("NOMEMOEDA"), 30).Required(true).DisplayLabel(QStringLiteral("Nome Moeda"));
    d.texto(QStringLiteral("SIMBOLO"), 5).Required(true).DisplayLabel(QStringLiteral(" Simbolo"));
}

void declararRelacProcesReferencProduto(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("RELACPROCESREFPRODUTO"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.NUMPROCREF, T_T.CODIGOPRODUTO"))
        .Caption(QStringLiteral("Relacionar Processo Referenciado / Produtos"))
        .OrdemCaption(QStringLiteral("Relac. Proc. Ref. / Produto"))
        .CadCons(QStringLiteral("VorbDCRelacProcesReferencProduto"))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CODIGOEMPRESA"));
    d.campoEmpresa();
    d.texto(QStringLiteral("NUMPROCREF"), 15)
        .Required(true)
        .DisplayLabel(QStringLiteral("Numero Processo"))
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;NUMPROCREF"))
        .LinkLookupCadastro(QStringLiteral("VorbDMProcesReferenc"))
        .LinkLookupDataSetNome(QStringLiteral("VorbDCProcesReferenc"))
        .LinkLookupResultField(QStringLiteral("DESCRJUDPROCREF"));
    d.inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Produto"))
        .Dicionario(QStringLiteral("CODIGOPRODUTO"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOPRODUTO"));
}

const RegistroDescricaoModulo aliquota("TVorbDMAliquotaICMS", declararAliquotaICMS);
const RegistroDescricaoModulo aliquotaConsulta("TVorbDCAliquotaICMS", [](DescricaoModulo& d) {
    declararConsulta(d, declararAliquotaICMS, QStringLiteral("VorbDMAliquotaICMS"));
    d.OrdemCaption(QStringLiteral("Descrição"));
    d.campo(QStringLiteral("ALIQICMS")).DisplayFormat(QStringLiteral("0.00"));
    d.campo(QStringLiteral("PERCREDUCAOICMS")).DisplayFormat(QStringLiteral("0.0000"));
});
const RegistroDescricaoModulo historico("TVorbDMHistoricoFis", declararHistoricoFis);
const RegistroDescricaoModulo historicoConsulta("TVorbDCHistoricoFis", [](DescricaoModulo& d) {
    declararConsulta(d, declararHistoricoFis, QStringLiteral("VorbDMHistoricoFis"));
    d.OrdemCaption(QStringLiteral("Histórico"));
});
const RegistroDescricaoModulo moeda("TVorbDMMoedaExp", declararMoedaExp);
const RegistroDescricaoModulo moedaConsulta("TVorbDCMoedaExp", [](DescricaoModulo& d) {
    declararConsulta(d, declararMoedaExp, QStringLiteral("VorbDMMoedaExp"));
});
const RegistroDescricaoModulo relacao("TVorbDMRelacProcesReferencProduto",
                                      declararRelacProcesReferencProduto);
const RegistroDescricaoModulo relacaoConsulta("TVorbDCRelacProcesReferencProduto", [](DescricaoModulo& d) {
    declararConsulta(d, declararRelacProcesReferencProduto,
                     QStringLiteral("VorbDMRelacProcesReferencProduto"));
    d.OrdemCaption(QStringLiteral("Processo Referenciado / Produto"));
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
    : TVorbDMCadastroNumerado(QStringLiteral("ALIQUOTAICMS"), QStringLiteral("CODIGOALIQICMS"),
                              QStringLiteral("Código para Alíquotas ICMS inválido!")) {}

void TVorbDMAliquotaICMS::ValidarDado() {
    TVorbDMCadastroNumerado::ValidarDado();
    conferirFaixa(nClientDataSet().FieldByName(u"ALIQICMS"), -1, 999999,
                  QStringLiteral("Valor inválido para Alíquota ICMS!"));
}

void TVorbDMAliquotaICMS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Cadastros\\50 -Alíquotas"),
               .caption = QStringLiteral("Alíquotas ICMS e Percentual (%) de Redução"),
               .ordem = 20,
               .web = true});
}

void TVorbDCAliquotaICMS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("01 Cadastros\\20 -Alíquotas\\00 Consultas"),
               .caption = QStringLiteral("Alíquotas ICMS e Percentual (%) de Redução"),
               .ordem = 1,
               .menu = false,
               .direito = false});
}

TVorbDMHistoricoFis::TVorbDMHistoricoFis()
    : TVorbDMCadastroNumerado(QStringLiteral("HISTORICOFIS"), QStringLiteral("CODIGOHISTFIS"),
                              QStringLiteral("Código do histórico/observação inválido!")) {}

void TVorbDMHistoricoFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Cadastros"),
               .caption = QStringLiteral("Históricos e Observações"),
               .ordem = 120,
               .web = true,
               .imagem = 115});
}

void TVorbDCHistoricoFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                           const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("01 Cadastros\\00 Consultas"),
               .caption = QStringLiteral("Históricos e Observações"),
               .ordem = 25,
               .menu = false,
               .direito = false});
}

void TVorbDMMoedaExp::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Cadastros\\80 Moedas e Indexadores"),
               .caption = QStringLiteral("Moedas de Exportação"),
               .ordem = 20});
}

void TVorbDCMoedaExp::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("01 Cadastros\\33 Moedas e Indexadores\\00 Consultas"),
               .caption = QStringLiteral("Moedas de Exportação"),
               .ordem = 10,
               .menu = false,
               .direito = false});
}

void TVorbDMRelacProcesReferencProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                         const TnPerModulos& modulos,
                                                         const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Cadastros\\130 -SPED"),
               .caption = QStringLiteral("Relacionar Processo Referenciado / Produtos"),
               .ordem = 120,
               .web = true});
}

void TVorbDCRelacProcesReferencProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                         const TnPerModulos& modulos,
                                                         const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("01 Cadastros\\35 -SPED"),
               .caption = QStringLiteral("Relacionar Processo Referenciado / Produtos"),
               .ordem = 60,
               .menu = false,
               .direito = false});
}

void TVorbDMRelacProcesReferencProduto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, QStringLiteral("CODIGOEMPRESA"));
}
