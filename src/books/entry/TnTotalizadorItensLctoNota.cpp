#include "books/entry/TnTotalizadorItensLctoNota.h"

#include <array>

#include "framework/core/Rounding.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// The twelve money columns of the totals dataset, in the order of the query's item sums that
// fill them (ValorContabil takes VALORTOTAL; SaldoValorContabil is computed).
constexpr std::array<const char*, 12> camposValor = {
    "ValorContabil",         "BaseCalculo", "Imposto", "Isentas", "Outras",    "ValorDesconto",
    "ValorDespesaAcessoria", "Frete",       "Seguro",  "IPI",     "SubTribut", "SaldoValorContabil"};
enum {
    vContabil,
    vBase,
    vImposto,
    vIsentas,
    vOutras,
    vDesconto,
    vDespesa,
    vFrete,
    vSeguro,
    vIPI,
    vST,
    vSaldo
};

QString sqlItens(const QString& x) {
    return u"select C.CODIGOCFOP, C.VALORCONTABILCFOP, cast(count(P.CODIGOCFOP) as integer) ITENS, "
           "cast(coalesce(sum(P.VALORTOTAL), 0) as numeric(18,2)) VALORTOTAL, "
           "cast(coalesce(sum(P.BASECALCULOICMS + P.BASECALCULOISS), 0) as numeric(15,2)) BASECALCULO, "
           "cast(coalesce(sum(P.VALORICMS + P.VALORISS), 0) as numeric(15,2)) IMPOSTO, "
           "cast(coalesce(sum(P.ISENTASICMS + P.ISENTASISS), 0) as numeric(15,2)) ISENTAS, "
           "cast(coalesce(sum(P.OUTRASICMS + P.OUTRASISS), 0) as numeric(15,2)) OUTRAS, "
           "cast(coalesce(sum(P.VALORDESCONTO), 0) as numeric(15,2)) VALORDESCONTO, "
           "cast(coalesce(sum(P.VALORDESPESA), 0) as numeric(15,2)) VALORDESPESA, "
           "cast(coalesce(sum(P.VLRFRETE), 0) as numeric(15,2)) VLRFRETE, "
           "cast(coalesce(sum(P.VLRSEGURO), 0) as numeric(15,2)) VLRSEGURO, "
           "cast(coalesce(sum(P.VALORSUBTRIBUT), 0) as numeric(15,2)) VALORSUBTRIBUT, "
           "cast(coalesce(sum(P.VALORIPI), 0) as numeric(15,2)) VALORIPI "
           "from (select A.CODIGOEMPRESA, A.CODIGOCFOP, A.CHAVELCTOFIS%1, "
           "cast(sum(A.VALORCONTABILIMPOSTO) as numeric(15,2)) VALORCONTABILCFOP from LCTOFIS%1CFOP A "
           "where A.CODIGOEMPRESA = :pCodigoempresa and A.CHAVELCTOFIS%1 = :pChaveLctoFis%1 "
           "group by A.CODIGOEMPRESA, A.CODIGOCFOP, A.CHAVELCTOFIS%1) C "
           "left join LCTOFIS%1PRODUTO P on P.CODIGOEMPRESA = C.CODIGOEMPRESA and "
           "P.CHAVELCTOFIS%1 = C.CHAVELCTOFIS%1 and P.CODIGOCFOP = C.CODIGOCFOP "
           "where C.CODIGOEMPRESA = :pCodigoempresa and C.CHAVELCTOFIS%1 = :pChaveLctoFis%1 "
           "group by C.CODIGOCFOP, C.VALORCONTABILCFOP"_s.arg(x);
}

double numero(const SqlCursor& cursor, int coluna) {
    const QVariant valor = cursor.value(coluna);
    return valor.isNull() ? 0.0 : valor.toDouble();
}

}  // namespace

TnTotalizadorItensLctoNota::TnTotalizadorItensLctoNota(TTipoMovTotal tipoMovTotal, TnClientDataSet& cdsTotal)
    : FTipoMovTotal(tipoMovTotal), FCdsTotal(cdsTotal) {}

void TnTotalizadorItensLctoNota::CalcularTotais(int codigoEmpresa, qint64 chaveLctoFis) {
    const QString x = FTipoMovTotal == TTipoMovTotal::tmvEntrada ? u"ENT"_s : u"SAI"_s;
    const auto cursor = nDMConexao().ExecuteQuery(sqlItens(x), {codigoEmpresa, chaveLctoFis});
    FCdsTotal.EmptyDataSet();
    std::array<double, camposValor.size()> nota{};
    while (cursor->next()) {
        std::array<double, camposValor.size()> v{};
        // Query columns from VALORTOTAL on, in the order of the dataset's value fields.
        for (int i = vContabil; i <= vOutras; ++i) v[i] = numero(*cursor, 3 + i);
        v[vDesconto] = numero(*cursor, 8);
        v[vDespesa] = numero(*cursor, 9);
        v[vFrete] = numero(*cursor, 10);
        v[vSeguro] = numero(*cursor, 11);
        v[vST] = numero(*cursor, 12);
        v[vIPI] = numero(*cursor, 13);
        v[vSaldo] = v[vContabil] - numero(*cursor, 1) - v[vDesconto] + v[vST] + v[vIPI] + v[vFrete] +
                    v[vSeguro] + v[vDespesa];
        FCdsTotal.Append();
        FCdsTotal.FieldByName(u"TipoRegistro").SetAsInteger(1);
        FCdsTotal.FieldByName(u"CodigoCFOP").SetAsInteger(cursor->value(0).toInt());
        FCdsTotal.FieldByName(u"Itens").SetAsInteger(cursor->value(2).toInt());
        for (size_t i = 0; i < camposValor.size(); ++i) {
            FCdsTotal.FieldByName(QLatin1String(camposValor[i])).SetAsFloat(v[i]);
            nota[i] += v[i];
        }
        FCdsTotal.Post();
    }
    FCdsTotal.Append();
    FCdsTotal.FieldByName(u"TipoRegistro").SetAsInteger(2);
    for (size_t i = 0; i < camposValor.size(); ++i)
        FCdsTotal.FieldByName(QLatin1String(camposValor[i])).SetAsFloat(Nutil::RoundValor(nota[i], 2));
    FCdsTotal.Post();
    FTemDiferencaComNota = Nutil::RoundValor(nota[vSaldo], 2) != 0;
}

TnTotalizadorItensLctoNota::EstiloCelula TnTotalizadorItensLctoNota::EstiloDaCelula(const QString& nomeCampo,
                                                                                    int tipoRegistro) {
    EstiloCelula estilo;
    estilo.destaque =
        tipoRegistro == 2 || nomeCampo.compare(u"SaldoValorContabil"_s, Qt::CaseInsensitive) == 0;
    if (tipoRegistro == 2 && nomeCampo.compare(u"CodigoCFOP"_s, Qt::CaseInsensitive) == 0)
        estilo.texto = u"Diferença"_s;
    return estilo;
}

void CriarDataSetTotaisItens(TnClientDataSet& cdsTotal) {
    cdsTotal.AddField(u"TipoRegistro"_s, ftInteger);
    cdsTotal.AddField(u"CodigoCFOP"_s, ftInteger);
    cdsTotal.AddField(u"Itens"_s, ftInteger);
    for (const char* campo : camposValor) cdsTotal.AddField(QLatin1String(campo), ftFloat);
    cdsTotal.CreateDataSet();
}
