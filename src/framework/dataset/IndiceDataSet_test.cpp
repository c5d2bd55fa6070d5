#include "framework/dataset/IndiceDataSet.h"

#include <gtest/gtest.h>

#include <QDate>
#include <random>

using namespace Qt::StringLiterals;

namespace {

using vorb::dataset_cells::Comparacao;

// Rows of (text, integer, decimal, date, double) with nulls, shared text prefixes, case
// differences and negative numbers: what breaks an order-preserving code when it is wrong.
std::vector<LinhaDataSet::Ponteiro> linhasAleatorias(std::mt19937& rng, int quantidade) {
    const QStringList textos = {"",     "a",     "A",     "ab",    "abc",
                                "abcd", "abcde", "abcdE", "ABCDE", "abd",
                                "b",    "Ç",     "ç",     "zz",    QString(QChar(0)) + "x"};
    std::vector<LinhaDataSet::Ponteiro> linhas;
    for (int i = 0; i < quantidade; ++i) {
        LinhaDataSet::Ponteiro linha = LinhaDataSet::criar(5);
        linha->id = static_cast<quint64>(i + 1);
        linha->ordinal = (i + 1) * 16;
        const auto nulo = [&] { return rng() % 8 == 0; };
        linha->valores.atribuir({
            nulo() ? QVariant() : QVariant(textos[static_cast<qsizetype>(rng() % textos.size())]),
            nulo() ? QVariant() : QVariant::fromValue<int>(static_cast<int>(rng() % 7) - 3),
            nulo() ? QVariant()
                   : QVariant::fromValue(Bcd::fromMantissa(static_cast<int>(rng() % 2001) - 1000, 2)),
            nulo() ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(static_cast<int>(rng() % 5))),
            nulo()
                ? QVariant()
                : QVariant(rng() % 9 == 0 ? -0.0 : static_cast<double>(static_cast<int>(rng() % 9) - 4) / 4),
        });
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

const Comparacao kComparacoes[] = {Comparacao::Texto, Comparacao::Inteiro, Comparacao::Decimal,
                                   Comparacao::Data, Comparacao::Flutuante};

}  // namespace

TEST(IndiceDataSetOrder, MatchesABruteForceSortAndSearchWhateverTheColumns) {
    std::mt19937 rng(20240131);
    for (int rodada = 0; rodada < 60; ++rodada) {
        SCOPED_TRACE(testing::Message() << "rodada " << rodada);
        auto dono = linhasAleatorias(rng, 200);
        std::vector<LinhaDataSet*> linhas;
        for (auto& linha : dono) linhas.push_back(linha.get());

        std::vector<ColunaIndice> colunas;
        const int quantas = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < quantas; ++i) {
            ColunaIndice coluna;
            coluna.slot = static_cast<int>(rng() % 5);
            coluna.comparacao = kComparacoes[coluna.slot];
            coluna.descendente = rng() % 3 == 0;
            coluna.semCaixa = coluna.comparacao == Comparacao::Texto && rng() % 2 == 0;
            colunas.push_back(coluna);
        }
        IndiceDataSet indice(colunas);
        // Half built at once, half inserted one by one; then some removed.
        std::vector<LinhaDataSet*> primeiras(linhas.begin(), linhas.begin() + 100);
        indice.reconstruir(primeiras);
        for (size_t i = 100; i < linhas.size(); ++i) indice.inserir(linhas[i]);
        for (size_t i = 0; i < linhas.size(); i += 7) indice.remover(linhas[i]);
        std::vector<LinhaDataSet*> esperadas;
        for (size_t i = 0; i < linhas.size(); ++i)
            if (i % 7 != 0) esperadas.push_back(linhas[i]);
        std::stable_sort(
            esperadas.begin(), esperadas.end(),
            [&](const LinhaDataSet* a, const LinhaDataSet* b) { return indice.compararLinhas(a, b) < 0; });
        ASSERT_EQ(indice.linhas(), esperadas);
        for (LinhaDataSet* linha : esperadas) ASSERT_EQ(indice.em(indice.posicao(linha)), linha);

        // Searches by every prefix of the key, exact and partial, against a linear scan.
        for (int busca = 0; busca < 40; ++busca) {
            const LinhaDataSet* modelo = linhas[rng() % linhas.size()];
            const int n = 1 + static_cast<int>(rng() % colunas.size());
            std::vector<QVariant> chave;
            for (int i = 0; i < n; ++i)
                chave.push_back(modelo->valores[static_cast<size_t>(colunas[static_cast<size_t>(i)].slot)]);
            bool parcial = rng() % 2 == 0;
            if (parcial && colunas[static_cast<size_t>(n - 1)].comparacao == Comparacao::Texto &&
                chave.back().isValid())
                chave.back() = chave.back().toString().left(static_cast<int>(rng() % 3));
            const qsizetype inicio = indice.limiteInferior(chave.data(), n, parcial, 0, indice.tamanho());
            const qsizetype fim = indice.limiteSuperior(chave.data(), n, parcial, 0, indice.tamanho());
            qsizetype esperadoInicio = 0;
            while (esperadoInicio < indice.tamanho() &&
                   indice.compararChave(indice.em(esperadoInicio), chave.data(), n, parcial) < 0)
                ++esperadoInicio;
            qsizetype esperadoFim = esperadoInicio;
            while (esperadoFim < indice.tamanho() &&
                   indice.compararChave(indice.em(esperadoFim), chave.data(), n, parcial) == 0)
                ++esperadoFim;
            ASSERT_EQ(inicio, esperadoInicio);
            ASSERT_EQ(fim, esperadoFim);
        }
    }
}

TEST(IndiceDataSetOrder, MixedValuesCompareAsNumbersDatesAndTexts) {
    using vorb::dataset_cells::compararMisto;
    EXPECT_EQ(compararMisto(1, 1.0, false), 0);
    EXPECT_EQ(compararMisto(QVariant::fromValue(Bcd::fromString(u"0.30")), 0.1 + 0.2, false), 0);
    EXPECT_EQ(compararMisto(QVariant::fromValue(Currency::fromString(u"2")), 3LL, false), -1);
    EXPECT_EQ(compararMisto(QDate(2024, 1, 31), QDateTime(QDate(2024, 1, 31), QTime(1, 0)), false), -1);
    EXPECT_EQ(compararMisto(u"abc"_s, u"ABC"_s, true), 0);
    EXPECT_FALSE(compararMisto(u"1"_s, 1, false).has_value());
    EXPECT_FALSE(compararMisto(QVariant(), 1, false).has_value());
    EXPECT_TRUE(vorb::dataset_cells::iguais(QVariant(), QVariant()));
    EXPECT_FALSE(vorb::dataset_cells::iguais(QVariant(), QString()));
}
