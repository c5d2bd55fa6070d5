#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class LctoFisEntEsquema : public LctoFisTeste {};

TEST_F(LctoFisEntEsquema, AnEntryWrittenWithItsEssentialsGetsTheScreenDefaults) {
    natureza({.cfop = 1102});
    produto(1);
    documento(Livro::Entrada, 1, QDate(2026, 3, 10));
    item(Livro::Entrada, 1, 1, {.CodigoProduto = 1, .CodigoCFOP = 1102, .ValorTotal = 10},
         QDate(2026, 3, 10));
    EXPECT_EQ(gravado(u"LCTOFISENT"_s, u"EMITENTENF;CANCELADA;CONCILIADA;MODALIDADEFRETE"_s,
                      u"CODIGOEMPRESA = 1 and CHAVELCTOFISENT = 1"_s),
              QVariant(QVariantList{u"T"_s, u"0"_s, u"0"_s, 9}));
    EXPECT_EQ(gravado(u"LCTOFISENTPRODUTO"_s, u"INDMOV;INDNATFRT;TIPOESTOQUE"_s,
                      u"CODIGOEMPRESA = 1 and CHAVELCTOFISENT = 1 and SEQ = 1"_s),
              QVariant(QVariantList{u"0"_s, 9, 1}));
    // A document goes only after its items.
    EXPECT_FALSE(erroDe([] { nDMConexao().ExecuteCommand(u"delete from LCTOFISENT"_s); }).mensagem.isEmpty());
}

}  // namespace
