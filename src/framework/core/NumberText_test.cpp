#include "framework/core/NumberText.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>
#include <limits>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

TEST(NumberText, LimparStrToIntegerKeepsTheDigits) {
    EXPECT_EQ(Nutil::LimparStrToInteger(u"12.345.678/0001-90"_s), u"12345678000190"_s);
    EXPECT_EQ(Nutil::LimparStrToInteger(u"0042"_s), u"0042"_s);
    EXPECT_EQ(Nutil::LimparStrToInteger(u"ISENTO"_s), QString());
    EXPECT_EQ(Nutil::LimparStrToInteger(u"ISENTO"_s, u"0"_s), u"0"_s);
    EXPECT_EQ(Nutil::LimparStrToInteger(QString(), u"0"_s), u"0"_s);
    EXPECT_EQ(Nutil::LimparStrToInteger(u"١٢3"_s), u"3"_s);  // ASCII digits only
}

TEST(NumberText, FloatTexts) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.234,56", 1234.56},   {"1234,56", 1234.56},     {"-0,5", -0.5},          {",5", 0.5},
        {"1234.56", 1234.56},    {"1.234.567", 1234567.0}, {"1.234", 1.234},        {" 7 ", 7.0},
        {"+3,25", 3.25},         {"1,5E3", 1500.0},        {"2e-4", 0.0002},        {"0,1", 0.1},
        {"", std::nullopt},      {"abc", std::nullopt},    {"1,2,3", std::nullopt}, {"12a", std::nullopt},
        {"1e999", std::nullopt}, {"--1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        double value = -1;
        EXPECT_EQ(Nutil::TryStrToFloat(text, value), c.value.has_value());
        EXPECT_EQ(Nutil::nStrToFloatDef(text), c.value.value_or(0.0));
        EXPECT_EQ(Nutil::nStrToFloatDef(text, -9), c.value.value_or(-9.0));
        if (c.value) {
            EXPECT_EQ(value, *c.value);
            EXPECT_EQ(Nutil::StrToFloat(text), *c.value);
        } else {
            EXPECT_THROW(Nutil::StrToFloat(text), EnError);
        }
    }
}

TEST(NumberText, IntegerTexts) {
    struct Case {
        const char* text;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {" 3 ", 3},
        {"+0042", 42},
        {"2147483647", 2147483647},
        {"2147483648", 2147483648LL},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"1.000", std::nullopt},
        {"1,5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        qint64 wide = 0;
        EXPECT_EQ(Nutil::TryStrToInt64(text, wide), c.value.has_value());
        EXPECT_EQ(Nutil::StrToInt64Def(text, -1), c.value.value_or(-1));
        const bool fitsInt = c.value && *c.value >= std::numeric_limits<int>::min() &&
                             *c.value <= std::numeric_limits<int>::max();
        EXPECT_EQ(Nutil::StrToIntDef(text), fitsInt ? static_cast<int>(*c.value) : 0);
        if (fitsInt) {
            EXPECT_EQ(Nutil::StrToInt(text), static_cast<int>(*c.value));
        } else {
            EXPECT_THROW(Nutil::StrToInt(text), EnError);
        }
    }
}

TEST(NumberText, VarToIntDefAndVarToFloatDef) {
    EXPECT_EQ(Nutil::VarToIntDef(QVariant()), 0);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(), 5), 5);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(42)), 42);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(qint64(1) << 40), -1), -1);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(12.5)), 13);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(-12.5)), -13);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(4.0)), 4);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(true)), 1);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(u"17"_s)), 17);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(u"12,5"_s)), 13);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(u"abc"_s), 3), 3);
    EXPECT_EQ(Nutil::VarToIntDef(QVariant(QDate(2024, 1, 1)), 3), 3);
    EXPECT_EQ(Nutil::VarToIntDef(Currency::fromString(u"2,5").toVariant()), 3);
    EXPECT_EQ(Nutil::VarToIntDef(Bcd::fromString(u"-7.49").toVariant()), -7);
    EXPECT_EQ(Nutil::VarToIntDef(Bcd::fromString(u"99999999999").toVariant(), -1), -1);

    EXPECT_EQ(Nutil::VarToFloatDef(QVariant()), 0.0);
    EXPECT_EQ(Nutil::VarToFloatDef(QVariant(), 1.5), 1.5);
    EXPECT_EQ(Nutil::VarToFloatDef(QVariant(3)), 3.0);
    EXPECT_EQ(Nutil::VarToFloatDef(QVariant(u"1.234,5"_s)), 1234.5);
    EXPECT_EQ(Nutil::VarToFloatDef(QVariant(u"x"_s), 2.0), 2.0);
    EXPECT_EQ(Nutil::VarToFloatDef(Bcd::fromString(u"0.1").toVariant()), 0.1);
    EXPECT_EQ(Nutil::VarToFloatDef(QVariant(QDate(2024, 1, 1)), 2.0), 2.0);
}

TEST(NumberText, FloatToStr) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1234.5, "1234,5"},
        {0.1 + 0.2, "0,3"},
        {-3.0, "-3"},
        {0.0, "0"},
        {533.0, "533"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {1.0 / 3.0, "0,333333333333333"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Nutil::FloatToStr(c.value), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(Nutil::nStrToFloatDef(Nutil::FloatToStr(1234.5)), 1234.5);
}

TEST(NumberText, FormatFloatMasks) {
    struct Case {
        const char* mask;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0.0, "0,00"},
        {"#,##0.00", -1234.565, "-1.234,57"},
        {"#,##0.00", 2.675, "2,68"},
        {"#,##0.00", -0.004, "0,00"},
        {"###,##0.00", 999999.995, "1.000.000,00"},
        {"0000", 7.0, "0007"},
        {"0000", 12345.0, "12345"},
        {"000", 1.4, "001"},
        {"0.00", 3.14159, "3,14"},
        {"0.00", 0.125, "0,13"},
        {"#0.00", 5.0, "5,00"},
        {"#,##0.00000", 12.3456789, "12,34568"},
        {"R$ #,##0.00", 1234.5, "R$ 1.234,50"},
        {"R$ #,##0.00", -1234.5, "-R$ 1.234,50"},
        {"0.##", 1.5, "1,5"},
        {"0.##", 1.0, "1"},
        {"#.00", 0.5, ",50"},
        {"0 'un'", 3.0, "3 un"},
        {"#,##0.00;(#,##0.00)", -5.0, "(5,00)"},
        {"#,##0.00;(#,##0.00);zero", 0.0, "zero"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
        EXPECT_EQ(Nutil::FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(Nutil::FormatFloat(u"#,##0.00"_s, Currency::fromString(u"1234,565")), u"1.234,57"_s);
    EXPECT_EQ(Nutil::FormatFloat(u"#,##0.00"_s, Bcd::fromString(u"-0.005")), u"-0,01"_s);
}

TEST(NumberText, PaddingAndSplitting) {
    EXPECT_EQ(Nutil::PreencherEsquerda(u"123"_s, 6), u"   123"_s);
    EXPECT_EQ(Nutil::PreencherEsquerda(u"123"_s, 6, QLatin1Char('0')), u"000123"_s);
    EXPECT_EQ(Nutil::PreencherEsquerda(u"1234567"_s, 6), u"1234567"_s);
    EXPECT_EQ(Nutil::PreencherDireita(u"5102"_s, 7, QLatin1Char('0')), u"5102000"_s);
    EXPECT_EQ(Nutil::StrToStrArray(u"a;;b"_s), (QStringList{"a", "", "b"}));
    EXPECT_EQ(Nutil::StrToStrArray(QString()), QStringList());
    EXPECT_EQ(Nutil::StrToStrArray(u"a|b"_s, u"|"_s), (QStringList{"a", "b"}));
}

}  // namespace
