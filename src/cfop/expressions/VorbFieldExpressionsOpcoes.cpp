// Option, regime, enabling and state-rule tests: the true/false (and a few value) questions that
// decide whether a field or a screen element is enabled, visible or required.

#include <QDate>

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/expr/ValoresExpressao.h"
#include "framework/fiscal/AutoCodControleICMS.h"
#include "framework/fiscal/ControleApuracao.h"
#include "framework/fiscal/ControleCIAP.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/ControleICMSDF.h"
#include "framework/fiscal/ControleICMSGO.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/ControleSSIMPLESFederal.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"
#include "framework/fiscal/UtilControlePatronal.h"

using namespace Qt::StringLiterals;

using namespace vorb::field_expressions_common;

namespace {

// Tax kind of the IRRF withheld on exits in the assessed periods.
constexpr int TipoImpostoIRRFSaida = 29;

// A company or establishment argument, or the selection's one when the argument is 0 or missing.
int codigoOuSelecao(const QStringList& argumentos, int indice, const char* variavel) {
    const int codigo = inteiro(argumentos, indice);
    return codigo != 0 ? codigo : VariaveisExternas().Inteiro(QLatin1String(variavel), 0);
}

QString condicaoEmpresaEstab(int empresa, int estab) {
    return u"CODIGOEMPRESA = "_s + literal(empresa) + u" and CODIGOESTAB = "_s + literal(estab);
}

QString siglaEstadoEstab(int empresa, int estab) {
    return TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"SIGLAESTADO"_s, condicaoEmpresaEstab(empresa, estab))
        .toString()
        .trimmed();
}

// Text to true/false where the value must be one: "true"/"false" in any case, or a number
// (true when not 0). Anything else fails the call.
bool logicoEstrito(const QVariant& valor) {
    const std::optional<bool> logico = Nfieldexpressions_u::ValorLogico(valor);
    const QString textoValor = valor.toString().trimmed();
    if (!logico || textoValor.isEmpty())
        throw EnError(u"\"%1\" não é um valor lógico válido."_s.arg(valor.toString()));
    return *logico;
}

QDate dataSelecao(const char* parametro) {
    const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(QLatin1String(parametro));
    return param ? param->AsDate() : QDate();
}

int inteiroSelecao(const char* parametro) {
    const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(QLatin1String(parametro));
    return param ? param->AsInteger() : 0;
}

QDate dataVariavel(const char* variavel) {
    const QDate valor = VariaveisExternas().Data(QLatin1String(variavel));
    return valor.isValid() ? valor : dataZero();
}

}  // namespace

QVariant TVorbFieldExpressions::TEMAPURACAOIRRFSAIDA(const QStringList& _AParams) {
    return ControleApuracao().ProcurarApuracao(inteiro(_AParams, 0), inteiro(_AParams, 1),
                                               TipoImpostoIRRFSaida, data(_AParams, 2), true);
}

QVariant TVorbFieldExpressions::TIPOSERVICOEHOPTANTEICMSDF(const QStringList& _AParams) {
    TnUtilICMSDF& leitor = ControleICMSDF();
    leitor.SetCodigoEmpresa(inteiro(_AParams, 0));
    leitor.SetCodigoEstab(inteiro(_AParams, 1));
    leitor.SetDataOpcao(data(_AParams, 2));
    return leitor.EhOptanteICMSDF();
}

QVariant TVorbFieldExpressions::LANCAACRESCIMOFINANCEIRO(const QStringList& _AParams) {
    const int empresa = codigoOuSelecao(_AParams, 0, "gCODIGOEMPRESA");
    const int estab = codigoOuSelecao(_AParams, 1, "gCODIGOESTAB");
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(u"CFGESTABFIS"_s, u"LANCAACRESCIMOFINANCEIRO"_s,
                                                           condicaoEmpresaEstab(empresa, estab));
    return valor.toString().trimmed() == u"1"_s;
}

QVariant TVorbFieldExpressions::APURAEFDREINF(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 0);
    const QDate dataFinal = data(_AParams, 1);
    if (empresa == 0 || dataFinal == QDate(1, 1, 1)) return false;
    TnUtilContPatronal& leitor = UtilControlePatronal();
    leitor.SetCodigoEmpresa(empresa);
    leitor.SetDataFinal(dataFinal);
    return leitor.GetApuraEFDReinf();
}

QVariant TVorbFieldExpressions::EHOPTANTECIAP(const QStringList& _AParams) {
    TnUtilCIAP& leitor = ControleCIAP();
    leitor.Posicionar(inteiro(_AParams, 0), inteiro(_AParams, 1), data(_AParams, 2));
    return leitor.EhOptanteCIAP();
}

QVariant TVorbFieldExpressions::EHOPTANTEDRCST(const QStringList& _AParams) {
    // Only the newest option dated on or before the date counts: a newer row without the DRCST
    // ends an older one.
    auto cursor = nDMConexao().ExecuteQuery(
        u"select APURARDRCST, APURAICMSSC from OPCAOICMSSC where CODIGOEMPRESA = "_s +
        literal(inteiro(_AParams, 0)) + u" and CODIGOESTAB = "_s + literal(inteiro(_AParams, 1)) +
        u" and DATAICMSSC <= "_s + literal(data(_AParams, 2)) + u" order by DATAICMSSC desc"_s);
    if (!cursor->next()) return false;
    const QString drcst = cursor->value(0).toString().trimmed();
    if (drcst != u"1"_s && drcst != u"2"_s) return false;
    return cursor->value(1).toString().trimmed() == u"1"_s;
}

QVariant TVorbFieldExpressions::EHOPTANTEPRODEPE(const QStringList& _AParams) {
    const QVariant valor =
        TnDMSQLDataSet::PegarValorCampo(u"OPCAOICMSPE"_s, u"BENEFPRODEPE"_s,
                                        condicaoEmpresaEstab(inteiro(_AParams, 0), inteiro(_AParams, 1)));
    if (valor.isNull()) return false;
    return logicoEstrito(valor);
}

QVariant TVorbFieldExpressions::EHOPTANTESIMPLES(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return false;
    const int empresa = inteiroEstrito(_AParams, 0);
    const QDate dia = Nutil::StrToDate(_AParams.at(1));
    // The whole month answers alike: the reader is positioned on its first and last day.
    TnUtilSSimplesFederal& leitor = ControleSSIMPLESFederal();
    leitor.SetCodigoEmpresa(empresa);
    leitor.SetDataInicial(QDate(dia.year(), dia.month(), 1));
    leitor.SetDataFinal(QDate(dia.year(), dia.month(), dia.daysInMonth()));
    bool encontrou = false;
    leitor.ProcurarDataOpcao(leitor.GetDataFinal(), &encontrou);
    return encontrou;
}

QVariant TVorbFieldExpressions::EHPERIODO(const QStringList& _AParams) {
    const QDate dia = data(_AParams, 0);
    return dia.year() >= inteiroEstrito(_AParams, 1);
}

QVariant TVorbFieldExpressions::EMPRESAAPURAIPI(const QStringList& _AParams) {
    const int empresa = codigoOuSelecao(_AParams, 0, "gCODIGOEMPRESA");
    const int estab = codigoOuSelecao(_AParams, 1, "gCODIGOESTAB");
    const qint64 apura =
        TnDMSQLDataSet::PegarPrimeiroCodigo(u"OPCAOIPI"_s, u"APURAIPI"_s,
                                            condicaoEmpresaEstab(empresa, estab) + u" and DATAIPI <= "_s +
                                                literal(dataVariavel("gDataLctoFis_MAIORIGUAL")));
    return apura != 0;
}

QVariant TVorbFieldExpressions::HABILITAFORMARECDEBITOSCP(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 0);
    const int estab = inteiro(_AParams, 1);
    // A participation-account partnership (SCP) is an establishment other than the head office.
    return !(ControleEstab().AsInteger(empresa, estab, u"SOCIEDADECONTAPARTICIPACAO"_s) == 1 && estab != 1);
}

QVariant TVorbFieldExpressions::UTILIZAAUTCODIGOSPR(const QStringList&) {
    return ControleICMSPR().GetEhUtilizaAutCodigosPR();
}

QVariant TVorbFieldExpressions::HABILITARCODIGOAJUSTE(const QStringList&) {
    // The state of the selected establishment picks the control; the active company,
    // establishment and period end position it. Forms compare the answer with the text "true".
    const QString estado = texto(PEGARESTADOESTABSELECAO(QStringList()));
    bool utiliza = false;
    if (auto controle = Nautocodcontroleicmsfactory_u::Factory(estado)) {
        controle->SetCodigoEmpresa(VariaveisExternas().Inteiro(u"gCodigoEmpresaAtiva"_s, 0));
        controle->SetCodigoEstab(VariaveisExternas().Inteiro(u"gCodigoEstabAtiva"_s, 1));
        controle->SetDataOpcao(dataVariavel("gDataLctoFis_MENORIGUAL"));
        utiliza = controle->UtilizaCodigosAjuste();
    }
    return utiliza ? u"true"_s : u"false"_s;
}

QVariant TVorbFieldExpressions::HABILITARCODIGOAJUSTEAMDEBESPECIAL(const QStringList&) {
    return texto(PEGARESTADOESTABSELECAO(QStringList())) == u"AM"_s &&
           texto(HABILITARCODIGOAJUSTE(QStringList())) == u"true"_s;
}

QVariant TVorbFieldExpressions::HABILITARINFCOMPL0450(const QStringList& _AParams) {
    // Answers for the establishment the reader holds, with its configuration read again: the
    // screen may have just changed it.
    TnUtilSPEDFiscal& leitor = ControleSPEDFis();
    leitor.LimparChaveConfig();
    const bool pedido = vazio(_AParams, 0) || logicoEstrito(QVariant(_AParams.at(0)));
    return pedido && leitor.GetEhOpetanteSPED() && !leitor.GetDesabilitaInfCompl0450();
}

QVariant TVorbFieldExpressions::HABILITAROBRIGACAOICMS(const QStringList&) {
    const QString estado = texto(PEGARESTADOESTABSELECAO(QStringList()));
    return estado == u"MG"_s || estado == u"PI"_s;
}

QVariant TVorbFieldExpressions::HABILITAVALOROUTROSCOMPLEMENTAR(const QStringList& _AParams) {
    const int empresa = VariaveisExternas().Inteiro(u"gCodigoEmpresaAtiva"_s, 0);
    const int estab = VariaveisExternas().Inteiro(u"gCodigoEstabAtiva"_s, 1);
    static const QStringList estados = {u"RO"_s, u"SP"_s, u"RJ"_s, u"DF"_s, u"GO"_s, u"SC"_s};
    return estados.contains(siglaEstadoEstab(empresa, estab)) || inteiro64(_AParams, 0) == 18619;
}

QVariant TVorbFieldExpressions::EHOUTRASOPERACOESICMSSC(const QStringList& _AParams) {
    const qint64 operacao = inteiro64(_AParams, 0);
    return operacao == 769 || operacao == 770;
}

QVariant TVorbFieldExpressions::UTILIZACONTROLEGERENCIAL(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return false;
    const QString condicao = Nutilinclusao::FilterInterval(u"CODIGOEMPRESA"_s, _AParams.at(0).trimmed(),
                                                           Nutilinclusao::TipoInclusao::Numerico, false) +
                             Nutilinclusao::FilterInterval(u"CODIGOESTAB"_s, _AParams.at(1).trimmed()) +
                             u" and CONTABILIZAGER = '1'"_s;
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(u"CFGESTABFIS"_s, u"CONTABILIZAGER"_s, condicao);
    return Nutil::VarToIntDef(valor, 0) == 1;
}

QVariant TVorbFieldExpressions::UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO(const QStringList& _AParams) {
    return UtilCfgEmpresaFis().GetUtilizaEscrituracaoDocumentoExtemporaneo(inteiro(_AParams, 0));
}

QVariant TVorbFieldExpressions::PEGARSIGLAESTADOOPERACAO(const QStringList& _AParams) {
    const QString estado =
        ControleEstab().AsString(inteiro(_AParams, 0), inteiro(_AParams, 1), u"SIGLAESTADO"_s);
    return estado == u"DF"_s && inteiro64(_AParams, 2) == 475;
}

QVariant TVorbFieldExpressions::PEGARSIGLAESTADOOPERACOES(const QStringList& _AParams) {
    const QString estado =
        ControleEstab().AsString(inteiro(_AParams, 0), inteiro(_AParams, 1), u"SIGLAESTADO"_s);
    const qint64 operacao = inteiro64(_AParams, 2);
    return estado == u"DF"_s && (operacao == 451 || operacao == 475);
}

// ---- state rules, Simples regime and pure tests

QVariant TVorbFieldExpressions::PROCURARDATAOPCAOSIMPLESFEDERAL(const QStringList& _AParams) {
    TnUtilSSimplesFederal& leitor = ControleSSIMPLESFederal();
    leitor.SetCodigoEmpresa(inteiro(_AParams, 0));
    leitor.SetDataInicial(dataSelecao("DataLctoFis_MAIORIGUAL"));
    leitor.SetDataFinal(dataSelecao("DataLctoFis_MENORIGUAL"));
    bool encontrou = false;
    leitor.ProcurarDataOpcao(leitor.GetDataFinal(), &encontrou);
    return encontrou;
}

QVariant TVorbFieldExpressions::PEGARQTDCASASDECIMAIS(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return 0;
    const int empresa = inteiro(_AParams, 0);
    const QVariant casas = ControleEstab().AsVariant(empresa, inteiro(_AParams, 1), u"QtdeCasaDecimal"_s);
    // The quantity decimals are kept by the company's fiscal configuration when the
    // establishment's has none of its own.
    return casas.isNull() ? UtilCfgEmpresaFis().GetQtdeCasaDecimal(empresa) : Nutil::VarToIntDef(casas, 0);
}

QVariant TVorbFieldExpressions::PEGARINSCRICAOSUFRAMA(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 0);
    const int estab = inteiro(_AParams, 1);
    if (empresa == 0 || estab == 0) return QString();
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"SUFRAMA"_s,
                                                           u" "_s + condicaoEmpresaEstab(empresa, estab));
    return valor.isNull() ? QString() : valor.toString();
}

QVariant TVorbFieldExpressions::EHOPTANTEC170(const QStringList& _AParams) {
    const QVariant registro = TnDMSQLDataSet::PegarValorCampo(
        u"CFGSPEDFIS"_s, u"REGC170"_s,
        u"CODIGOEMPRESA   = "_s + literal(inteiro(_AParams, 0)) + u" and "_s + u"CODIGOESTAB = "_s +
            Nutil::ValorParaSQL(QVariant(inteiro(_AParams, 1)), Nutil::SqlLiteralKind::Integer));
    return Nutil::VarToIntDef(registro, 0) == 1;
}

QVariant TVorbFieldExpressions::HABILITARREGIMEESPECIALAUTOMATIZADOMG(const QStringList&) {
    return true;
}

QVariant TVorbFieldExpressions::HABILITAROUTRAEMPRESAEVENTOSPERIODICOS(const QStringList& _AParams) {
    if (vazio(_AParams, 0)) return false;
    static const QStringList eventos = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    for (const QString& item : Nutil::StrToStrArray(_AParams.at(0), u";"_s))
        if (eventos.contains(item)) return true;
    return false;
}

QVariant TVorbFieldExpressions::RETORNAVALORDEFAULT1200(const QStringList& _AParams) {
    if (vazio(_AParams, 0)) return QVariant();
    for (int i = 1; i < _AParams.size(); ++i)
        if (_AParams.at(i) == _AParams.at(0)) return 0;
    return QVariant();
}

QVariant TVorbFieldExpressions::SUGERIRCODIGOIMPOSTOGPSVORB(const QStringList& _AParams) {
    if (inteiro(_AParams, 2) != 5) return QString();
    return inteiro(_AParams, 0) == 4 ? 51 : 2500;
}

QVariant TVorbFieldExpressions::PEGARREGIMEESPECIALAUTOMATIZADO(const QStringList&) {
    // Answers for the position the screen left the reader in.
    return ControleICMSMG().GetRegimeEspecialAutomatizado();
}

QVariant TVorbFieldExpressions::PEGARINCENTIVOSFISCAISGO(const QStringList&) {
    TnUtilICMSGO& leitor = ControleICMSGO();
    leitor.SetCodigoEmpresa(inteiroSelecao("CodigoEmpresa"));
    leitor.SetCodigoEstab(inteiroSelecao("CodigoEstab"));
    // The start of the selected period, not its end: the incentive in force when it began.
    leitor.SetDataFinal(dataSelecao("DATALCTOFIS_MAIORIGUAL"));
    return leitor.GetINCENTIVOSFISCAIS();
}

QVariant TVorbFieldExpressions::DATAMAIORIGUAL(const QStringList& _AParams) {
    return data(_AParams, 0) >= data(_AParams, 1);
}

QVariant TVorbFieldExpressions::PEGARREGIMEAPURACAOSIMPLESFEDERAL(const QStringList&) {
    TnUtilSSimplesFederal& leitor = ControleSSIMPLESFederal();
    leitor.SetCodigoEmpresa(VariaveisExternas().Inteiro(u"gCodigoEmpresa"_s, 0));
    leitor.SetDataInicial(dataVariavel("gDataLctoFis_MAIORIGUAL"));
    leitor.SetDataFinal(dataVariavel("gDataLctoFis_MENORIGUAL"));
    return leitor.PegarUltimoRegimeApuracao();
}

QVariant TVorbFieldExpressions::VALIDAUFSPEDC114(const QStringList& _AParams) {
    const QString estado = siglaEstadoEstab(inteiro(_AParams, 0), inteiro(_AParams, 1)).toUpper();
    return estado == u"DF"_s || estado == u"PE"_s;
}

QVariant TVorbFieldExpressions::DEFINIROBRIGATORIEDADECAMPOPAGAMENTO(const QStringList& _AParams) {
    return UtilCfgEmpresaFis().GetDefinirObrigatoriedadeCampoPagamento(inteiro(_AParams, 0));
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"TEMAPURACAOIRRFSAIDA", &TVorbFieldExpressions::TEMAPURACAOIRRFSAIDA, "TemApuracaoIRRFSaida"},
    {"TIPOSERVICOEHOPTANTEICMSDF", &TVorbFieldExpressions::TIPOSERVICOEHOPTANTEICMSDF},
    {"LANCAACRESCIMOFINANCEIRO", &TVorbFieldExpressions::LANCAACRESCIMOFINANCEIRO},
    {"APURAEFDREINF", &TVorbFieldExpressions::APURAEFDREINF, "ApuraEFDReinf"},
    {"EHOPTANTECIAP", &TVorbFieldExpressions::EHOPTANTECIAP},
    {"EHOPTANTEDRCST", &TVorbFieldExpressions::EHOPTANTEDRCST, "EHOPTANTEDRCST"},
    {"EHOPTANTEPRODEPE", &TVorbFieldExpressions::EHOPTANTEPRODEPE},
    {"EHOPTANTESIMPLES", &TVorbFieldExpressions::EHOPTANTESIMPLES},
    {"EHPERIODO", &TVorbFieldExpressions::EHPERIODO, "EHPERIODO"},
    {"EMPRESAAPURAIPI", &TVorbFieldExpressions::EMPRESAAPURAIPI},
    {"HABILITAFORMARECDEBITOSCP", &TVorbFieldExpressions::HABILITAFORMARECDEBITOSCP,
     "HABILITAFORMARECDEBITOSCP"},
    {"UTILIZAAUTCODIGOSPR", &TVorbFieldExpressions::UTILIZAAUTCODIGOSPR},
    {"HABILITARCODIGOAJUSTE", &TVorbFieldExpressions::HABILITARCODIGOAJUSTE, "HABILITARCODIGOAJUSTE"},
    {"HABILITARCODIGOAJUSTEAMDEBESPECIAL", &TVorbFieldExpressions::HABILITARCODIGOAJUSTEAMDEBESPECIAL},
    {"HABILITARINFCOMPL0450", &TVorbFieldExpressions::HABILITARINFCOMPL0450},
    {"HABILITAROBRIGACAOICMS", &TVorbFieldExpressions::HABILITAROBRIGACAOICMS, "HABILITAROBRIGACAOICMS"},
    {"HABILITAVALOROUTROSCOMPLEMENTAR", &TVorbFieldExpressions::HABILITAVALOROUTROSCOMPLEMENTAR},
    {"EHOUTRASOPERACOESICMSSC", &TVorbFieldExpressions::EHOUTRASOPERACOESICMSSC},
    {"UTILIZACONTROLEGERENCIAL", &TVorbFieldExpressions::UTILIZACONTROLEGERENCIAL},
    {"UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO",
     &TVorbFieldExpressions::UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO},
    {"PEGARSIGLAESTADOOPERACAO", &TVorbFieldExpressions::PEGARSIGLAESTADOOPERACAO},
    {"PEGARSIGLAESTADOOPERACOES", &TVorbFieldExpressions::PEGARSIGLAESTADOOPERACOES},
    {"PROCURARDATAOPCAOSIMPLESFEDERAL", &TVorbFieldExpressions::PROCURARDATAOPCAOSIMPLESFEDERAL},
    {"PEGARQTDCASASDECIMAIS", &TVorbFieldExpressions::PEGARQTDCASASDECIMAIS},
    {"PEGARINSCRICAOSUFRAMA", &TVorbFieldExpressions::PEGARINSCRICAOSUFRAMA, "PEGARINSCRICAOSUFRAMA"},
    {"EHOPTANTEC170", &TVorbFieldExpressions::EHOPTANTEC170},
    {"HABILITARREGIMEESPECIALAUTOMATIZADOMG", &TVorbFieldExpressions::HABILITARREGIMEESPECIALAUTOMATIZADOMG},
    {"HABILITAROUTRAEMPRESAEVENTOSPERIODICOS",
     &TVorbFieldExpressions::HABILITAROUTRAEMPRESAEVENTOSPERIODICOS},
    {"RETORNAVALORDEFAULT1200", &TVorbFieldExpressions::RETORNAVALORDEFAULT1200},
    {"SUGERIRCODIGOIMPOSTOGPSVORB", &TVorbFieldExpressions::SUGERIRCODIGOIMPOSTOGPSVORB},
    {"PEGARREGIMEESPECIALAUTOMATIZADO", &TVorbFieldExpressions::PEGARREGIMEESPECIALAUTOMATIZADO},
    {"PEGARINCENTIVOSFISCAISGO", &TVorbFieldExpressions::PEGARINCENTIVOSFISCAISGO},
    {"DATAMAIORIGUAL", &TVorbFieldExpressions::DATAMAIORIGUAL},
    {"PEGARREGIMEAPURACAOSIMPLESFEDERAL", &TVorbFieldExpressions::PEGARREGIMEAPURACAOSIMPLESFEDERAL},
    {"VALIDAUFSPEDC114", &TVorbFieldExpressions::VALIDAUFSPEDC114},
    {"DEFINIROBRIGATORIEDADECAMPOPAGAMENTO", &TVorbFieldExpressions::DEFINIROBRIGATORIEDADECAMPOPAGAMENTO},
});
}  // namespace
