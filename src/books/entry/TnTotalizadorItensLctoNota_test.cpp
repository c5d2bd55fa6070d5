#include "books/entry/TnTotalizadorItensLctoNota.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace {

class TotalizadorItens : public LctoFisTeste, public testing::WithParamInterface<Livro> {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        natureza({.cfop = 5102});
        natureza({.cfop = 5910});
        produto(1);
        CriarDataSetTotaisItens(cdsTotal);
        documento(GetParam(), 5, data);
    }

    // A tax line of the document.
    void linha(int cfop, double aliquota, double valorContabil) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFIS%1CFOP (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, 5, :pCFOP, 1, "
            ":pAliq, :pData, 1, :pValor)"_s.arg(sufixo(GetParam())),
            {cfop, aliquota, data, valorContabil});
    }
    void itemDe(int seq, int cfop, double total, double ipi = 0, double desconto = 0) {
        item(GetParam(), 5, seq,
             {.CodigoProduto = 1,
              .CodigoCFOP = cfop,
              .BaseCalculoICMS = total,
              .ValorTotal = total,
              .ValorDesconto = desconto,
              .ValorIPI = ipi,
              .ValorICMS = total * 0.1},
             data);
    }
    TnTotalizadorItensLctoNota calcular() {
        TnTotalizadorItensLctoNota totalizador(
            GetParam() == Livro::Entrada ? TTipoMovTotal::tmvEntrada : TTipoMovTotal::tmvSaida, cdsTotal);
        totalizador.CalcularTotais(empresa, 5);
        return totalizador;
    }
    // The row of a CFOP (0: the total row) as "items;accounting value;...;balance".
    QString linhaTotal(int cfop) {
        for (cdsTotal.First(); !cdsTotal.Eof(); cdsTotal.Next()) {
            const bool total = cdsTotal.FieldByName(u"TipoRegistro").AsInteger() == 2;
            if (cfop == 0 ? !total : (total || cdsTotal.FieldByName(u"CodigoCFOP").AsInteger() != cfop))
                continue;
            QStringList valores{cdsTotal.FieldByName(u"Itens").AsString()};
            for (const char* campo :
                 {"ValorContabil", "BaseCalculo", "Imposto", "ValorDesconto", "IPI", "SaldoValorContabil"})
                valores << QString::number(cdsTotal.FieldByName(QLatin1String(campo)).AsFloat(), 'f', 2);
            return valores.join(u';');
        }
        return u"ausente"_s;
    }

    const QDate data{2026, 3, 10};
    TnClientDataSet cdsTotal;
};

TEST_P(TotalizadorItens, ADocumentWithoutTaxLinesHasOnlyAZeroTotal) {
    itemDe(1, 5102, 100);
    const auto totalizador = calcular();
    EXPECT_EQ(cdsTotal.RecordCount(), 1);
    EXPECT_EQ(linhaTotal(0), u";0.00;0.00;0.00;0.00;0.00;0.00"_s);
    EXPECT_FALSE(totalizador.TemDiferencaComNota());
}

TEST_P(TotalizadorItens, EachTaxLineCFOPIsComparedWithItsItems) {
    linha(5102, 18, 60);
    linha(5102, 12, 50);  // two rates of one CFOP: one row, their accounting values summed
    linha(5910, 18, 30);  // a CFOP without items
    itemDe(1, 5102, 100, 10);
    itemDe(2, 5102, 0);  // a second item of the CFOP, of no value
    const auto totalizador = calcular();
    EXPECT_EQ(cdsTotal.RecordCount(), 3);
    EXPECT_EQ(linhaTotal(5102), u"2;100.00;100.00;10.00;0.00;10.00;0.00"_s);
    EXPECT_EQ(linhaTotal(5910), u"0;0.00;0.00;0.00;0.00;0.00;-30.00"_s);
    EXPECT_EQ(linhaTotal(0), u";100.00;100.00;10.00;0.00;10.00;-30.00"_s);
    EXPECT_TRUE(totalizador.TemDiferencaComNota());
}

TEST_P(TotalizadorItens, ItemsOfACFOPWithoutTaxLineAreNotCounted) {
    natureza({.cfop = 5949});
    linha(5102, 18, 110);
    itemDe(1, 5102, 100, 10);
    itemDe(2, 5949, 500);
    EXPECT_FALSE(calcular().TemDiferencaComNota());
    EXPECT_EQ(linhaTotal(0), u";100.00;100.00;10.00;0.00;10.00;0.00"_s);
}

TEST_P(TotalizadorItens, ADiscountOnTheItemsLeavesABalance) {
    linha(5102, 18, 110);
    itemDe(1, 5102, 100, 10, 5);
    EXPECT_TRUE(calcular().TemDiferencaComNota());
    EXPECT_EQ(linhaTotal(0), u";100.00;100.00;10.00;5.00;10.00;-5.00"_s);
}

// 0.10 of items plus 0.20 of freight against a line of 0.30 leaves a row balance of a few 1e-17
// in binary arithmetic: the total row, brought to cents, shows no difference.
TEST_P(TotalizadorItens, ABalanceBelowHalfACentIsNoDifference) {
    linha(5102, 18, 0.3);
    item(GetParam(), 5, 1, {.CodigoProduto = 1, .CodigoCFOP = 5102, .ValorTotal = 0.1, .VlrFrete = 0.2},
         data);
    EXPECT_FALSE(calcular().TemDiferencaComNota());
    EXPECT_EQ(linhaTotal(0), u";0.10;0.00;0.00;0.00;0.00;0.00"_s);
}

TEST(TotalizadorItensEstilo, TheTotalRowAndTheBalanceColumnStandOut) {
    using T = TnTotalizadorItensLctoNota;
    EXPECT_EQ(T::EstiloDaCelula(u"CodigoCFOP"_s, 2).texto, u"Diferença"_s);
    EXPECT_TRUE(T::EstiloDaCelula(u"Itens"_s, 2).destaque);
    EXPECT_TRUE(T::EstiloDaCelula(u"SaldoValorContabil"_s, 1).destaque);
    EXPECT_FALSE(T::EstiloDaCelula(u"CodigoCFOP"_s, 1).destaque);
    EXPECT_TRUE(T::EstiloDaCelula(u"CodigoCFOP"_s, 1).texto.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Livros, TotalizadorItens, testing::Values(Livro::Entrada, Livro::Saida),
                         [](const auto& info) { return info.param == Livro::Entrada ? "Entrada" : "Saida"; });

}  // namespace
