#include "framework/app/TnPerModulos.h"

#include <gtest/gtest.h>

namespace {

TEST(TnPerModulos, SetsOverlapWhenTheyShareAMember) {
    struct Caso {
        TnPerModulos a;
        TnPerModulos b;
        bool sobrepoe;
    };
    const Caso casos[] = {
        {{4}, {4}, true},        {{4}, {9}, false},
        {{0, 1}, {1, 4}, true},  {{4, 9}, {}, false},
        {{191}, {191, 2}, true}, {{192, -1}, {192, -1}, false},  // out of range: not members
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(caso.a.Sobrepoe(caso.b), caso.sobrepoe);
        EXPECT_EQ(caso.b.Sobrepoe(caso.a), caso.sobrepoe);
        EXPECT_EQ(!(caso.a * caso.b).Vazio(), caso.sobrepoe);
    }
    TnPerModulos modulos{TnPerModulos::ModuloVorb};
    modulos.Incluir(TnPerModulos::ModuloTolm).Excluir(TnPerModulos::ModuloVorb);
    EXPECT_EQ(modulos, TnPerModulos({9}));
    EXPECT_EQ(TnPerModulos({0}) + TnPerModulos({1}), TnPerModulos({0, 1}));
}

}  // namespace
