#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <concepts>
#include <iosfwd>
#include <limits>
#include <optional>

class QVariant;

// Exact money: a 64-bit integer count of ten-thousandths (4 decimals), the platform's
// Currency. Range ±922,337,203,685,477.5807.
//
// - + and - are exact and raise EnError on overflow.
// - * and / round the exact result half away from zero to 4 decimals; / by zero raises EnError
//   (use Nutil::Dividir for the "0 when the divisor is 0" rule).
// - From double: the double's 15-significant-digit decimal form rounded half away from zero to
//   4 decimals, so 0.1 + 0.2 gives exactly 0.3 and 1.00005 gives 1.0001.
// - Mixing with double in arithmetic does not compile; convert explicitly.
class Currency {
  public:
    static constexpr qint64 Scale = 10000;
    static constexpr int Decimals = 4;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(qint64 tenThousandths) {
        Currency result;
        result.raw_ = tenThousandths;
        return result;
    }
    static Currency fromUnits(qint64 units);
    static Currency fromDouble(double value);
    // Reads "1.234,56", "1234,56", "-0,5", "1234.56" (see Nutil::detail::parseDecimal); more than
    // 4 decimals round half away from zero. Raises EnError for anything else.
    static Currency fromString(QStringView text);
    static std::optional<Currency> tryFromString(QStringView text);

    static Currency max() { return fromRaw(std::numeric_limits<qint64>::max()); }
    static Currency min() { return fromRaw(std::numeric_limits<qint64>::min()); }

    constexpr qint64 raw() const { return raw_; }
    double toDouble() const;
    // Canonical text: '.' as the decimal separator, no grouping, no trailing zeros
    // ("1234.56", "-0.5", "10").
    QString toString() const;
    // Brazilian display form with `decimals` places, rounded half away from zero ("1.234,56").
    QString toDisplayString(int decimals = 2) const;
    QVariant toVariant() const;

    // Rounded (half away from zero) or truncated to `decimals` places (0 to 4).
    Currency rounded(int decimals) const;
    Currency truncated(int decimals) const;

    constexpr bool isZero() const { return raw_ == 0; }
    constexpr bool isNegative() const { return raw_ < 0; }
    Currency abs() const;

    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    Currency& operator*=(Currency other) { return *this = *this * other; }
    Currency& operator/=(Currency other) { return *this = *this / other; }

    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);

    template <std::integral T>
    friend Currency operator*(Currency a, T b) {
        return multiplyByInteger(a, static_cast<qint64>(b));
    }
    template <std::integral T>
    friend Currency operator*(T a, Currency b) {
        return multiplyByInteger(b, static_cast<qint64>(a));
    }
    template <std::integral T>
    friend Currency operator/(Currency a, T b) {
        return divideByInteger(a, static_cast<qint64>(b));
    }
    template <std::floating_point T>
    friend Currency operator*(Currency, T) = delete;
    template <std::floating_point T>
    friend Currency operator*(T, Currency) = delete;
    template <std::floating_point T>
    friend Currency operator/(Currency, T) = delete;

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

  private:
    static Currency multiplyByInteger(Currency a, qint64 b);
    static Currency divideByInteger(Currency a, qint64 b);

    qint64 raw_ = 0;
};

std::ostream& operator<<(std::ostream& out, const Currency& value);

Q_DECLARE_METATYPE(Currency)
