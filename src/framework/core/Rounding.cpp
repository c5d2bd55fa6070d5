#include "framework/core/Rounding.h"

#include <cmath>

#include "framework/core/DecimalText.h"

namespace Nutil {

namespace {

double roundDouble(double value, int decimals, detail::RoundingMode mode) {
    if (value == 0) return 0.0;
    if (!std::isfinite(value)) return value;
    const detail::DecimalDigits rounded =
        detail::roundDecimal(detail::decimalOfDouble(value), decimals, mode);
    return detail::decimalToDouble(rounded);  // never -0.0: zero is not negative
}

}  // namespace

double RoundValor(double value, int decimals) {
    return roundDouble(value, decimals, detail::RoundingMode::HalfAwayFromZero);
}

double TruncateValor(double value, int decimals) {
    return roundDouble(value, decimals, detail::RoundingMode::TowardZero);
}

Currency RoundValorBcd(Currency value, int decimals) {
    return value.rounded(decimals);
}

Bcd RoundValorBcd(const Bcd& value, int decimals) {
    return value.rescaled(decimals);
}

double RoundValorBcd(double value, int decimals) {
    return Currency::fromDouble(value).rounded(decimals).toDouble();
}

double Dividir(double a, double b) {
    return b == 0 ? 0.0 : a / b;
}

Currency Dividir(Currency a, Currency b) {
    return b.isZero() ? Currency() : a / b;
}

Bcd Dividir(const Bcd& a, const Bcd& b) {
    return b.isZero() ? Bcd() : a / b;
}

}  // namespace Nutil
