#pragma once

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"

// Rounding and safe division of amounts.
//
// Tie rule (RoundValor, TruncateValor, RoundValorBcd on doubles): the double is first read as
// its 15-significant-digit decimal form, which is the number the user typed or the result an
// accountant would write down (1.005, 2.675, 0.285 and not 1.00499999999999989...). That
// decimal is then rounded half away from zero: 1.005 -> 1.01, -1.005 -> -1.01, 2.675 -> 2.68,
// 0.285 -> 0.29, 1.0049 -> 1.00; or truncated toward zero: 2.679 -> 2.67, -2.679 -> -2.67. The
// result is the double nearest to the rounded decimal. Values of 1e15 and above keep every digit
// of their shortest form.
namespace Nutil {

// Rounds half away from zero to `decimals` places (negative: tens, hundreds ...).
double RoundValor(double value, int decimals = 2);

// Truncates toward zero to `decimals` places.
double TruncateValor(double value, int decimals = 2);

// Currency arithmetic: rounds the 4-decimal value half away from zero to `decimals` (0..4).
Currency RoundValorBcd(Currency value, int decimals = 2);
// The exact decimal at `decimals` places (0..18), half away from zero.
Bcd RoundValorBcd(const Bcd& value, int decimals = 2);
// A double taken as Currency first (rounded to 4 decimals, as currency arithmetic holds it), then
// rounded to `decimals`; so 1.00495 gives 1.0050 and then 1.01.
double RoundValorBcd(double value, int decimals = 2);

// a / b, or 0 when b is 0.
double Dividir(double a, double b);
// a / b rounded half away from zero to 4 decimals, or 0 when b is 0.
Currency Dividir(Currency a, Currency b);
// a / b as Bcd's operator/, or 0 when b is 0.
Bcd Dividir(const Bcd& a, const Bcd& b);

}  // namespace Nutil
