#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"

namespace {

class LctoFisSaiEsquema : public LctoFisTeste {};

// Services and imports write an exit with only what they know: the database fills what the
// screens would, and keys are per company.
TEST_F(LctoFisSaiEsquema, AnExitWrittenWithItsEssentialsGetsTheScreenDefaults) {
    documento(Livro::Saida, 1, QDate(2026, 3, 10));
    EXPECT_EQ(gravado(QStringLiteral("LCTOFISSAI"),
                      QStringLiteral(
                          "EMITENTENF;CONTRIBUINTE;CANCELADA;FINALIDADEOPERACAO;MODALIDADEFRETE;CDSITUACAO"),
                      QStringLiteral("CODIGOEMPRESA = 1 and CHAVELCTOFISSAI = 1")),
              QVariant(QVariantList{QStringLiteral("P"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0"), 9, 0}));
    EXPECT_EQ(gravado(QStringLiteral("LCTOFISSAI"), QStringLiteral("ACRESCIMOFINANCEIRO"),
                      QStringLiteral("CODIGOEMPRESA = 1 and CHAVELCTOFISSAI = 1"))
                  .toDouble(),
              0.0);
    const Erro repetido = erroDe([] { documento(Livro::Saida, 1, QDate(2026, 3, 11)); });
    EXPECT_FALSE(repetido.mensagem.isEmpty());
}

// An item refers to a registered product and to a nature of its establishment.
TEST_F(LctoFisSaiEsquema, ItemsReferToRegisteredProductsAndNatures) {
    natureza({.cfop = 5102});
    produto(1);
    documento(Livro::Saida, 1, QDate(2026, 3, 10));
    const TRecProduto valido{.CodigoProduto = 1, .CodigoCFOP = 5102, .ValorTotal = 10};
    EXPECT_EQ(erroDe([&] { item(Livro::Saida, 1, 1, valido, QDate(2026, 3, 10)); }).mensagem, QString());
    TRecProduto semProduto = valido;
    semProduto.CodigoProduto = 2;
    EXPECT_FALSE(
        erroDe([&] { item(Livro::Saida, 1, 2, semProduto, QDate(2026, 3, 10)); }).mensagem.isEmpty());
    EXPECT_FALSE(erroDe([&] { item(Livro::Saida, 1, 3, valido, QDate(2026, 3, 10), 2); }).mensagem.isEmpty());
}

}  // namespace
