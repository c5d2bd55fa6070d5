#include "framework/core/Bcd.h"

#include <QVariant>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "framework/core/DecimalText.h"
#include "framework/core/Errors.h"
#include "framework/core/ValueTypes.h"

using namespace Qt::StringLiterals;

namespace {

using Nutil::detail::DecimalDigits;
using Nutil::detail::RoundingMode;
using Mantissa = Bcd::Mantissa;
__extension__ typedef unsigned __int128 UInt128;

constexpr UInt128 powerOfTen128(int exponent) {
    UInt128 result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

const UInt128 kMantissaLimit = powerOfTen128(Bcd::MaxDigits);  // magnitudes stay below this

[[noreturn]] void throwOverflow() {
    throw EnError(u"Valor decimal fora do intervalo permitido (mais de 38 dígitos)."_s);
}

[[noreturn]] void throwBadScale(int scale) {
    throw EnError(u"Escala decimal inválida: %1 (aceita-se de 0 a 18)."_s.arg(scale));
}

// Unsigned 256-bit integer, enough for the product of two mantissas and for a mantissa scaled by
// up to 10^36 before a division.
struct U256 {
    std::uint64_t w[4] = {0, 0, 0, 0};  // least significant limb first

    static U256 from(UInt128 value) {
        U256 result;
        result.w[0] = static_cast<std::uint64_t>(value);
        result.w[1] = static_cast<std::uint64_t>(value >> 64);
        return result;
    }
    bool fits128() const { return w[2] == 0 && w[3] == 0; }
    UInt128 low128() const { return (static_cast<UInt128>(w[1]) << 64) | w[0]; }
    bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool bit(int index) const { return (w[index / 64] >> (index % 64)) & 1U; }

    void multiplySmall(std::uint64_t factor) {
        UInt128 carry = 0;
        for (auto& limb : w) {
            const UInt128 product = static_cast<UInt128>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
    }
    void multiplyPowerOfTen(int exponent) {
        while (exponent > 0) {
            const int step = exponent > 18 ? 18 : exponent;
            multiplySmall(static_cast<std::uint64_t>(powerOfTen128(step)));
            exponent -= step;
        }
    }
    // Divides in place and returns the remainder.
    std::uint64_t divideSmall(std::uint64_t divisor) {
        UInt128 remainder = 0;
        for (int i = 3; i >= 0; --i) {
            const UInt128 current = (remainder << 64) | w[i];
            w[i] = static_cast<std::uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<std::uint64_t>(remainder);
    }
    void shiftLeftOne() {
        for (int i = 3; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 63);
        w[0] <<= 1;
    }
    void subtract(const U256& other) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t a = w[i];
            const std::uint64_t b = other.w[i];
            w[i] = a - b - borrow;
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
        }
    }
    friend int compareMagnitude(const U256& a, const U256& b) {
        for (int i = 3; i >= 0; --i) {
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        }
        return 0;
    }
};

U256 multiply(UInt128 a, UInt128 b) {
    const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    U256 result;
    const UInt128 p00 = static_cast<UInt128>(a0) * b0;
    const UInt128 p01 = static_cast<UInt128>(a0) * b1;
    const UInt128 p10 = static_cast<UInt128>(a1) * b0;
    const UInt128 p11 = static_cast<UInt128>(a1) * b1;
    result.w[0] = static_cast<std::uint64_t>(p00);
    UInt128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    result.w[1] = static_cast<std::uint64_t>(middle);
    UInt128 high = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
    result.w[2] = static_cast<std::uint64_t>(high);
    result.w[3] = static_cast<std::uint64_t>((high >> 64) + (p11 >> 64));
    return result;
}

// numerator / denominator rounded half away from zero (both are magnitudes).
U256 divideRounded(const U256& numerator, const U256& denominator) {
    U256 quotient;
    U256 remainder;
    for (int i = 255; i >= 0; --i) {
        remainder.shiftLeftOne();
        if (numerator.bit(i)) remainder.w[0] |= 1U;
        if (compareMagnitude(remainder, denominator) >= 0) {
            remainder.subtract(denominator);
            quotient.w[i / 64] |= std::uint64_t(1) << (i % 64);
        }
    }
    remainder.shiftLeftOne();
    if (compareMagnitude(remainder, denominator) >= 0) {
        // quotient + 1, carrying
        for (int i = 0; i < 4; ++i) {
            if (++quotient.w[i] != 0) break;
        }
    }
    return quotient;
}

// Divides a magnitude by 10^exponent (exponent <= 18) rounding half away from zero.
U256 divideByPowerOfTenRounded(U256 value, int exponent) {
    if (exponent <= 0) return value;
    const std::uint64_t divisor = static_cast<std::uint64_t>(powerOfTen128(exponent));
    const std::uint64_t remainder = value.divideSmall(divisor);
    if (remainder >= divisor - remainder) {
        for (int i = 0; i < 4; ++i) {
            if (++value.w[i] != 0) break;
        }
    }
    return value;
}

UInt128 magnitude(Mantissa value) {
    return value < 0 ? UInt128(0) - static_cast<UInt128>(value) : UInt128(value);
}

Bcd fromMagnitude(const U256& value, bool negative, int scale) {
    if (!value.fits128() || value.low128() >= kMantissaLimit) throwOverflow();
    const Mantissa m = static_cast<Mantissa>(value.low128());
    return Bcd::fromMantissa(negative ? -m : m, scale);
}

std::string digitsOf(UInt128 value) {
    if (value == 0) return std::string("0");
    std::string text;
    while (value != 0) {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return text;
}

DecimalDigits decimalOf(const Bcd& value) {
    DecimalDigits result;
    if (value.isZero()) return result;
    result.negative = value.isNegative();
    result.digits = digitsOf(magnitude(value.mantissa()));
    result.exponent = -value.scale();
    result.normalize();
    return result;
}

// The decimal at exactly `scale` decimals (rounded half away from zero first).
Bcd fromDecimal(const DecimalDigits& input, int scale) {
    const DecimalDigits value = Nutil::detail::roundDecimal(input, scale, RoundingMode::HalfAwayFromZero);
    if (value.isZero()) return Bcd::fromMantissa(0, scale);
    const int shift = value.exponent + scale;  // >= 0 after rounding
    if (static_cast<int>(value.digits.size()) + shift > Bcd::MaxDigits) throwOverflow();
    UInt128 m = 0;
    for (char digit : value.digits) m = m * 10 + static_cast<unsigned>(digit - '0');
    m *= powerOfTen128(shift);
    return Bcd::fromMantissa(value.negative ? -static_cast<Mantissa>(m) : static_cast<Mantissa>(m), scale);
}

int digitCount(UInt128 value) {
    int count = 0;
    while (value != 0) {
        value /= 10;
        ++count;
    }
    return count;
}

}  // namespace

Bcd Bcd::fromMantissa(Mantissa mantissa, int scale) {
    if (scale < 0 || scale > MaxScale) throwBadScale(scale);
    if (magnitude(mantissa) >= kMantissaLimit) throwOverflow();
    Bcd result;
    result.mantissa_ = mantissa;
    result.scale_ = scale;
    return result;
}

Bcd Bcd::fromInt(qint64 value) {
    return fromMantissa(value, 0);
}

Bcd Bcd::fromDouble(double value) {
    if (!std::isfinite(value)) throw EnError(u"Valor numérico inválido para decimal."_s);
    const DecimalDigits digits = Nutil::detail::decimalOfDouble(value);
    int scale = digits.exponent < 0 ? -digits.exponent : 0;
    if (scale > MaxScale) scale = MaxScale;
    return fromDecimal(digits, scale);
}

Bcd Bcd::fromDouble(double value, int scale) {
    if (!std::isfinite(value)) throw EnError(u"Valor numérico inválido para decimal."_s);
    if (scale < 0 || scale > MaxScale) throwBadScale(scale);
    return fromDecimal(Nutil::detail::decimalOfDouble(value), scale);
}

Bcd Bcd::fromCurrency(Currency value) {
    return fromMantissa(value.raw(), Currency::Decimals);
}

std::optional<Bcd> Bcd::tryFromString(QStringView text) {
    const auto parsed = Nutil::detail::parseDecimal(text, false);
    if (!parsed) return std::nullopt;
    const int scale = parsed->typedScale > MaxScale ? MaxScale : parsed->typedScale;
    try {
        return fromDecimal(parsed->value, scale);
    } catch (const EnError&) {
        return std::nullopt;
    }
}

Bcd Bcd::fromString(QStringView text) {
    if (auto value = tryFromString(text)) return *value;
    throw EnError(u"\"%1\" não é um valor decimal válido."_s.arg(text.toString()));
}

int Bcd::precision() const {
    return digitCount(magnitude(mantissa_));
}

Bcd Bcd::rescaled(int scale) const {
    if (scale < 0 || scale > MaxScale) throwBadScale(scale);
    if (scale == scale_) return *this;
    U256 value = U256::from(magnitude(mantissa_));
    if (scale > scale_)
        value.multiplyPowerOfTen(scale - scale_);
    else
        value = divideByPowerOfTenRounded(value, scale_ - scale);
    return fromMagnitude(value, mantissa_ < 0, scale);
}

Bcd Bcd::truncated(int scale) const {
    if (scale < 0 || scale > MaxScale) throwBadScale(scale);
    if (scale >= scale_) return *this;
    return fromMantissa(mantissa_ / static_cast<Mantissa>(powerOfTen128(scale_ - scale)), scale);
}

Bcd Bcd::normalized() const {
    Bcd result = *this;
    while (result.scale_ > 0 && result.mantissa_ % 10 == 0) {
        result.mantissa_ /= 10;
        --result.scale_;
    }
    return result;
}

bool Bcd::fitsPrecision(int precision, int scale) const {
    if (precision < 1 || precision > MaxDigits || scale < 0 || scale > MaxScale || scale > precision)
        return false;
    U256 value = U256::from(magnitude(mantissa_));
    if (scale >= scale_) {
        return digitCount(value.low128()) + (isZero() ? 0 : scale - scale_) <= precision;
    }
    value = divideByPowerOfTenRounded(value, scale_ - scale);
    return value.fits128() && digitCount(value.low128()) <= precision;
}

double Bcd::toDouble() const {
    return Nutil::detail::decimalToDouble(decimalOf(*this));
}

Currency Bcd::toCurrency() const {
    const Bcd value = rescaled(Currency::Decimals);
    if (value.mantissa_ > std::numeric_limits<qint64>::max() ||
        value.mantissa_ < std::numeric_limits<qint64>::min())
        throw EnError(u"Valor decimal fora do intervalo de Currency: %1."_s.arg(toString()));
    return Currency::fromRaw(static_cast<qint64>(value.mantissa_));
}

QString Bcd::toString() const {
    Nutil::detail::DecimalFormat format;
    format.minDecimals = scale_;
    format.maxDecimals = scale_;
    return Nutil::detail::formatDecimal(decimalOf(*this), format);
}

QString Bcd::toDisplayString() const {
    return toDisplayString(scale_);
}

QString Bcd::toDisplayString(int decimals) const {
    return Nutil::detail::formatDisplay(decimalOf(*this), decimals);
}

QVariant Bcd::toVariant() const {
    Nutil::registerValueTypes();
    return QVariant::fromValue(*this);
}

Bcd Bcd::operator-() const {
    return fromMantissa(-mantissa_, scale_);
}

namespace {

Bcd addAligned(const Bcd& a, const Bcd& b, bool subtract) {
    const int scale = a.scale() > b.scale() ? a.scale() : b.scale();
    Mantissa left = 0;
    Mantissa right = 0;
    if (__builtin_mul_overflow(a.mantissa(), static_cast<Mantissa>(powerOfTen128(scale - a.scale())),
                               &left) ||
        __builtin_mul_overflow(b.mantissa(), static_cast<Mantissa>(powerOfTen128(scale - b.scale())), &right))
        throwOverflow();
    Mantissa result = 0;
    if (subtract ? __builtin_sub_overflow(left, right, &result)
                 : __builtin_add_overflow(left, right, &result))
        throwOverflow();
    return Bcd::fromMantissa(result, scale);
}

}  // namespace

Bcd operator+(const Bcd& a, const Bcd& b) {
    return addAligned(a, b, false);
}

Bcd operator-(const Bcd& a, const Bcd& b) {
    return addAligned(a, b, true);
}

Bcd operator*(const Bcd& a, const Bcd& b) {
    U256 product = multiply(magnitude(a.mantissa_), magnitude(b.mantissa_));
    int scale = a.scale_ + b.scale_;
    if (scale > Bcd::MaxScale) {
        product = divideByPowerOfTenRounded(product, scale - Bcd::MaxScale);
        scale = Bcd::MaxScale;
    }
    return fromMagnitude(product, (a.mantissa_ < 0) != (b.mantissa_ < 0), scale);
}

Bcd Bcd::divided(const Bcd& divisor, int scale) const {
    if (scale < 0 || scale > MaxScale) throwBadScale(scale);
    if (divisor.isZero()) throw EnError(u"Divisão por zero."_s);
    // (m1 / 10^s1) / (m2 / 10^s2) at scale S = m1 × 10^(S + s2 - s1) / m2.
    const int exponent = scale + divisor.scale_ - scale_;
    U256 numerator = U256::from(magnitude(mantissa_));
    U256 denominator = U256::from(magnitude(divisor.mantissa_));
    if (exponent >= 0)
        numerator.multiplyPowerOfTen(exponent);
    else
        denominator.multiplyPowerOfTen(-exponent);
    return fromMagnitude(divideRounded(numerator, denominator), (mantissa_ < 0) != (divisor.mantissa_ < 0),
                         scale);
}

Bcd operator/(const Bcd& a, const Bcd& b) {
    if (b.isZero()) throw EnError(u"Divisão por zero."_s);
    // Digits before the point that the quotient may need; the rest of the 38 go to decimals.
    int integerDigits = (a.precision() - a.scale_) - (b.precision() - b.scale_) + 1;
    if (integerDigits < 1) integerDigits = 1;
    int scale = Bcd::MaxDigits - integerDigits;
    if (scale > Bcd::MaxScale) scale = Bcd::MaxScale;
    if (scale <= 0) return a.divided(b, 0);
    try {
        return a.divided(b, scale);
    } catch (const EnError&) {
        return a.divided(b, scale - 1);  // rounding up took one more digit
    }
}

int Bcd::compare(const Bcd& a, const Bcd& b) {
    const int signA = a.signum();
    const int signB = b.signum();
    if (signA != signB) return signA < signB ? -1 : 1;
    if (signA == 0) return 0;
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    U256 left = U256::from(magnitude(a.mantissa_));
    U256 right = U256::from(magnitude(b.mantissa_));
    left.multiplyPowerOfTen(scale - a.scale_);
    right.multiplyPowerOfTen(scale - b.scale_);
    const int byMagnitude = compareMagnitude(left, right);
    return signA > 0 ? byMagnitude : -byMagnitude;
}

std::ostream& operator<<(std::ostream& out, const Bcd& value) {
    return out << value.toString().toStdString();
}
