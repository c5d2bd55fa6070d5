#include "framework/core/Bcd.h"

#include <gtest/gtest.h>

#include <QVariant>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

Bcd bcd(const char* text) {
    return Bcd::fromString(QString::fromUtf8(text));
}

TEST(Bcd, ReadsTextsWithTheScaleWritten) {
    struct Case {
        const char* text;
        const char* canonical;  // nullptr: not a decimal
        int scale;
    };
    const Case cases[] = {
        {"1234.50", "1234.50", 2},
        {"1.234,5", "1234.5", 1},
        {"-0,0001", "-0.0001", 4},
        {"12", "12", 0},
        {"0,00", "0.00", 2},
        {"-0", "0", 0},
        {" 7,25 ", "7.25", 2},
        {"1.234.567,891", "1234567.891", 3},
        {"0.1234567890123456789", "0.123456789012345679", 18},  // 19 decimals round to 18
        {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999", 0},
        {"-9999999999999999999.999999999999999999", "-9999999999999999999.999999999999999999", 18},
        {"999999999999999999999999999999999999999", nullptr, 0},   // 39 digits
        {"99999999999999999999999999999999999999.5", nullptr, 0},  // rounding to 18 places keeps 39 digits
        {"", nullptr, 0},
        {"1,2,3", nullptr, 0},
        {"1e3", nullptr, 0},
        {"abc", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = Bcd::tryFromString(QString::fromUtf8(c.text));
        ASSERT_EQ(value.has_value(), c.canonical != nullptr);
        if (!value) continue;
        EXPECT_EQ(value->toString(), QString::fromUtf8(c.canonical));
        EXPECT_EQ(value->scale(), c.scale);
        EXPECT_EQ(Bcd::fromString(value->toString()).toString(), value->toString());  // round trip
    }
    EXPECT_THROW(bcd("1,2,3"), EnError);
}

TEST(Bcd, DisplayForm) {
    EXPECT_EQ(bcd("1234567.891").toDisplayString(), u"1.234.567,891"_s);
    EXPECT_EQ(bcd("1234567.895").toDisplayString(2), u"1.234.567,90"_s);
    EXPECT_EQ(bcd("-0.004").toDisplayString(2), u"0,00"_s);
    EXPECT_EQ(bcd("-1234").toDisplayString(2), u"-1.234,00"_s);
    EXPECT_EQ(Bcd::fromString(bcd("1234567.891").toDisplayString()), bcd("1234567.891"));
}

TEST(Bcd, EqualityAndOrderAreByValue) {
    EXPECT_EQ(bcd("1.5"), bcd("1.50"));
    EXPECT_EQ(bcd("0.000"), Bcd());
    EXPECT_LT(bcd("-1"), bcd("0.5"));
    EXPECT_LT(bcd("-1.01"), bcd("-1.001"));
    EXPECT_GT(bcd("99999999999999999999999999999999999999"), bcd("9999999999999999999.999999999999999999"));
    EXPECT_LT(bcd("0.000000000000000001"), bcd("0.00000000000000001"));
}

TEST(Bcd, AdditionIsExactAtTheLargerScale) {
    EXPECT_EQ((bcd("0.1") + bcd("0.25")).toString(), u"0.35"_s);
    EXPECT_EQ((bcd("10") - bcd("0.001")).toString(), u"9.999"_s);
    EXPECT_EQ((bcd("-5.5") + bcd("5.50")).toString(), u"0.00"_s);
    Bcd sum;
    for (int i = 0; i < 10; ++i) sum += bcd("0.1");
    EXPECT_EQ(sum, bcd("1"));
    EXPECT_THROW(bcd("99999999999999999999999999999999999999") + bcd("1"), EnError);
    // 20 integer digits and 18 decimals fill the 38 digits; 21 do not fit.
    EXPECT_EQ((bcd("99999999999999999999") + bcd("0.000000000000000001")).toString(),
              u"99999999999999999999.000000000000000001"_s);
    EXPECT_THROW(bcd("999999999999999999999") + bcd("0.000000000000000001"), EnError);
}

TEST(Bcd, MultiplicationKeepsUpToEighteenDecimals) {
    EXPECT_EQ((bcd("1.5") * bcd("1.5")).toString(), u"2.25"_s);
    EXPECT_EQ((bcd("-0.1") * bcd("0.3")).toString(), u"-0.03"_s);
    EXPECT_EQ((bcd("0.000000000000000001") * bcd("0.5")).toString(), u"0.000000000000000001"_s);
    EXPECT_EQ((bcd("-0.000000000000000001") * bcd("0.4")).toString(), u"0.000000000000000000"_s);
    EXPECT_EQ((bcd("99999999999999999999") * bcd("99999999999999999")).toString(),
              u"9999999999999999899900000000000000001"_s);
    EXPECT_EQ((bcd("123456789.123456789") * bcd("987654321.987654321")).toString(),
              u"121932631356500531.347203169112635269"_s);
    EXPECT_THROW(bcd("10000000000000000000") * bcd("10000000000000000000"), EnError);
}

TEST(Bcd, Division) {
    EXPECT_EQ((bcd("1") / bcd("3")).toString(), u"0.333333333333333333"_s);
    EXPECT_EQ((bcd("2") / bcd("3")).toString(), u"0.666666666666666667"_s);
    EXPECT_EQ((bcd("-2") / bcd("3")).toString(), u"-0.666666666666666667"_s);
    EXPECT_EQ(bcd("10").divided(bcd("3"), 2).toString(), u"3.33"_s);
    EXPECT_EQ(bcd("-10").divided(bcd("3"), 2).toString(), u"-3.33"_s);
    EXPECT_EQ(bcd("1").divided(bcd("8"), 2).toString(), u"0.13"_s);
    EXPECT_EQ(bcd("-1").divided(bcd("8"), 2).toString(), u"-0.13"_s);
    EXPECT_EQ(bcd("1").divided(bcd("0.001"), 0).toString(), u"1000"_s);
    // The integer part takes the room it needs; decimals get the rest of the 38 digits.
    EXPECT_EQ((bcd("1000000000000000000000000000000") / bcd("3")).toString(),
              u"333333333333333333333333333333.3333333"_s);
    EXPECT_THROW(bcd("10000000000000000000000000000000000000") / bcd("0.001"), EnError);
    EXPECT_THROW(bcd("1") / Bcd(), EnError);
    EXPECT_THROW(bcd("1").divided(bcd("3"), 19), EnError);
}

TEST(Bcd, RescaleRoundsHalfAwayFromZero) {
    struct Case {
        const char* value;
        int scale;
        const char* rescaled;
        const char* truncated;
    };
    const Case cases[] = {
        {"1.005", 2, "1.01", "1.00"},    {"-1.005", 2, "-1.01", "-1.00"},  {"2.5", 0, "3", "2"},
        {"-2.5", 0, "-3", "-2"},         {"2.4999", 0, "2", "2"},          {"2.5", 4, "2.5000", "2.5"},
        {"0.994999", 2, "0.99", "0.99"}, {"99.995", 2, "100.00", "99.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(bcd(c.value).rescaled(c.scale).toString(), QString::fromUtf8(c.rescaled));
        EXPECT_EQ(bcd(c.value).truncated(c.scale).toString(), QString::fromUtf8(c.truncated));
    }
    EXPECT_THROW(bcd("1").rescaled(19), EnError);
    EXPECT_THROW(bcd("1").rescaled(-1), EnError);
    EXPECT_THROW(bcd("99999999999999999999999999999999999999").rescaled(1), EnError);
    EXPECT_EQ(bcd("12.3400").normalized().toString(), u"12.34"_s);
    EXPECT_EQ(bcd("0.000").normalized().toString(), u"0"_s);
}

TEST(Bcd, FitsPrecision) {
    EXPECT_TRUE(bcd("12345.67").fitsPrecision(7, 2));
    EXPECT_FALSE(bcd("12345.67").fitsPrecision(6, 2));
    EXPECT_TRUE(bcd("12345.6").fitsPrecision(7, 2));
    EXPECT_FALSE(bcd("999.995").fitsPrecision(5, 2));  // becomes 1000.00
    EXPECT_TRUE(bcd("999.995").fitsPrecision(6, 2));
    EXPECT_TRUE(bcd("999.994").fitsPrecision(5, 2));
    EXPECT_TRUE(bcd("-0.001").fitsPrecision(1, 0));
    EXPECT_TRUE(Bcd().fitsPrecision(18, 2));
    EXPECT_TRUE(bcd("9999999999999999.99").fitsPrecision(18, 2));
    EXPECT_FALSE(bcd("99999999999999999.99").fitsPrecision(18, 2));
    EXPECT_FALSE(bcd("1").fitsPrecision(2, 3));
}

TEST(Bcd, DoubleConversions) {
    EXPECT_EQ(bcd("0.1").toDouble(), 0.1);
    EXPECT_EQ(bcd("-1234.56").toDouble(), -1234.56);
    EXPECT_EQ(bcd("99999999999999999999999999999999999999").toDouble(), 1e38);
    EXPECT_EQ(Bcd::fromDouble(0.1 + 0.2).toString(), u"0.3"_s);
    EXPECT_EQ(Bcd::fromDouble(2.675, 2).toString(), u"2.68"_s);
    EXPECT_EQ(Bcd::fromDouble(-2.675, 2).toString(), u"-2.68"_s);
    EXPECT_EQ(Bcd::fromDouble(1e-20).toString(), u"0.000000000000000000"_s);
    EXPECT_EQ(Bcd::fromDouble(1e20).toString(), u"100000000000000000000"_s);
    EXPECT_THROW(Bcd::fromDouble(std::numeric_limits<double>::infinity()), EnError);
}

TEST(Bcd, CurrencyConversions) {
    EXPECT_EQ(Bcd::fromCurrency(Currency::fromRaw(12345)).toString(), u"1.2345"_s);
    EXPECT_EQ(bcd("1.00005").toCurrency().raw(), 10001);
    EXPECT_EQ(bcd("-1.00005").toCurrency().raw(), -10001);
    EXPECT_EQ(bcd("922337203685477.5807").toCurrency(),
              Currency::fromRaw(std::numeric_limits<qint64>::max()));
    EXPECT_THROW(bcd("922337203685477.5808").toCurrency(), EnError);
}

TEST(Bcd, TravelsInQVariant) {
    const QVariant variant = bcd("1234.50").toVariant();
    EXPECT_EQ(variant.toString(), u"1234.50"_s);
    EXPECT_EQ(variant.toDouble(), 1234.5);
    EXPECT_EQ(variant.value<Bcd>(), bcd("1234.5"));
    EXPECT_EQ(variant, QVariant::fromValue(bcd("1234.5")));  // equal by value

    EXPECT_EQ(QVariant(u"7,125"_s).value<Bcd>().toString(), u"7.125"_s);
    QVariant bad(u"7,1,2"_s);
    EXPECT_FALSE(bad.convert(QMetaType::fromType<Bcd>()));
    QVariant asCurrency = variant;
    ASSERT_TRUE(asCurrency.convert(QMetaType::fromType<Currency>()));
    EXPECT_EQ(asCurrency.value<Currency>().raw(), 12345000);
}

}  // namespace
