// Tax classification and PIS/COFINS adjustment lookups: the IBS/CBS situation and
// classification of an NCM or NBS code, the CEST code, the rates of an EFD-Contribuicoes
// adjustment, the TTD type of Santa Catarina and the group of a fiscal operation.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

using namespace vorb::field_expressions_common;

namespace {

// The IBS/CBS relation of an NCM (which wins when both are given) or NBS code: one whose end date
// is the given date or that has none. `colunaCST` narrows by the CST argument when one is given.
QVariant relacaoIBSCBS(const QStringList& argumentos, const QString& coluna, bool filtraCST) {
    const QString ncm = argumentos.value(1);
    const QString nbs = argumentos.value(2);
    if (ncm.isEmpty() && nbs.isEmpty()) return QString();
    QString condicao = u"CODIGOEMPRESA = "_s + literal(inteiro(argumentos, 0)) + u" and ((DATAFIM = "_s +
                       literal(data(argumentos, 3)) + u") or (DATAFIM IS NULL))"_s;
    if (filtraCST && !vazio(argumentos, 4))
        condicao += u" and CODIGOCST = "_s + literalTexto(argumentos.at(4));
    const bool porNCM = !ncm.isEmpty();
    condicao +=
        porNCM ? u" and CODIGONCM = "_s + literalTexto(ncm) : u" and CODIGONBS = "_s + literalTexto(nbs);
    const QVariant valor =
        TnDMSQLDataSet::PegarValorCampo(porNCM ? u"NCMRELACIBSCBS"_s : u"NBSRELACIBSCBS"_s, coluna, condicao);
    return texto(valor);
}

// The code part of a table-qualified EFD code ("4.3.05.03" -> "03"): the group after the last
// point, which is what block M records carry. The shared fiscal library has no such helper yet;
// it belongs there (TVorbFuncoes.GetCodigoTipoDebitoTipoCredito) once it is built.
QString codigoTipoDebitoTipoCredito(const QString& codigoTabelado) {
    return codigoTabelado.mid(codigoTabelado.lastIndexOf(u'.') + 1).trimmed();
}

QString condicaoAjuste(const QStringList& argumentos) {
    return u"CODIGOEMPRESA = "_s + literal(inteiro(argumentos, 0)) + u" AND CODIGOESTAB = "_s +
           literal(inteiro(argumentos, 1)) + u" AND SEQ = "_s + literal(inteiro(argumentos, 2));
}

QVariant aliquotaAjuste(const QStringList& argumentos, const QString& coluna) {
    return texto(TnDMSQLDataSet::PegarValorCampo(
        u"EFDAJUSTEPISCOFINS"_s, coluna,
        u"CODIGOEMPRESA = "_s + literal(inteiro(argumentos, 0)) + u" AND CODIGOESTAB = "_s +
            literal(inteiro(argumentos, 1)) + u" AND SEQ = "_s + literal(inteiro(argumentos, 2))));
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARCSTPORNCMNBS(const QStringList& _AParams) {
    return relacaoIBSCBS(_AParams, u"CODIGOCST"_s, false);
}

QVariant TVorbFieldExpressions::PEGARCLASTRIBIBSCBSPORNCMNBS(const QStringList& _AParams) {
    return relacaoIBSCBS(_AParams, u"CODIGOCLASSTRIB"_s, true);
}

QVariant TVorbFieldExpressions::PEGARCODIGOCEST(const QStringList& _AParams) {
    return texto(TnDMSQLDataSet::PegarValorCampo(u"CEST"_s, u"MIN(CODIGOCEST)"_s,
                                                 u"NUMEROCEST = "_s + literalTexto(_AParams.value(0))));
}

QVariant TVorbFieldExpressions::PEGARNATUREZA(const QStringList& _AParams) {
    const QString natureza = texto(
        TnDMSQLDataSet::PegarValorCampo(u"EFDAJUSTEPISCOFINS"_s, u"NATAJUSTE"_s, condicaoAjuste(_AParams)));
    return Nutil::StrToIntDef(codigoTipoDebitoTipoCredito(natureza), 0);
}

QVariant TVorbFieldExpressions::PEGARALIQAJUSTEPIS(const QStringList& _AParams) {
    return aliquotaAjuste(_AParams, u"ALIQAJUSTEPIS"_s);
}

QVariant TVorbFieldExpressions::PEGARALIQAJUSTECOFINS(const QStringList& _AParams) {
    return aliquotaAjuste(_AParams, u"ALIQAJUSTECOFINS"_s);
}

QVariant TVorbFieldExpressions::CALCULARPISCOFINS(const QStringList& _AParams) {
    return Nutil::RoundValor(numero(_AParams, 0) * (numero(_AParams, 1) / 100), 2);
}

QVariant TVorbFieldExpressions::PEGARTIPOTTDSC(const QStringList& _AParams) {
    using Nutil::SqlLiteralKind;
    const QString condicao =
        Nutilfiltro_u::FiltroIgual(u"CODIGOEMPRESA"_s, inteiro(_AParams, 0), false, SqlLiteralKind::Integer) +
        Nutilfiltro_u::FiltroIgual(u"CODIGOESTAB"_s, inteiro(_AParams, 1), true, SqlLiteralKind::Integer) +
        Nutilfiltro_u::FiltroIgual(u"CODIGOTTDSC"_s, inteiro(_AParams, 2), true, SqlLiteralKind::Integer);
    return Nutil::VarToIntDef(
        TnDMSQLDataSet::PegarValorCampo(u"CFGCREDPRESUMIDOTTDSC"_s, u"CODIGOTIPOTTDSC"_s, condicao));
}

QVariant TVorbFieldExpressions::PEGARGRUPOOPERACAOFISCAL(const QStringList& _AParams) {
    return Nutil::VarToIntDef(
        TnDMSQLDataSet::PegarValorCampo(u"OPERACAOFIS"_s, u"CODIGOGRUOPERACAOFIS"_s,
                                        u"CODIGOOPERACAOFIS = "_s + literal(inteiro64(_AParams, 0))));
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
