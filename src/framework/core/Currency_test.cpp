#include "framework/core/Currency.h"

#include <gtest/gtest.h>

#include <QVariant>
#include <limits>

#include "framework/core/Bcd.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMaxRaw = std::numeric_limits<qint64>::max();
constexpr qint64 kMinRaw = std::numeric_limits<qint64>::min();

struct ParseCase {
    const char* text;
    std::optional<qint64> raw;
};

TEST(Currency, ReadsBrazilianAndPlainTexts) {
    const ParseCase cases[] = {
        {"1.234,56", 12345600},
        {"1234,56", 12345600},
        {"-0,5", -5000},
        {"1234.56", 12345600},
        {",5", 5000},
        {"+7", 70000},
        {"  12  ", 120000},
        {"1.234.567", 12345670000},
        {"1.234.567,8912", 12345678912},
        {"1.234", 12340},  // a single point without a comma is the decimal point
        {"0", 0},
        {"-0", 0},
        {"0,00005", 1},  // beyond 4 decimals: half away from zero
        {"-0,00005", -1},
        {"0,000049999", 0},
        {"922337203685477,5807", kMaxRaw},
        {"-922337203685477,5808", kMinRaw},
        {"922.337.203.685.477,5807", kMaxRaw},
        {"922337203685477,5808", std::nullopt},
        {"1000000000000000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.23,45", std::nullopt},  // thousands groups have three digits
        {"1234.567,89", std::nullopt},
        {"1e5", std::nullopt},
        {"- 5", std::nullopt},
        {"R$ 5,00", std::nullopt},
        {"1 000", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"1..2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = Currency::tryFromString(QString::fromUtf8(c.text));
        ASSERT_EQ(value.has_value(), c.raw.has_value());
        if (c.raw) {
            EXPECT_EQ(value->raw(), *c.raw);
        }
    }
}

TEST(Currency, FromStringRaisesForBadText) {
    try {
        Currency::fromString(u"12,3x");
        FAIL() << "no exception";
    } catch (const EnError& error) {
        EXPECT_EQ(error.message(), u"\"12,3x\" não é um valor monetário válido."_s);
    }
}

TEST(Currency, CanonicalAndDisplayTexts) {
    struct Case {
        qint64 raw;
        const char* canonical;
        const char* display2;
        const char* display4;
    };
    const Case cases[] = {
        {12345600, "1234.56", "1.234,56", "1.234,5600"},
        {-5000, "-0.5", "-0,50", "-0,5000"},
        {100000, "10", "10,00", "10,0000"},
        {1, "0.0001", "0,00", "0,0001"},
        {0, "0", "0,00", "0,0000"},
        {12345, "1.2345", "1,23", "1,2345"},
        {12350, "1.235", "1,24", "1,2350"},  // half away from zero
        {-12350, "-1.235", "-1,24", "-1,2350"},
        {-40, "-0.004", "0,00", "-0,0040"},  // rounds to zero: no minus sign
        {12345678905000, "1234567890.5", "1.234.567.890,50", "1.234.567.890,5000"},
        {kMaxRaw, "922337203685477.5807", "922.337.203.685.477,58", "922.337.203.685.477,5807"},
        {kMinRaw, "-922337203685477.5808", "-922.337.203.685.477,58", "-922.337.203.685.477,5808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const Currency value = Currency::fromRaw(c.raw);
        EXPECT_EQ(value.toString(), QString::fromUtf8(c.canonical));
        EXPECT_EQ(value.toDisplayString(), QString::fromUtf8(c.display2));
        EXPECT_EQ(value.toDisplayString(4), QString::fromUtf8(c.display4));
        // Both texts read back to the same value.
        EXPECT_EQ(Currency::fromString(value.toString()), value);
        EXPECT_EQ(Currency::fromString(value.toDisplayString(4)), value);
    }
}

TEST(Currency, FromDoubleRoundsTheDecimalFormToFourPlaces) {
    struct Case {
        double value;
        qint64 raw;
    };
    const Case cases[] = {
        {0.1 + 0.2, 3000},
        {1.00005, 10001},
        {-1.00005, -10001},
        {2.675, 26750},
        {1.23454999, 12345},
        {0.0, 0},
        {-0.0, 0},
        {99999999999.99995, 1000000000000000},  // its 15 digits round up to 100000000000
        {922337203685477.0, 9223372036854770000},
        {-1234.5678, -12345678},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw);
    }
    EXPECT_THROW(Currency::fromDouble(1e15), EnError);
    EXPECT_THROW(Currency::fromDouble(-1e300), EnError);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()), EnError);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::infinity()), EnError);
}

TEST(Currency, ToDoubleIsTheNearestDouble) {
    EXPECT_EQ(Currency::fromRaw(12345600).toDouble(), 1234.56);
    EXPECT_EQ(Currency::fromRaw(-1).toDouble(), -0.0001);
    EXPECT_EQ(Currency::fromRaw(3000).toDouble(), 0.3);
    EXPECT_EQ(Currency::fromRaw(kMaxRaw).toDouble(), 922337203685477.5807);
}

TEST(Currency, FromUnits) {
    EXPECT_EQ(Currency::fromUnits(15).raw(), 150000);
    EXPECT_EQ(Currency::fromUnits(-922337203685477).raw(), -9223372036854770000);
    EXPECT_THROW(Currency::fromUnits(922337203685478), EnError);
}

TEST(Currency, AdditionAndSubtractionAreExactAndCheckOverflow) {
    const Currency a = Currency::fromString(u"0,1");
    const Currency b = Currency::fromString(u"0,2");
    EXPECT_EQ((a + b).toString(), u"0.3"_s);
    EXPECT_EQ((a - b).toString(), u"-0.1"_s);
    Currency sum;
    for (int i = 0; i < 10; ++i) sum += a;
    EXPECT_EQ(sum, Currency::fromUnits(1));

    EXPECT_THROW(Currency::fromRaw(kMaxRaw) + Currency::fromRaw(1), EnError);
    EXPECT_THROW(Currency::fromRaw(kMinRaw) - Currency::fromRaw(1), EnError);
    EXPECT_THROW(-Currency::fromRaw(kMinRaw), EnError);
    EXPECT_EQ((Currency::fromRaw(kMaxRaw) - Currency::fromRaw(kMaxRaw)).raw(), 0);
    EXPECT_EQ(Currency::fromRaw(kMinRaw + 1).abs().raw(), kMaxRaw);
}

TEST(Currency, MultiplicationRoundsHalfAwayFromZero) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    const Case cases[] = {
        {"1,0001", "1,0001", "1.0002"},  // 1.00020001
        {"0,0001", "0,5", "0.0001"},     // 0.00005: half away from zero
        {"-0,0001", "0,5", "-0.0001"},   {"0,0001", "0,4999", "0"},
        {"333,33", "0,0465", "15.4998"},  // 15.499845
        {"1.000,00", "0,015", "15"},     {"-2", "-3,5", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " * " + c.b);
        const Currency product =
            Currency::fromString(QString::fromUtf8(c.a)) * Currency::fromString(QString::fromUtf8(c.b));
        EXPECT_EQ(product.toString(), QString::fromUtf8(c.product));
    }
    EXPECT_EQ((Currency::fromString(u"2,5") * 3).toString(), u"7.5"_s);
    EXPECT_EQ((4 * Currency::fromString(u"-2,5")).toString(), u"-10"_s);
    EXPECT_THROW(Currency::fromUnits(922337203685) * Currency::fromUnits(10000), EnError);
    EXPECT_THROW(Currency::fromRaw(kMaxRaw) * 2, EnError);
}

TEST(Currency, DivisionRoundsHalfAwayFromZeroAndRefusesZero) {
    const Currency one = Currency::fromUnits(1);
    const Currency three = Currency::fromUnits(3);
    EXPECT_EQ((one / three).toString(), u"0.3333"_s);
    EXPECT_EQ((Currency::fromUnits(2) / three).toString(), u"0.6667"_s);
    EXPECT_EQ((Currency::fromUnits(-2) / three).toString(), u"-0.6667"_s);
    EXPECT_EQ((Currency::fromUnits(2) / -three).toString(), u"-0.6667"_s);
    EXPECT_EQ((Currency::fromString(u"0,0001") / Currency::fromUnits(2)).toString(), u"0.0001"_s);
    EXPECT_EQ((Currency::fromUnits(10) / 4).toString(), u"2.5"_s);
    EXPECT_EQ((Currency::fromString(u"0,0003") / 2).toString(), u"0.0002"_s);
    EXPECT_THROW(one / Currency(), EnError);
    EXPECT_THROW(one / 0, EnError);
    EXPECT_THROW(Currency::fromRaw(kMaxRaw) / Currency::fromString(u"0,5"), EnError);
}

TEST(Currency, RoundedAndTruncated) {
    const Currency value = Currency::fromString(u"-1,2350");
    EXPECT_EQ(value.rounded(2).toString(), u"-1.24"_s);
    EXPECT_EQ(value.truncated(2).toString(), u"-1.23"_s);
    EXPECT_EQ(value.rounded(0).toString(), u"-1"_s);
    EXPECT_EQ(Currency::fromString(u"2,5").rounded(0).toString(), u"3"_s);
    EXPECT_EQ(value.rounded(4), value);
    EXPECT_EQ(value.truncated(7), value);
}

TEST(Currency, ComparesByValue) {
    EXPECT_LT(Currency::fromString(u"-0,0001"), Currency());
    EXPECT_GT(Currency::fromString(u"1.000,00"), Currency::fromString(u"999,9999"));
    EXPECT_EQ(Currency::fromString(u"1,50"), Currency::fromString(u"1.5"));
}

template <typename T>
concept MultipliesWith = requires(Currency c, T factor) {
    c* factor;
};
template <typename T>
concept DividesBy = requires(Currency c, T divisor) {
    c / divisor;
};

TEST(Currency, DoesNotMixWithDoubleSilently) {
    static_assert(MultipliesWith<int> && MultipliesWith<qint64> && DividesBy<int>);
    static_assert(!MultipliesWith<double> && !DividesBy<double> && !MultipliesWith<float>);
    static_assert(!std::is_convertible_v<double, Currency>);
    SUCCEED();
}

TEST(Currency, TravelsInQVariant) {
    const Currency value = Currency::fromString(u"1.234,56");
    const QVariant variant = value.toVariant();
    EXPECT_EQ(variant.value<Currency>(), value);
    EXPECT_EQ(variant.toDouble(), 1234.56);
    EXPECT_EQ(variant.toString(), u"1234.56"_s);
    EXPECT_EQ(variant, QVariant::fromValue(Currency::fromRaw(12345600)));
    EXPECT_NE(variant, QVariant::fromValue(Currency::fromRaw(12345601)));

    EXPECT_EQ(QVariant(u"1.234,56"_s).value<Currency>(), value);
    EXPECT_EQ(QVariant(0.1 + 0.2).value<Currency>().raw(), 3000);
    QVariant bad(u"abc"_s);
    EXPECT_FALSE(bad.convert(QMetaType::fromType<Currency>()));

    QVariant asBcd = variant;
    ASSERT_TRUE(asBcd.convert(QMetaType::fromType<Bcd>()));
    EXPECT_EQ(asBcd.value<Bcd>().toString(), u"1234.5600"_s);
}

}  // namespace
