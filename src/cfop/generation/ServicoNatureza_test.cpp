#include "cfop/generation/ServicoNatureza.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

// Runs in both books: the service reads and writes the tables of the book it is asked for.
class ServicoNaturezaTeste : public LctoFisTeste, public testing::WithParamInterface<Livro> {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        natureza({.cfop = 5102});
        natureza({.cfop = 5910, .exValorAdicional = 1, .tabelaContabil = 7});
        produto(1);
    }

    static void recalcular(qint64 chave, int estabLinhas, const QDate& data) {
        if (GetParam() == Livro::Entrada)
            ServicoNatureza().RecalcularCFOPLancamentoEnt(empresa, chave, estabLinhas, data);
        else
            ServicoNatureza().RecalcularCFOPLancamentoSai(empresa, chave, estabLinhas, data);
    }
    static QVariant cabecalho(qint64 chave) {
        return gravado(u"LCTOFIS"_s + sufixo(GetParam()),
                       u"BASECALCULOIPI;VALORIPI;ISENTASIPI;OUTRASIPI;VLRDESC;VLRFRETE;VLRSEGURO;"
                       "VLROUTRDESP;VLRPEDAGIO;VLRABATNTRIB;VALORCONTABIL;COMPLHIST"_s,
                       u"CODIGOEMPRESA = 1 and CHAVELCTOFIS%1 = %2"_s.arg(sufixo(GetParam())).arg(chave));
    }
    // A stale line that the recalculation must replace.
    static void linhaAntiga(qint64 chave, const QDate& data) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFIS%1CFOP (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, :pChave, 5102, 1, "
            "99, :pData, 1, 1000)"_s.arg(sufixo(GetParam())),
            {chave, data});
    }
    static TRecProduto itemIPI(int cfop, double total, double base, double aliquota) {
        return {.CodigoProduto = 1,
                .CodigoCFOP = cfop,
                .BaseCalculoICMS = base,
                .AliqICMS = aliquota,
                .ValorTotal = total,
                .ValorDesconto = 1,
                .VlrFrete = 2,
                .VlrSeguro = 3,
                .BaseCalculoIPI = total,
                .ValorIPI = 10,
                .IsentasIPI = 4,
                .OutrasIPI = 5,
                .ValorDespesa = 6,
                .VlrPedagio = 7,
                .AbatNaoTrib = 8};
    }
};

const QDate dataDocumento(2026, 3, 10);
const QDate dataInformada(2026, 3, 31);

TEST_P(ServicoNaturezaTeste, LinesAndHeaderValuesAreRebuiltFromTheItems) {
    const Livro livro = GetParam();
    documento(livro, 5, dataDocumento);
    linhaAntiga(5, dataDocumento);
    const TListaProdutos itens = {itemIPI(5102, 100, 100, 18), itemIPI(5102, 200, 200, 12),
                                  itemIPI(5910, 50, 20, 10)};
    for (size_t i = 0; i < itens.size(); ++i) item(livro, 5, int(i) + 1, itens[i], dataDocumento);

    recalcular(5, estab, dataInformada);

    // Each line: CFOP, kind, rate, accounting value, base, tax, exempt, other, excluded, table,
    // establishment and date as passed in. The 5910 item (CST 0) sends its rest to "other".
    const auto linhas = linhasCFOP(livro, 5);
    const std::vector<QVariantList> esperadas = {
        {5102, 1, 12.0, 220.0, 200.0, 24.0, 0.0, 20.0, 0.0, QVariant(), 1, dataInformada},
        {5102, 1, 18.0, 120.0, 100.0, 18.0, 0.0, 20.0, 0.0, QVariant(), 1, dataInformada},
        {5910, 1, 10.0, 70.0, 20.0, 2.0, 0.0, 50.0, 0.0, 7, 1, dataInformada}};
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(linhas[i].size(), esperadas[i].size());
        for (int c = 0; c < linhas[i].size(); ++c) {
            const QVariant& obtido = linhas[i][c];
            const QVariant& esperado = esperadas[i][c];
            if (esperado.isNull())
                EXPECT_TRUE(obtido.isNull()) << "coluna " << c;
            else if (esperado.typeId() == QMetaType::Double)
                EXPECT_NEAR(obtido.toDouble(), esperado.toDouble(), 1e-9) << "coluna " << c;
            else
                EXPECT_EQ(obtido.toString(), esperado.toString()) << "coluna " << c;
        }
    }
    const QVariantList valores = cabecalho(5).toList();
    const QList<double> somas = {350, 30, 12, 15, 3, 6, 9, 18, 21, 24, 1000};
    for (int i = 0; i < somas.size(); ++i)
        EXPECT_DOUBLE_EQ(valores.at(i).toDouble(), somas.at(i)) << "coluna " << i;
    EXPECT_EQ(valores.at(11).toString(), u"original"_s);
}

TEST_P(ServicoNaturezaTeste, ADocumentWithoutItemsLosesItsLinesAndHeaderValues) {
    documento(GetParam(), 6, dataDocumento);
    linhaAntiga(6, dataDocumento);
    nDMConexao().ExecuteCommand(u"update LCTOFIS%1 set VALORIPI = 9, VLRFRETE = 8"_s.arg(sufixo(GetParam())));
    recalcular(6, estab, dataDocumento);
    EXPECT_TRUE(linhasCFOP(GetParam(), 6).empty());
    const QVariantList valores = cabecalho(6).toList();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(valores.at(i).toDouble(), 0) << "coluna " << i;
}

// Lines of an establishment where the nature is not registered cannot be stored: the document
// keeps its old lines and header values.
TEST_P(ServicoNaturezaTeste, AFailedWriteLeavesTheDocumentAsItWas) {
    const Livro livro = GetParam();
    documento(livro, 7, dataDocumento);
    linhaAntiga(7, dataDocumento);
    item(livro, 7, 1, itemIPI(5102, 100, 100, 18), dataDocumento);
    const QVariant antes = cabecalho(7);

    const Erro erro = erroDe([] { recalcular(7, 2, dataDocumento); });
    EXPECT_TRUE(erro.mensagem.startsWith(u"Erro ao Recalcular as CFOPS: "_s)) << erro.mensagem.toStdString();
    EXPECT_GT(erro.mensagem.size(), u"Erro ao Recalcular as CFOPS: "_s.size());
    EXPECT_EQ(cabecalho(7), antes);
    const auto linhas = linhasCFOP(livro, 7);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_DOUBLE_EQ(linhas[0][2].toDouble(), 99);
    EXPECT_FALSE(nDMConexao().InTransaction());
}

// A failure of the generators comes before the write transaction: their own message, unprefixed,
// and the document untouched.
TEST_P(ServicoNaturezaTeste, AGeneratorFailureStopsBeforeAnythingIsWritten) {
    const Livro livro = GetParam();
    documento(livro, 8, dataDocumento);
    linhaAntiga(8, dataDocumento);
    item(livro, 8, 1, itemIPI(5102, 100, 100, 18), dataDocumento);
    const QVariant antes = cabecalho(8);

    EXPECT_EQ(erroDe([] { recalcular(8, 0, dataDocumento); }).mensagem,
              u"TVorbLctoFisProdutoGerarCFOP.GerarCFOP: É necessário informar CodigoEmpresa e "
              "DataLctoFis!"_s);
    EXPECT_EQ(cabecalho(8), antes);
    ASSERT_EQ(linhasCFOP(livro, 8).size(), 1u);
    EXPECT_FALSE(nDMConexao().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Livros, ServicoNaturezaTeste, testing::Values(Livro::Entrada, Livro::Saida),
                         [](const auto& info) { return info.param == Livro::Entrada ? "Entrada" : "Saida"; });

}  // namespace
