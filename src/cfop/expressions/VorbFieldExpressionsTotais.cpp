// Totals of stored rows for the screens that type them: the net sales and running grand total
// of a fiscal printer's Reduction Z, and the amount already paid on a duplicata instalment.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

using namespace vorb::field_expressions_common;

namespace {

const QString TabelaReducaoZ = u"LCTOFISSAIREDUCAOZ"_s;

double numeroLido(const QVariant& valor) {
    return Nutil::VarToFloatDef(valor, 0);
}

// Payments and discounts of one instalment, or empty text when a key is missing.
QVariant totalPagoParcela(const QStringList& argumentos, const QString& tabela, const QString& colunaSegunda,
                          const QString& colunaChave) {
    for (int i = 0; i < 4; ++i)
        if (vazio(argumentos, i)) return QString();
    const QString condicao = u"CODIGOEMPRESA = "_s + literalTexto(argumentos.at(0)) + u" and "_s +
                             colunaSegunda + u" = "_s + literalTexto(argumentos.at(1)) + u" and "_s +
                             colunaChave + u" = "_s + literalTexto(argumentos.at(2)) +
                             u" and NUMEROPARCELA = "_s + literalTexto(argumentos.at(3));
    return numeroLido(
        TnDMSQLDataSet::PegarValorCampo(tabela, u"(sum(VALORPAGO) + sum(VALORDESCONTO))"_s, condicao));
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARVENDALIQUIDA(const QStringList& _AParams) {
    const QVariantList valores =
        TnDMSQLDataSet::PegarValorCampo(TabelaReducaoZ, u"VENDALIQUIDA;TOTALBRUTO"_s,
                                        u"CODIGOEMPRESA = "_s + literal(inteiro(_AParams, 0)) +
                                            u" and CODIGOREDUCAOZ = "_s + literal(inteiro(_AParams, 1)))
            .toList();
    if (numeroLido(valores.value(1)) != 0) return numeroLido(valores.value(0));
    return numero(_AParams, 2);
}

QVariant TVorbFieldExpressions::PEGARTOTALGERAL(const QStringList& _AParams) {
    const QString condicaoImpressora = u"CODIGOEMPRESA = "_s + literal(inteiro(_AParams, 0)) +
                                       u" and CODIGOIMPRESSORAFISCAL = "_s + literal(inteiro(_AParams, 1)) +
                                       u" and CODIGOESTAB = "_s + literal(inteiro(_AParams, 2));
    const QString condicaoReducao =
        condicaoImpressora + u" and CODIGOREDUCAOZ = "_s + literal(inteiro(_AParams, 3));
    const double totalBruto =
        numeroLido(TnDMSQLDataSet::PegarValorCampo(TabelaReducaoZ, u"TOTALBRUTO"_s, condicaoReducao));
    // A stored reduction gives the grand total before its own day; a new one starts from the
    // printer's highest grand total.
    double totalGeral = numeroLido(TnDMSQLDataSet::PegarValorCampo(
        TabelaReducaoZ, u"MAX(TOTALGERAL)"_s, totalBruto != 0 ? condicaoReducao : condicaoImpressora));
    if (totalBruto != 0) totalGeral -= totalBruto;
    if (totalGeral == 0) return 0;
    return totalGeral + Nutil::StrToFloat(_AParams.value(4));
}

QVariant TVorbFieldExpressions::PEGARTOTALVALORPAGODUPLICATAENTPGTO(const QStringList& _AParams) {
    return totalPagoParcela(_AParams, u"DUPLICATAENTPGTO"_s, u"CODIGOPESSOA"_s, u"CHAVEDUPLICATAENT"_s);
}

QVariant TVorbFieldExpressions::PEGARTOTALVALORPAGODUPLICATASAIPGTO(const QStringList& _AParams) {
    return totalPagoParcela(_AParams, u"DUPLICATASAIPGTO"_s, u"CODIGOESTAB"_s, u"CHAVEDUPLICATASAI"_s);
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"PEGARVENDALIQUIDA", &TVorbFieldExpressions::PEGARVENDALIQUIDA},
    {"PEGARTOTALGERAL", &TVorbFieldExpressions::PEGARTOTALGERAL},
    {"PEGARTOTALVALORPAGODUPLICATAENTPGTO", &TVorbFieldExpressions::PEGARTOTALVALORPAGODUPLICATAENTPGTO},
    {"PEGARTOTALVALORPAGODUPLICATASAIPGTO", &TVorbFieldExpressions::PEGARTOTALVALORPAGODUPLICATASAIPGTO},
});
}  // namespace
