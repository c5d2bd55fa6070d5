// Tax classification and PIS/COFINS adjustment lookups: the IBS/CBS situation and
// classification of an NCM or NBS code, the CEST code, the rates of an EFD-Contribuicoes
// adjustment, the TTD type of Santa Catarina and the group of a fiscal operation.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace vorb::field_expressions_common;

namespace {

// The IBS/CBS relation of an NCM (which wins when both are given) or NBS code: one whose end date
// is the given date or that has none. `colunaCST` narrows by the CST argument when one is given.
QVariant relacaoIBSCBS(const QStringList& argumentos, const QString& coluna, bool filtraCST) {
    const QString ncm = argumentos.value(1);
    const QString nbs = argumentos.value(2);
    if (ncm.isEmpty() && nbs.isEmpty()) return QString();
    QString condicao = QStringLiteral("CODIGOEMPRESA = ") + literal(inteiro(argumentos, 0)) +
                       QStringLiteral(" and ((DATAFIM = ") + literal(data(argumentos, 3)) +
                       QStringLiteral(") or (DATAFIM IS NULL))");
    if (filtraCST && !vazio(argumentos, 4))
        condicao += QStringLiteral(" and CODIGOCST = ") + literalTexto(argumentos.at(4));
    const bool porNCM = !ncm.isEmpty();
    condicao += porNCM ? QStringLiteral(" and CODIGONCM = ") + literalTexto(ncm)
                       : QStringLiteral(" and CODIGONBS = ") + literalTexto(nbs);
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(
        porNCM ? QStringLiteral("NCMRELACIBSCBS") : QStringLiteral("NBSRELACIBSCBS"), coluna, condicao);
    return texto(valor);
}

// The code part of a table-qualified EFD code ("4.3.05.03" -> "03"): the group after the last
// point, which is what block M records carry. The shared fiscal library has no such helper yet;
// it belongs there (TVorbFuncoes.GetCodigoTipoDebitoTipoCredito) once it is built.
QString codigoTipoDebitoTipoCredito(const QString& codigoTabelado) {
    return codigoTabelado.mid(codigoTabelado.lastIndexOf(QLatin1Char('.')) + 1).trimmed();
}

QString condicaoAjuste(const QStringList& argumentos) {
    return QStringLiteral("CODIGOEMPRESA = ") + literal(inteiro(argumentos, 0)) +
           QStringLiteral(" AND CODIGOESTAB = ") + literal(inteiro(argumentos, 1)) +
           QStringLiteral(" AND SEQ = ") + literal(inteiro(argumentos, 2));
}

QVariant aliquotaAjuste(const QStringList& argumentos, const QString& coluna) {
    return texto(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("EFDAJUSTEPISCOFINS"), coluna,
        QStringLiteral("CODIGOEMPRESA = ") + literal(inteiro(argumentos, 0)) +
            QStringLiteral(" AND CODIGOESTAB = ") + literal(inteiro(argumentos, 1)) +
            QStringLiteral(" AND SEQ = ") + literal(inteiro(argumentos, 2))));
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARCSTPORNCMNBS(const QStringList& _AParams) {
    return relacaoIBSCBS(_AParams, QStringLiteral("CODIGOCST"), false);
}

QVariant TVorbFieldExpressions::PEGARCLASTRIBIBSCBSPORNCMNBS(const QStringList& _AParams) {
    return relacaoIBSCBS(_AParams, QStringLiteral("CODIGOCLASSTRIB"), true);
}

QVariant TVorbFieldExpressions::PEGARCODIGOCEST(const QStringList& _AParams) {
    return texto(
        TnDMSQLDataSet::PegarValorCampo(QStringLiteral("CEST"), QStringLiteral("MIN(CODIGOCEST)"),
                                        QStringLiteral("NUMEROCEST = ") + literalTexto(_AParams.value(0))));
}

QVariant TVorbFieldExpressions::PEGARNATUREZA(const QStringList& _AParams) {
    const QString natureza = texto(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("EFDAJUSTEPISCOFINS"), QStringLiteral("NATAJUSTE"), condicaoAjuste(_AParams)));
    return Nutil::StrToIntDef(codigoTipoDebitoTipoCredito(natureza), 0);
}

QVariant TVorbFieldExpressions::PEGARALIQAJUSTEPIS(const QStringList& _AParams) {
    return aliquotaAjuste(_AParams, QStringLiteral("ALIQAJUSTEPIS"));
}

QVariant TVorbFieldExpressions::PEGARALIQAJUSTECOFINS(const QStringList& _AParams) {
    return aliquotaAjuste(_AParams, QStringLiteral("ALIQAJUSTECOFINS"));
}

QVariant TVorbFieldExpressions::CALCULARPISCOFINS(const QStringList& _AParams) {
    return Nutil::RoundValor(numero(_AParams, 0) * (numero(_AParams, 1) / 100), 2);
}

QVariant TVorbFieldExpressions::PEGARTIPOTTDSC(const QStringList& _AParams) {
    using Nutil::SqlLiteralKind;
    const QString condicao = Nutilfiltro_u::FiltroIgual(QStringLiteral("CODIGOEMPRESA"), inteiro(_AParams, 0),
                                                        false, SqlLiteralKind::Integer) +
                             Nutilfiltro_u::FiltroIgual(QStringLiteral("CODIGOESTAB"), inteiro(_AParams, 1),
                                                        true, SqlLiteralKind::Integer) +
                             Nutilfiltro_u::FiltroIgual(QStringLiteral("CODIGOTTDSC"), inteiro(_AParams, 2),
                                                        true, SqlLiteralKind::Integer);
    return Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("CFGCREDPRESUMIDOTTDSC"),
                                                              QStringLiteral("CODIGOTIPOTTDSC"), condicao));
}

QVariant TVorbFieldExpressions::PEGARGRUPOOPERACAOFISCAL(const QStringList& _AParams) {
    return Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("OPERACAOFIS"), QStringLiteral("CODIGOGRUOPERACAOFIS"),
        QStringLiteral("CODIGOOPERACAOFIS = ") + literal(inteiro64(_AParams, 0))));
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"CALCULARPISCOFINS", &TVorbFieldExpressions::CALCULARPISCOFINS},
    {"PEGARNATUREZA", &TVorbFieldExpressions::PEGARNATUREZA},
    {"PEGARALIQAJUSTEPIS", &TVorbFieldExpressions::PEGARALIQAJUSTEPIS},
    {"PEGARALIQAJUSTECOFINS", &TVorbFieldExpressions::PEGARALIQAJUSTECOFINS},
    {"PEGARCODIGOCEST", &TVorbFieldExpressions::PEGARCODIGOCEST},
    {"PEGARTIPOTTDSC", &TVorbFieldExpressions::PEGARTIPOTTDSC},
    {"PEGARGRUPOOPERACAOFISCAL", &TVorbFieldExpressions::PEGARGRUPOOPERACAOFISCAL},
    {"PEGARCSTPORNCMNBS", &TVorbFieldExpressions::PEGARCSTPORNCMNBS},
    {"PEGARCLASTRIBIBSCBSPORNCMNBS", &TVorbFieldExpressions::PEGARCLASTRIBIBSCBSPORNCMNBS},
});
}  // namespace
