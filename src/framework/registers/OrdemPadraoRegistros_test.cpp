#include <gtest/gtest.h>

#include "framework/data/DescricaoModulo.h"
#include "framework/db/Esquema.h"

namespace {

// Every module of the program (this test links them all) opens its register in an order that
// an index serves, so that no open sorts the whole table.
TEST(OrdemPadraoRegistros, EveryRegisterHasAnIndexForItsDefaultOrder) {
    const QStringList avisos = DescricoesRegistradas().ordensSemIndice(EsquemaRegistrado());
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
}

}  // namespace
