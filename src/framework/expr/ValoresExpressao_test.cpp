#include "framework/expr/ValoresExpressao.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QDateTime>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"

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
        {QStringLiteral(" a "), " a "},
        {QVariantList{1, QStringLiteral("x"), QVariant()}, "1,x,"},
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
        {1, QStringLiteral("1"), 0},
        {QStringLiteral("55"), 55, 0},
        {bcd("1.50"), 1.5, 0},
        {0.1 + 0.2, bcd("0.3"), 0},
        {QVariant(), 0, 0},
        {QStringLiteral(""), 0, 0},
        {QVariant(), 1, -1},
        {10, QStringLiteral("9"), 1},
        {QStringLiteral("1.234,5"), bcd("1234.5"), 0},
        {QVariant::fromValue(Currency::fromString(u"40.25")), bcd("40.2500"), 0},
        // a number against a text that is no number: as texts
        {8, QStringLiteral("8B"), -1},
        // two texts: as texts, even when they look like numbers
        {QStringLiteral("10"), QStringLiteral("9"), -1},
        {QStringLiteral("AM"), QStringLiteral("AM"), 0},
        {QStringLiteral("am"), QStringLiteral("AM"), 1},
        {QVariant(), QStringLiteral(""), 0},
        // dates against dates, date texts, numbers (day numbers) and empty
        {maio, QStringLiteral("01/01/2023"), 1},
        {maio, QStringLiteral("10/05/2023"), 0},
        {QStringLiteral("02/01/2023"), QStringLiteral("31/12/2022"), 1},
        {maio, 0, 1},
        {QVariant(QDate()), 0, 0},
        {QDate(1899, 12, 30), 0, 0},
        {QDate(1900, 1, 1), 2, 0},
        {QDateTime(maio, QTime(12, 0)), maio, 1},
        {maio, QVariant(), 1},
        // truth values
        {true, QStringLiteral("true"), 0},
        {true, 1, 0},
        {false, QVariant(), 0},
        {false, QStringLiteral("TRUE"), -1},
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
    EXPECT_EQ(ValorLogico(QStringLiteral("")), false);
    EXPECT_EQ(ValorLogico(QStringLiteral("True")), true);
    EXPECT_EQ(ValorLogico(QStringLiteral(" false ")), false);
    EXPECT_EQ(ValorLogico(QStringLiteral("1")), true);
    EXPECT_EQ(ValorLogico(bcd("0.00")), false);
    EXPECT_EQ(ValorLogico(-2), true);
    EXPECT_EQ(ValorLogico(QStringLiteral("sim")), std::nullopt);
    EXPECT_EQ(ValorLogico(QDate(2024, 1, 1)), std::nullopt);

    EXPECT_TRUE(ValorVazio(QVariant()));
    EXPECT_TRUE(ValorVazio(QStringLiteral("   ")));
    EXPECT_TRUE(ValorVazio(QVariant(QDate())));
    EXPECT_TRUE(ValorVazio(QVariantList()));
    EXPECT_FALSE(ValorVazio(0));
    EXPECT_FALSE(ValorVazio(false));
    EXPECT_FALSE(ValorVazio(QDate(1899, 12, 30)));
}

}  // namespace
