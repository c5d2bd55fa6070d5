#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "framework/core/Bcd.h"

// How the expression language sees values. A value is whatever a field, a parameter, a literal or
// a registered function gives: null, bool, integers, double, Currency, Bcd, QDate, QDateTime,
// text, or a list (QVariantList) written as [a, b].
namespace Nfieldexpressions_u {

// The text a value becomes as an argument of a registered function (and in the call log):
// null -> ""; text as it is; bool -> "true" / "false"; integers -> "123"; double, Currency and Bcd
// -> decimal comma, no grouping, no trailing zeros ("1234,5", "7"); QDate -> "dd/mm/yyyy" (a null
// date ""); QDateTime -> "dd/mm/yyyy", with " hh:mm:ss" when it has a time; a list -> its items'
// texts joined by ",".
QString TextoArgumento(const QVariant& valor);

// The same, or nothing for a value that has no text form (a list, a map, an unknown type).
std::optional<QString> TextoDoValor(const QVariant& valor);

// Empty: null, a text of blanks, a null date, an empty list. Zero is not empty.
bool ValorVazio(const QVariant& valor);

// Truth for IF, AND, OR and NOT: bool as it is; empty is false; a number (or a text that reads as
// one) is true when not zero; the texts "true" / "false" in any case. Nothing for other values.
std::optional<bool> ValorLogico(const QVariant& valor);

// The number of a value: numbers as they are (double through its 15-digit form); empty -> 0; bool ->
// 1 / 0; a text that reads as a number ("1.234,56", "12.5"); a date -> its day number (0 = 30/12/1899,
// time as a fraction). Nothing for anything else.
std::optional<Bcd> ValorNumerico(const QVariant& valor);

// The comparison of IGUAL, DIFERENTE, MAIORQUE ... IN, CASE and ENTRE: <0, 0 or >0.
// 1. bool against anything: as truth values (false < true).
// 2. A date against a date, a date text ("dd/mm/yyyy"), a number or empty: as day numbers.
// 3. Two date texts: as dates.
// 4. A number against a number, a text that reads as a number or empty (which is 0): as exact
//    decimals.
// 5. Anything else: as texts (TextoArgumento), exactly, empty equal to empty.
int CompararValores(const QVariant& a, const QVariant& b);

}  // namespace Nfieldexpressions_u
