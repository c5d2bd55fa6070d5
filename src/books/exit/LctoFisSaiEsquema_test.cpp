#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class LctoFisSaiEsquema : public LctoFisTeste {};

// Services and imports write an exit with only what they know: the database fills what the
// screens would, and keys are per company.
TEST_F(LctoFisSaiEsquema, AnExitWrittenWithItsEssentialsGetsTheScreenDefaults) {
    documento(Livro::Saida, 1, QDate(2026, 3, 10));
    EXPECT_EQ(gravado(u"LCTOFISSAI"_s,
                      u"EMITENTENF;CONTRIBUINTE;CANCELADA;FINALIDADEOPERACAO;MODALIDADEFRETE;CDSITUACAO"_s,
                      u"CODIGOEMPRESA = 1 and CHAVELCTOFISSAI = 1"_s),
              QVariant(QVariantList{u"P"_s, u"0"_s, u"0"_s, u"0"_s, 9, 0}));
    EXPECT_EQ(
        gravado(u"LCTOFISSAI"_s, u"ACRESCIMOFINANCEIRO"_s, u"CODIGOEMPRESA = 1 and CHAVELCTOFISSAI = 1"_s)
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
