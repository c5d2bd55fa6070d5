#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"

namespace {

class LctoFisEntEsquema : public LctoFisTeste {};

TEST_F(LctoFisEntEsquema, AnEntryWrittenWithItsEssentialsGetsTheScreenDefaults) {
    natureza({.cfop = 1102});
    produto(1);
    documento(Livro::Entrada, 1, QDate(2026, 3, 10));
    item(Livro::Entrada, 1, 1, {.CodigoProduto = 1, .CodigoCFOP = 1102, .ValorTotal = 10},
         QDate(2026, 3, 10));
    EXPECT_EQ(gravado(QStringLiteral("LCTOFISENT"),
                      QStringLiteral("EMITENTENF;CANCELADA;CONCILIADA;MODALIDADEFRETE"),
                      QStringLiteral("CODIGOEMPRESA = 1 and CHAVELCTOFISENT = 1")),
              QVariant(QVariantList{QStringLiteral("T"), QStringLiteral("0"), QStringLiteral("0"), 9}));
    EXPECT_EQ(gravado(QStringLiteral("LCTOFISENTPRODUTO"), QStringLiteral("INDMOV;INDNATFRT;TIPOESTOQUE"),
                      QStringLiteral("CODIGOEMPRESA = 1 and CHAVELCTOFISENT = 1 and SEQ = 1")),
              QVariant(QVariantList{QStringLiteral("0"), 9, 1}));
    // A document goes only after its items.
    EXPECT_FALSE(erroDe([] {
                     nDMConexao().ExecuteCommand(QStringLiteral("delete from LCTOFISENT"));
                 }).mensagem.isEmpty());
}

}  // namespace
