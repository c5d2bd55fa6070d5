#include "cfop/catalog/RegrasCatalogo.h"

#include <gtest/gtest.h>

namespace {

TEST(CabeNaMascara, LettersAndDigitsMustFillThePlacesOfTheMask) {
    struct Caso {
        const char* texto;
        const char* mascara;
        bool cabe;
    } casos[] = {
        {"123.456-7", "999.999-9", true},  {"1234567", "999.999-9;0;_", true},
        {"12345", "999.999-9", false},     {"123.456-78", "999.999-9", false},
        {"12A.456-7", "999.999-9", false}, {"AB-1234", "LL-9999", true},
        {"12-1234", "LL-9999", false},     {"A1", "AA", true},
        {"qualquer coisa", "", true},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(
            vorb::catalog::cabeNaMascara(QString::fromLatin1(caso.texto), QString::fromLatin1(caso.mascara)),
            caso.cabe)
            << caso.texto << " " << caso.mascara;
}

}  // namespace
