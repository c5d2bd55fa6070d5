#include "framework/core/Currency.h"

#include <QVariant>
#include <cmath>
#include <ostream>

#include "framework/core/DecimalText.h"
#include "framework/core/Errors.h"
#include "framework/core/ValueTypes.h"

using namespace Qt::StringLiterals;

namespace {

using Nutil::detail::DecimalDigits;
using Nutil::detail::RoundingMode;

__extension__ typedef __int128 Int128;

[[noreturn]] void throwOverflow() {
    throw EnError(u"Valor monetário fora do intervalo permitido (estouro de Currency)."_s);
}

[[noreturn]] void throwDivisionByZero() {
    throw EnError(u"Divisão por zero."_s);
}

Currency fromWide(Int128 raw) {
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min()) throwOverflow();
    return Currency::fromRaw(static_cast<qint64>(raw));
}

// Quotient rounded half away from zero.
Int128 divideRounded(Int128 numerator, Int128 denominator) {
    Int128 quotient = numerator / denominator;
    Int128 remainder = numerator % denominator;
    if (remainder < 0) remainder = -remainder;
    const Int128 absDenominator = denominator < 0 ? -denominator : denominator;
    if (remainder * 2 >= absDenominator) quotient += ((numerator < 0) != (denominator < 0)) ? -1 : 1;
    return quotient;
}

// Raw ten-thousandths of an (already rounded to at most 4 decimals) decimal value.
Currency fromDecimal(const DecimalDigits& value) {
    if (value.isZero()) return Currency();
    const int shift = value.exponent + Currency::Decimals;  // >= 0 after rounding to 4 places
    if (static_cast<int>(value.digits.size()) + shift > 19) throwOverflow();
    Int128 raw = 0;
    for (char digit : value.digits) raw = raw * 10 + (digit - '0');
    for (int i = 0; i < shift; ++i) raw *= 10;
    return fromWide(value.negative ? -raw : raw);
}

DecimalDigits decimalOf(Currency value) {
    DecimalDigits result;
    const qint64 raw = value.raw();
    result.negative = raw < 0;
    // Through unsigned so that the minimum raw value has a magnitude too.
    const quint64 magnitude = raw < 0 ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    result.digits = std::to_string(magnitude);
    result.exponent = -Currency::Decimals;
    result.normalize();
    return result;
}

qint64 powerOfTen(int exponent) {
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

}  // namespace

Currency Currency::fromUnits(qint64 units) {
    Int128 raw = static_cast<Int128>(units) * Scale;
    return fromWide(raw);
}

Currency Currency::fromDouble(double value) {
    if (!std::isfinite(value)) throw EnError(u"Valor numérico inválido para Currency."_s);
    if (std::fabs(value) >= 1e15) throwOverflow();
    const DecimalDigits digits = Nutil::detail::roundDecimal(Nutil::detail::decimalOfDouble(value), Decimals,
                                                             RoundingMode::HalfAwayFromZero);
    return fromDecimal(digits);
}

std::optional<Currency> Currency::tryFromString(QStringView text) {
    const auto parsed = Nutil::detail::parseDecimal(text, false);
    if (!parsed) return std::nullopt;
    const DecimalDigits digits =
        Nutil::detail::roundDecimal(parsed->value, Decimals, RoundingMode::HalfAwayFromZero);
    if (!digits.isZero() && static_cast<int>(digits.digits.size()) + digits.exponent + Decimals > 19)
        return std::nullopt;
    try {
        return fromDecimal(digits);
    } catch (const EnError&) {
        return std::nullopt;
    }
}

Currency Currency::fromString(QStringView text) {
    if (auto value = tryFromString(text)) return *value;
    throw EnError(u"\"%1\" não é um valor monetário válido."_s.arg(text.toString()));
}

double Currency::toDouble() const {
    constexpr qint64 exactLimit = qint64(1) << 53;
    if (raw_ > -exactLimit && raw_ < exactLimit)
        return static_cast<double>(raw_) / static_cast<double>(Scale);
    return Nutil::detail::decimalToDouble(decimalOf(*this));
}

QString Currency::toString() const {
    return Nutil::detail::plainDecimalText(decimalOf(*this));
}

QString Currency::toDisplayString(int decimals) const {
    return Nutil::detail::formatDisplay(decimalOf(*this), decimals);
}

QVariant Currency::toVariant() const {
    Nutil::registerValueTypes();
    return QVariant::fromValue(*this);
}

Currency Currency::rounded(int decimals) const {
    if (decimals >= Decimals) return *this;
    if (decimals < 0) decimals = 0;
    const qint64 unit = powerOfTen(Decimals - decimals);
    return fromWide(divideRounded(raw_, unit) * unit);
}

Currency Currency::truncated(int decimals) const {
    if (decimals >= Decimals) return *this;
    if (decimals < 0) decimals = 0;
    const qint64 unit = powerOfTen(Decimals - decimals);
    return fromRaw(raw_ / unit * unit);
}

Currency Currency::abs() const {
    return raw_ < 0 ? -*this : *this;
}

Currency Currency::operator-() const {
    if (raw_ == std::numeric_limits<qint64>::min()) throwOverflow();
    return fromRaw(-raw_);
}

Currency operator+(Currency a, Currency b) {
    qint64 result = 0;
    if (__builtin_add_overflow(a.raw_, b.raw_, &result)) throwOverflow();
    return Currency::fromRaw(result);
}

Currency operator-(Currency a, Currency b) {
    qint64 result = 0;
    if (__builtin_sub_overflow(a.raw_, b.raw_, &result)) throwOverflow();
    return Currency::fromRaw(result);
}

Currency operator*(Currency a, Currency b) {
    return fromWide(divideRounded(static_cast<Int128>(a.raw_) * b.raw_, Currency::Scale));
}

Currency operator/(Currency a, Currency b) {
    if (b.raw_ == 0) throwDivisionByZero();
    return fromWide(divideRounded(static_cast<Int128>(a.raw_) * Currency::Scale, b.raw_));
}

Currency Currency::multiplyByInteger(Currency a, qint64 b) {
    return fromWide(static_cast<Int128>(a.raw_) * b);
}

Currency Currency::divideByInteger(Currency a, qint64 b) {
    if (b == 0) throwDivisionByZero();
    return fromWide(divideRounded(a.raw_, b));
}

std::ostream& operator<<(std::ostream& out, const Currency& value) {
    return out << value.toString().toStdString();
}
