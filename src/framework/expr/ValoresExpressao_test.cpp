#include "framework/expr/ValoresExpressao.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDateTime>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"

using namespace Qt::StringLiterals;

namespace {

using Nfieldexpressions_u::CompararValores;
using Nfieldexpressions_u::TextoArgumento;
using Nfieldexpressions_u::TextoDoValor;
using Nfieldexpressions_u::ValorLogico;
using Nfieldexpressions_u::ValorVazio;

QVariant bcd(const char* texto) {
    return QVariant::fromValue(Bcd::fromString(QString::fromLatin1(texto)));
}

TEST(ValoresExpressao, ArgumentTextsAreWhatTheFunctionsParse) {
    const struct {
        QVariant valor;
        const char* texto;
    } casos[] = {
        {QVariant(), ""},
        {QVariant(QString()), ""},
        {42, "42"},
        {qlonglong(12345678901), "12345678901"},
        {1234.5, "1234,5"},
        {7.0, "7"},
        {0.1 + 0.2, "0,3"},
        {QVariant::fromValue(Currency::fromString(u"12.5")), "12,5"},
        {bcd("12.50"), "12,5"},
        {bcd("100.00"), "100"},  // keys held as decimals still read as integers
        {bcd("-0.0001"), "-0,0001"},
        {QDate(2024, 1, 31), "31/01/2024"},
        {QDate(), ""},
        {QDateTime(QDate(2024, 1, 31), QTime(0, 0)), "31/01/2024"},
        {QDateTime(QDate(2024, 1, 31), QTime(13, 5, 9)), "31/01/2024 13:05:09"},
        {true, "true"},
        {false, "false"},
        {u" a "_s, " a "},
        {QVariantList{1, u"x"_s, QVariant()}, "1,x,"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoArgumento(caso.valor), QString::fromUtf8(caso.texto)) << caso.texto;
    EXPECT_FALSE(TextoDoValor(QVariantList{1}).has_value());
}

TEST(ValoresExpressao, ComparisonFollowsTheKindsOfBothSides) {
    const QDate maio(2023, 5, 10);
    const struct {
        QVariant a;
        QVariant b;
        int ordem;
    } casos[] = {
        // numbers, exactly, against numbers, numeric texts and empty
        {1, u"1"_s, 0},
        {u"55"_s, 55, 0},
        {bcd("1.50"), 1.5, 0},
        {0.1 + 0.2, bcd("0.3"), 0},
        {QVariant(), 0, 0},
        {u""_s, 0, 0},
        {QVariant(), 1, -1},
        {10, u"9"_s, 1},
        {u"1.234,5"_s, bcd("1234.5"), 0},
        {QVariant::fromValue(Currency::fromString(u"40.25")), bcd("40.2500"), 0},
        // a number against a text that is no number: as texts
        {8, u"8B"_s, -1},
        // two texts: as texts, even when they look like numbers
        {u"10"_s, u"9"_s, -1},
        {u"AM"_s, u"AM"_s, 0},
        {u"am"_s, u"AM"_s, 1},
        {QVariant(), u""_s, 0},
        // dates against dates, date texts, numbers (day numbers) and empty
        {maio, u"01/01/2023"_s, 1},
        {maio, u"10/05/2023"_s, 0},
        {u"02/01/2023"_s, u"31/12/2022"_s, 1},
        {maio, 0, 1},
        {QVariant(QDate()), 0, 0},
        {QDate(1899, 12, 30), 0, 0},
        {QDate(1900, 1, 1), 2, 0},
        {QDateTime(maio, QTime(12, 0)), maio, 1},
        {maio, QVariant(), 1},
        // truth values
        {true, u"true"_s, 0},
        {true, 1, 0},
        {false, QVariant(), 0},
        {false, u"TRUE"_s, -1},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(CompararValores(caso.a, caso.b), caso.ordem)
            << TextoArgumento(caso.a).toStdString() << " x " << TextoArgumento(caso.b).toStdString();
        EXPECT_EQ(CompararValores(caso.b, caso.a), -caso.ordem)
            << TextoArgumento(caso.b).toStdString() << " x " << TextoArgumento(caso.a).toStdString();
    }
}

TEST(ValoresExpressao, TruthAndEmptiness) {
    EXPECT_EQ(ValorLogico(QVariant()), false);
    EXPECT_EQ(ValorLogico(u""_s), false);
    EXPECT_EQ(ValorLogico(u"True"_s), true);
    EXPECT_EQ(ValorLogico(u" false "_s), false);
    EXPECT_EQ(ValorLogico(u"1"_s), true);
    EXPECT_EQ(ValorLogico(bcd("0.00")), false);
    EXPECT_EQ(ValorLogico(-2), true);
    EXPECT_EQ(ValorLogico(u"sim"_s), std::nullopt);
    EXPECT_EQ(ValorLogico(QDate(2024, 1, 1)), std::nullopt);

    EXPECT_TRUE(ValorVazio(QVariant()));
    EXPECT_TRUE(ValorVazio(u"   "_s));
    EXPECT_TRUE(ValorVazio(QVariant(QDate())));
    EXPECT_TRUE(ValorVazio(QVariantList()));
    EXPECT_FALSE(ValorVazio(0));
    EXPECT_FALSE(ValorVazio(false));
    EXPECT_FALSE(ValorVazio(QDate(1899, 12, 30)));
}

}  // namespace
