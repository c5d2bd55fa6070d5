// Tax and value calculations that form definitions put into fields: a value from a base and a
// rate, estimated and monthly bases, limit dates, IBS/CBS rates and bases, and the complementary
// tax of a document complement.

#include <QDateTime>
#include <QTime>

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/Currency.h"
#include "framework/core/DateText.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/CalculoComplementar.h"

using namespace Qt::StringLiterals;

using namespace vorb::field_expressions_common;

namespace {

// An amount for currency arithmetic (four decimals); 0 when the text is not a number.
Currency moeda(const QStringList& argumentos, int indice) {
    return Currency::tryFromString(argumentos.value(indice).trimmed()).value_or(Currency());
}

// base x rate / 100, rounded half up to 2 decimals.
QVariant valorPelaBaseAliquota(const QStringList& argumentos) {
    return Nutil::RoundValor(numero(argumentos, 0) * numero(argumentos, 1) / 100, 2);
}

// A date with its time of day, as the engine writes a date-time argument ("31/01/2024 13:05:09").
QDateTime dataHora(const QStringList& argumentos, int indice) {
    const QString textoData = argumentos.value(indice).trimmed();
    const QDate dia = Nutil::StrToDateDef(textoData, dataZero());
    const int espaco = textoData.indexOf(u' ');
    QTime hora(0, 0);
    if (espaco > 0 && dia != dataZero()) {
        const QString textoHora = textoData.mid(espaco + 1).trimmed();
        QTime lida = QTime::fromString(textoHora, u"H:mm:ss"_s);
        if (!lida.isValid()) lida = QTime::fromString(textoHora, u"H:mm"_s);
        if (lida.isValid()) hora = lida;
    }
    return QDateTime(dia, hora);
}

double somaLida(const SqlCursor& cursor, const char* coluna) {
    return Nutil::VarToFloatDef(cursor.value(QLatin1String(coluna)), 0);
}

}  // namespace

QVariant TVorbFieldExpressions::VALORPELABASEALIQUOTA(const QStringList& _AParams) {
    return valorPelaBaseAliquota(_AParams);
}

QVariant TVorbFieldExpressions::LCTOFISSAIFUNRURALVALORFUNRURAL(const QStringList& _AParams) {
    return valorPelaBaseAliquota(_AParams);
}

QVariant TVorbFieldExpressions::CALCULARVALORPISFOLHA(const QStringList& _AParams) {
    return valorPelaBaseAliquota(_AParams);
}

QVariant TVorbFieldExpressions::CALCULABASEDECALCULO(const QStringList& _AParams) {
    return Nutil::RoundValorBcd(moeda(_AParams, 0) - moeda(_AParams, 1)).toVariant();
}

QVariant TVorbFieldExpressions::CALCULABASEDECALCULOMENSAL(const QStringList& _AParams) {
    return Nutil::RoundValorBcd(Nutil::Dividir(moeda(_AParams, 0), Currency::fromUnits(12))).toVariant();
}

QVariant TVorbFieldExpressions::CALCULARBASECALCULOPAGAMENTOBENEF(const QStringList& _AParams) {
    // The amount paid to an unidentified beneficiary is the net of a 35% withholding.
    return Nutil::RoundValorBcd(Nutil::Dividir(moeda(_AParams, 0), Currency::fromRaw(6500))).toVariant();
}

QVariant TVorbFieldExpressions::CALCULARDATALIMITE(const QStringList& _AParams) {
    struct Deslocamento {
        int anos;
        int mesesAtras;
    };
    static const Deslocamento porCodigo[] = {{5, 1}, {4, 1}, {1, 1}, {3, 1}, {4, 7}, {2, 1}, {3, 7}, {0, 0}};
    const int codigo = inteiro(_AParams, 1);
    if (codigo < 1 || codigo > 8) return 0;
    const QDateTime origem = dataHora(_AParams, 0);
    const Deslocamento& deslocamento = porCodigo[codigo - 1];
    // Years first (29 February becomes 28 February), then months back (the last day of a
    // shorter month).
    const QDate dia = origem.date().addYears(deslocamento.anos).addMonths(-deslocamento.mesesAtras);
    if (origem.time() == QTime(0, 0)) return dia;
    return QDateTime(dia, origem.time());
}

QVariant TVorbFieldExpressions::CALCULARVALORESDETALHAMENTORT(const QStringList& _AParams) {
    const double valor = numero(_AParams, 0);
    const double aliquota = numero(_AParams, 1);
    const int tipo = inteiroEstrito(_AParams, 2);
    if (valor == 0 || aliquota == 0 || tipo == 0) return 0;
    switch (tipo) {
        case 1:
            return valor * aliquota;
        case 2:
            return valor * (aliquota / 100);
        case 3:
            // The rate left after a reduction of `aliquota` percent.
            return valor / 100 * (1 - aliquota / 100) * 100;
        default:
            return 0;
    }
}

QVariant TVorbFieldExpressions::CALCULARBASEIBSCBSRT(const QStringList& _AParams) {
    const QString livro = sufixoLivro(_AParams.value(3));
    const double total = moeda(_AParams, 4).toDouble();
    const QString prefixo = u"LCTOFIS"_s + livro;
    const QString chave = u"CHAVELCTOFIS"_s + livro;
    const auto juncao = [&](const QString& tabela, const QString& alias, bool porSeq) {
        QString texto =
            u" left join %1%2 %3 on %3.CODIGOEMPRESA = L.CODIGOEMPRESA and %3.%4 = L.%4 "
            "and %3.CODIGOPRODUTO = L.CODIGOPRODUTO"_s.arg(prefixo, tabela, alias, chave);
        if (porSeq) texto += u" and %1.SEQ = L.SEQ"_s.arg(alias);
        return texto;
    };
    const QString sql =
        u"select L.CODIGOPRODUTO, sum(L.VLRFRETE) VALORFRETE, sum(L.VLRSEGURO) VLRSEGURO, "
        "sum(L.VALORDESPESA) VALORDESPESA, sum(L.VALORICMS) VALORICMS, sum(L.VALORISS) VALORISS, "
        "sum(P.VALORPIS) VALORPIS, sum(P.VALORCOFINS) VALORCOFINS, "
        "sum(D.VLRICMSINTUFDEST) VLRICMSINTUFDEST, sum(D.VLRICMSFCPUFDEST) VLRICMSFCPUFDEST, "
        "sum(S.VALORFCPICMS) VALORFCPICMS, sum(M.VALORICMSDIFERIDO) VALORICMSDIFERIDO from "_s +
        prefixo + u"PRODUTO L"_s + juncao(u"PISCOFINS"_s, u"P"_s, true) + juncao(u"DIFAL"_s, u"D"_s, false) +
        juncao(u"SPEDC191"_s, u"S"_s, true) + juncao(u"PRODUTOICMSMONO"_s, u"M"_s, false) +
        u" where L.CODIGOEMPRESA = :pCodigoEmpresa and L.%1 = :pChaveLcto "
        "and L.CODIGOPRODUTO = :pCodigoProduto group by L.CODIGOPRODUTO"_s.arg(chave);
    auto cursor = nDMConexao().ExecuteQuery(
        sql, ValoresSql({inteiro(_AParams, 0), inteiro64(_AParams, 1), inteiro64(_AParams, 2)}));
    if (!cursor->next()) return total;
    return total + somaLida(*cursor, "VALORFRETE") + somaLida(*cursor, "VLRSEGURO") +
           somaLida(*cursor, "VALORDESPESA") - somaLida(*cursor, "VALORPIS") -
           somaLida(*cursor, "VALORCOFINS") - somaLida(*cursor, "VALORICMS") -
           somaLida(*cursor, "VLRICMSINTUFDEST") - somaLida(*cursor, "VALORFCPICMS") -
           somaLida(*cursor, "VLRICMSFCPUFDEST") - somaLida(*cursor, "VALORICMSDIFERIDO") -
           somaLida(*cursor, "VALORISS");
}

QVariant TVorbFieldExpressions::CALCULARVALORIMPOSTOCOMPLEMENTAR(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 0);
    const int estab = inteiro(_AParams, 1);
    const int cfop = inteiro(_AParams, 2);
    const qint64 operacao = inteiro64(_AParams, 3);
    const double aliquotaRegra = numero(_AParams, 4);
    const double base = numero(_AParams, 5);
    const QDate dia = Nutil::StrToDate(_AParams.value(6));
    const double chave = numero(_AParams, 7);
    const double aliquotaComplementar = numero(_AParams, 8);

    namespace C = vorb::complementary_tax;
    const C::ChaveRegra linha{empresa, estab, cfop, operacao, aliquotaRegra};
    if (operacao == C::OperacaoAntecipacaoBA) {
        const auto valor = C::ValorAntecipacaoBA(u"ENT"_s, linha, static_cast<qint64>(chave), dia, base);
        return valor ? QVariant(*valor) : QVariant();
    }

    const QString regra = C::PegarRegra(linha, u"REGRAVALORCOMPL"_s);
    if (!regra.isEmpty()) {
        const double valor = Nutil::StrToFloat(regra);
        return valor > 0 ? QVariant(valor) : QVariant();
    }
    return C::ValorPorBaseAliquota(operacao, base, aliquotaComplementar);
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"VALORPELABASEALIQUOTA", &TVorbFieldExpressions::VALORPELABASEALIQUOTA, "VALORPELABASEALIQUOTA"},
    {"LCTOFISSAIFUNRURALVALORFUNRURAL", &TVorbFieldExpressions::LCTOFISSAIFUNRURALVALORFUNRURAL},
    {"CALCULARVALORPISFOLHA", &TVorbFieldExpressions::CALCULARVALORPISFOLHA},
    {"CALCULABASEDECALCULO", &TVorbFieldExpressions::CALCULABASEDECALCULO, "CALCULABASEDECALCULO"},
    {"CALCULABASEDECALCULOMENSAL", &TVorbFieldExpressions::CALCULABASEDECALCULOMENSAL,
     "CALCULABASEDECALCULOMENSAL"},
    {"CALCULARBASECALCULOPAGAMENTOBENEF", &TVorbFieldExpressions::CALCULARBASECALCULOPAGAMENTOBENEF},
    {"CALCULARDATALIMITE", &TVorbFieldExpressions::CALCULARDATALIMITE},
    {"CALCULARVALORESDETALHAMENTORT", &TVorbFieldExpressions::CALCULARVALORESDETALHAMENTORT},
    {"CALCULARBASEIBSCBSRT", &TVorbFieldExpressions::CALCULARBASEIBSCBSRT},
    {"CALCULARVALORIMPOSTOCOMPLEMENTAR", &TVorbFieldExpressions::CALCULARVALORIMPOSTOCOMPLEMENTAR},
});
}  // namespace
