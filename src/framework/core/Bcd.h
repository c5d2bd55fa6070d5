#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <iosfwd>
#include <optional>

#include "framework/core/Currency.h"

class QVariant;

// Exact decimal for NUMERIC(p,s) / FMTBCD values: a signed mantissa of up to 38 digits and a
// scale of 0 to 18 decimals. value = mantissa × 10^-scale.
//
// - Equality and order are by value (1.5 == 1.50); the scale is kept for display and storage.
// - + and - are exact at the larger scale of the two; * is exact up to 18 decimals and rounds
//   half away from zero beyond that; / gives 18 decimals (fewer only when the integer part
//   needs the room), rounded half away from zero; divided() takes the scale explicitly.
// - A result that needs more than 38 digits raises EnError; so does a division by zero
//   (Nutil::Dividir gives 0 instead).
// - From double: the 15-significant-digit decimal form (see Currency), rounded half away from
//   zero when a scale is given.
class Bcd {
  public:
    __extension__ typedef __int128 Mantissa;
    static constexpr int MaxScale = 18;
    static constexpr int MaxDigits = 38;

    Bcd() = default;

    // Raises EnError when the scale is outside 0..18 or the mantissa has more than 38 digits.
    static Bcd fromMantissa(Mantissa mantissa, int scale);
    static Bcd fromInt(qint64 value);
    static Bcd fromDouble(double value);
    static Bcd fromDouble(double value, int scale);
    static Bcd fromCurrency(Currency value);
    // Reads the same texts as Currency ('.' or ',' as the decimal separator); the scale is the
    // number of decimals written (more than 18 round half away from zero). Raises EnError for
    // anything else.
    static Bcd fromString(QStringView text);
    static std::optional<Bcd> tryFromString(QStringView text);

    Mantissa mantissa() const { return mantissa_; }
    int scale() const { return scale_; }
    // Number of digits of the mantissa (0 for zero).
    int precision() const;

    // The value at exactly `scale` decimals: rounded half away from zero when the scale drops,
    // padded when it grows.
    Bcd rescaled(int scale) const;
    // Truncated toward zero to at most `scale` decimals.
    Bcd truncated(int scale) const;
    // Trailing zeros of the fraction removed.
    Bcd normalized() const;
    // Whether a NUMERIC(precision, scale) column holds the value once rounded to `scale`.
    bool fitsPrecision(int precision, int scale) const;

    double toDouble() const;
    // Rounded half away from zero to 4 decimals; raises EnError outside Currency's range.
    Currency toCurrency() const;
    // Canonical text with every decimal of the scale: "1234.50", "-0.0001", "12".
    QString toString() const;
    // Brazilian display form ("1.234,50"), with the value's own scale or with `decimals`.
    QString toDisplayString() const;
    QString toDisplayString(int decimals) const;
    QVariant toVariant() const;

    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return mantissa_ < 0; }
    int signum() const { return mantissa_ < 0 ? -1 : (mantissa_ > 0 ? 1 : 0); }
    Bcd abs() const { return mantissa_ < 0 ? -*this : *this; }

    Bcd operator-() const;
    Bcd& operator+=(const Bcd& other) { return *this = *this + other; }
    Bcd& operator-=(const Bcd& other) { return *this = *this - other; }
    Bcd& operator*=(const Bcd& other) { return *this = *this * other; }
    Bcd& operator/=(const Bcd& other) { return *this = *this / other; }

    friend Bcd operator+(const Bcd& a, const Bcd& b);
    friend Bcd operator-(const Bcd& a, const Bcd& b);
    friend Bcd operator*(const Bcd& a, const Bcd& b);
    friend Bcd operator/(const Bcd& a, const Bcd& b);
    // a / b rounded half away from zero to `scale` decimals.
    Bcd divided(const Bcd& divisor, int scale) const;

    friend bool operator==(const Bcd& a, const Bcd& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Bcd& a, const Bcd& b) { return compare(a, b) <=> 0; }

  private:
    static int compare(const Bcd& a, const Bcd& b);

    Mantissa mantissa_ = 0;
    int scale_ = 0;
};

std::ostream& operator<<(std::ostream& out, const Bcd& value);

Q_DECLARE_METATYPE(Bcd)
