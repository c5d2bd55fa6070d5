#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

// The decimal machinery shared by Currency, Bcd, the rounding helpers, the number parsers and
// formatters and the SQL literals: a number held as its decimal digits, so that rounding and
// text never depend on binary floating point.
namespace Nutil::detail {

// value = (negative ? -1 : 1) × digits × 10^exponent. Normalised: no leading or trailing zeros
// in `digits`; zero is empty digits, exponent 0 and not negative.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    void normalize();
};

enum class RoundingMode { HalfAwayFromZero, TowardZero };

// The decimal form of a finite double: its 15 significant digits (what a double holds
// reliably, so 1.005 reads as 1.005 and 0.1 + 0.2 as 0.3), or, from 1e15 up, every digit of its
// shortest round-trip form. NaN and infinities give zero; callers check them first.
DecimalDigits decimalOfDouble(double value);

// Rounds to `decimals` places after the point (a negative count rounds to tens, hundreds ...).
DecimalDigits roundDecimal(DecimalDigits value, int decimals, RoundingMode mode);

// The double nearest to the decimal value.
double decimalToDouble(const DecimalDigits& value);

struct ParsedDecimal {
    DecimalDigits value;
    int typedScale = 0;  // digits written after the decimal separator
};

// Reads a number as people and programs write it here: "1.234,56", "1234,56", "-0,5", ",5",
// "1234.56", "1.234.567", "+7". With a comma, the comma is the decimal separator and points
// group thousands (in groups of three); without one, a single point is the decimal separator
// and several points group thousands. Blanks around the text are ignored. With
// `allowExponent`, "1,5E3" and "2e-4" are read too. Anything else gives nothing.
std::optional<ParsedDecimal> parseDecimal(QStringView text, bool allowExponent);

struct DecimalFormat {
    int minDecimals = 0;
    int maxDecimals = 0;  // rounding (half away from zero) happens here
    QChar decimalSeparator = QLatin1Char('.');
    QChar groupSeparator;  // null: no grouping
    int minIntegerDigits = 1;
};

// Fixed notation, never an exponent. A value that rounds to zero has no minus sign.
QString formatDecimal(const DecimalDigits& value, const DecimalFormat& format);

// The Brazilian display form with exactly `decimals` decimals: "1.234,56".
QString formatDisplay(const DecimalDigits& value, int decimals);

// Plain text of the value with '.' and every digit it has ("-1234.5", "0.001", "12").
QString plainDecimalText(const DecimalDigits& value);

}  // namespace Nutil::detail
