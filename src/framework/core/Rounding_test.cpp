#include "framework/core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct Case {
    double value;
    int decimals;
    double expected;
};

// The expected doubles are the literals themselves: the result is the double nearest to the
// rounded decimal, so equality is exact.
TEST(Rounding, RoundValorRoundsTheDecimalFormHalfAwayFromZero) {
    const Case cases[] = {
        // binary noise below a tie: the typed decimal decides
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {2.675, 2, 2.68},
        {0.285, 2, 0.29},
        {1.015, 2, 1.02},
        {1.025, 2, 1.03},  // not banker's rounding
        {8.345, 2, 8.35},
        {10.235, 2, 10.24},
        {5.55, 1, 5.6},
        {1.45, 1, 1.5},
        {0.125, 2, 0.13},
        // plain cases
        {1.0049, 2, 1.0},
        {1.00499999999999, 2, 1.0},
        {15.499845, 2, 15.5},
        {333.33 * 4.65 / 100, 2, 15.5},
        {0.1 + 0.2, 2, 0.3},
        {1.1 * 3, 1, 3.3},
        {1.9999999999999998, 2, 2.0},
        {99.995, 2, 100.0},
        {-99.995, 2, -100.0},
        {1.23456, 3, 1.235},
        // ties at 0 decimals
        {0.5, 0, 1.0},
        {-0.5, 0, -1.0},
        {1.5, 0, 2.0},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        // 4 decimals and more
        {1234.5678, 4, 1234.5678},
        {1234.56785, 4, 1234.5679},
        {-1234.56785, 4, -1234.5679},
        {0.0000005, 6, 0.000001},
        {33.333333333333336, 9, 33.333333333},
        // negative places
        {1005.0, -1, 1010.0},
        {1004.9, -1, 1000.0},
        {-1250.0, -2, -1300.0},
        // large values
        {123456789012.345, 2, 123456789012.35},
        {922337203685477.5, 0, 922337203685478.0},
        {1e20, 2, 1e20},
        {1000000000000000.5, 0, 1000000000000001.0},
        {9007199254740993.0, 2, 9007199254740992.0},  // beyond 2^53 a double is already whole
        // zero and below half a unit
        {0.0, 2, 0.0},
        {0.004, 2, 0.0},
        {0.005, 2, 0.01},
        {-0.005, 2, -0.01},
        {1e-300, 2, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(Nutil::RoundValor(c.value, c.decimals), c.expected);
    }
}

TEST(Rounding, RoundValorDefaultsToTwoPlacesAndGivesNoNegativeZero) {
    EXPECT_EQ(Nutil::RoundValor(2.675), 2.68);
    EXPECT_FALSE(std::signbit(Nutil::RoundValor(-0.004, 2)));
    EXPECT_FALSE(std::signbit(Nutil::RoundValor(-0.0, 2)));
    EXPECT_TRUE(std::isnan(Nutil::RoundValor(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(Nutil::RoundValor(-std::numeric_limits<double>::infinity(), 2),
              -std::numeric_limits<double>::infinity());
}

TEST(Rounding, RoundingAfterEachAdditionKeepsCents) {
    double total = 0;
    for (int i = 0; i < 1000; ++i) total = Nutil::RoundValor(total + 0.1, 2);
    EXPECT_EQ(total, 100.0);
    double unrounded = 0;
    for (int i = 0; i < 10; ++i) unrounded += 0.1;
    EXPECT_NE(unrounded, 1.0);
    EXPECT_EQ(Nutil::RoundValor(unrounded, 2), 1.0);
}

TEST(Rounding, TruncateValorCutsTheDecimalFormTowardZero) {
    const Case cases[] = {
        {2.679, 2, 2.67},       {-2.679, 2, -2.67}, {0.29, 2, 0.29},  // 0.28999999999999998 in binary
        {4.35, 2, 4.35},        {1.13, 2, 1.13},    {19.99 * 3, 2, 59.97},     {1.9999999999999998, 2, 2.0},
        {1234.5678, 0, 1234.0}, {-0.001, 2, 0.0},   {0.0465 * 0.1, 4, 0.0046}, {15.999, -1, 10.0},
        {1e20, 2, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_EQ(Nutil::TruncateValor(c.value, c.decimals), c.expected);
    }
    EXPECT_FALSE(std::signbit(Nutil::TruncateValor(-0.001, 2)));
}

TEST(Rounding, RoundValorBcd) {
    EXPECT_EQ(Nutil::RoundValorBcd(Currency::fromString(u"1,2345")).toString(), u"1.23"_s);
    EXPECT_EQ(Nutil::RoundValorBcd(Currency::fromString(u"1,235")).toString(), u"1.24"_s);
    EXPECT_EQ(Nutil::RoundValorBcd(Currency::fromString(u"-1,235")).toString(), u"-1.24"_s);
    EXPECT_EQ(Nutil::RoundValorBcd(Currency::fromString(u"-1,2351"), 4).toString(), u"-1.2351"_s);
    EXPECT_EQ(Nutil::RoundValorBcd(Currency::fromString(u"0,5"), 0).toString(), u"1"_s);
    EXPECT_EQ(Nutil::RoundValorBcd(Bcd::fromString(u"1.005")).toString(), u"1.01"_s);
    EXPECT_EQ(Nutil::RoundValorBcd(Bcd::fromString(u"-1.005"), 2).toString(), u"-1.01"_s);
    EXPECT_EQ(Nutil::RoundValorBcd(Bcd::fromString(u"7"), 2).toString(), u"7.00"_s);
    // A double goes through currency's 4 places first, as currency arithmetic holds it.
    EXPECT_EQ(Nutil::RoundValorBcd(1.00495, 2), 1.01);
    EXPECT_EQ(Nutil::RoundValor(1.00495, 2), 1.0);
    EXPECT_EQ(Nutil::RoundValorBcd(2.675), 2.68);
    EXPECT_EQ(Nutil::RoundValorBcd(-2.675), -2.68);
}

TEST(Rounding, DividirGivesZeroForAZeroDivisor) {
    EXPECT_EQ(Nutil::Dividir(1.0, 0.0), 0.0);
    EXPECT_EQ(Nutil::Dividir(-5, 0), 0.0);
    EXPECT_EQ(Nutil::Dividir(0.0, 0.0), 0.0);
    EXPECT_EQ(Nutil::Dividir(1, 4), 0.25);
    EXPECT_EQ(Nutil::Dividir(100.0 * 4.65, 100), 4.65);
    EXPECT_EQ(Nutil::Dividir(Currency::fromUnits(1), Currency()), Currency());
    EXPECT_EQ(Nutil::Dividir(Currency::fromUnits(2), Currency::fromUnits(3)).toString(), u"0.6667"_s);
    EXPECT_EQ(Nutil::Dividir(Bcd::fromString(u"1"), Bcd()), Bcd());
    EXPECT_EQ(Nutil::Dividir(Bcd::fromString(u"1"), Bcd::fromString(u"4")), Bcd::fromString(u"0.25"));
}

}  // namespace
