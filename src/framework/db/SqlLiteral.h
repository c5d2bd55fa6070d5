#pragma once

#include <QString>
#include <QVariant>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"

// SQL literals and the condition texts built from them. Pure text: the same literal serves
// Firebird and PostgreSQL, and no value can change what a statement does.
//
// Literal forms:
//   null (invalid or null QVariant, null date) -> NULL
//   bool and flags                  -> '1' / '0' (flags are CHAR(1) columns)
//   integers                        -> 42, -7
//   double                          -> its 15-significant-digit decimal with '.', no exponent,
//                                      no grouping (0.1 + 0.2 -> 0.3; 1e20 -> 100000000000000000000)
//   Currency, Bcd                   -> the exact decimal (1234.5, 12.50)
//   QDate                           -> '2024-01-31'
//   QDateTime                       -> '2024-01-31 13:05:09', or '... 13:05:09.250' with milliseconds
//   QTime                           -> '13:05:09'
//   text                            -> 'O''Brien': single quotes, quotes doubled, nothing else
//                                      escaped (backslashes stay as they are); a text holding the
//                                      NUL character is refused with EnError.
// NaN, infinities and types without a literal raise EnError.
namespace Nutil {

// How a value is to be written. Auto follows the value's type; the other kinds convert the value
// first (the field type of the column it goes to): Integer rounds half away from zero, Float and
// Decimal read texts with decimal comma or point, Date and DateTime read "dd/mm/yyyy" and ISO
// texts, Flag reads true/false, 1/0, S/N. An empty or blank text is NULL for every kind but Text;
// a value that does not convert raises EnError.
enum class SqlLiteralKind { Auto, Integer, Float, Decimal, Date, DateTime, Text, Flag };

QString ValorParaSQL(const QVariant& value, SqlLiteralKind kind = SqlLiteralKind::Auto);
QString ValorParaSQL(Currency value);
QString ValorParaSQL(const Bcd& value);
// "COLUMN op literal" ("CODIGOEMPRESA = 1"). op is one of = <> != < <= > >= like, not like. A null
// value with "=" gives "COLUMN is null" and with "<>" or "!=" "COLUMN is not null", so that a
// condition built from a row's fields also matches rows whose column is empty.
QString ValorParaSQL(const QString& column, const QString& op, const QVariant& value,
                     SqlLiteralKind kind = SqlLiteralKind::Auto);

// The literal for a client-dataset filter text: the same forms as ValorParaSQL (a text is a
// quoted literal even when it holds digits; a number is written bare).
QString ValorParaFiltro(const QVariant& value, SqlLiteralKind kind = SqlLiteralKind::Auto);
QString ValorParaFiltro(const QString& column, const QString& op, const QVariant& value,
                        SqlLiteralKind kind = SqlLiteralKind::Auto);

}  // namespace Nutil

namespace vorb::sql_literal {
// A value written as NULL: invalid, null, or an invalid date or timestamp.
bool valorNulo(const QVariant& value);
// The comparison operator in its one spelling (lower case, single spaces); raises EnError for
// anything but = <> != < <= > >= like, not like.
QString operadorComparacao(const QString& op);
}  // namespace vorb::sql_literal

// Selections typed by the user ("7..11;26;27", "1,3-5") turned into conditions.
//
// Syntax. Items are separated by ";"; a range is "a..b". For numeric selections "," separates
// items too and "a-b" is also a range (a leading "-" is a minus sign: "-5..-1"); numbers are
// written with a decimal point if at all. A reversed range ("11..7") is taken as 7..11. For text
// selections only ";" separates and ".." makes a range; each item is taken exactly as written
// (blanks included), and every item goes into the condition as a quoted literal. Empty items are
// skipped. A numeric selection with anything that is not a number raises EnError naming it.
namespace Nutilinclusao {

enum class TipoInclusao { Numerico = 1, Texto = 2 };

// The condition that restricts `column` to the selection: " and (COLUMN in (26, 27) or COLUMN
// between 7 and 11)". Single values come first (one "=" or in-lists of at most 1000 values),
// then the ranges in the order typed. Without `putAnd` the leading " and " is left out. An empty
// selection gives an empty text (it restricts nothing).
QString FilterInterval(const QString& column, const QString& selection,
                       TipoInclusao kind = TipoInclusao::Numerico, bool putAnd = true);

// Whether the value lies in the selection. Numbers (integers, double, Currency, Bcd) are compared
// as numbers with a numeric selection; texts as texts with a text selection. An empty selection
// holds every value; a null value is in no selection.
bool CheckInInclusion(const QVariant& value, const QString& selection);

}  // namespace Nutilinclusao

// Single conditions on a column. Each begins with " and " when `putAnd` is true; a null value or
// an empty text gives an empty text (the condition is left out).
namespace Nutilfiltro_u {

using Nutil::SqlLiteralKind;

QString FiltroIgual(const QString& column, const QVariant& value, bool putAnd = true,
                    SqlLiteralKind kind = SqlLiteralKind::Auto);
QString FiltroDiferente(const QString& column, const QVariant& value, bool putAnd = true,
                        SqlLiteralKind kind = SqlLiteralKind::Auto);
QString FiltroMaior(const QString& column, const QVariant& value, bool putAnd = true,
                    SqlLiteralKind kind = SqlLiteralKind::Auto);
QString FiltroMaiorIgual(const QString& column, const QVariant& value, bool putAnd = true,
                         SqlLiteralKind kind = SqlLiteralKind::Auto);
QString FiltroMenor(const QString& column, const QVariant& value, bool putAnd = true,
                    SqlLiteralKind kind = SqlLiteralKind::Auto);
QString FiltroMenorIgual(const QString& column, const QVariant& value, bool putAnd = true,
                         SqlLiteralKind kind = SqlLiteralKind::Auto);
// "COLUMN between first and last"; with only one bound, ">=" or "<=" that bound.
QString FiltroEntre(const QString& column, const QVariant& first, const QVariant& last, bool putAnd = true,
                    SqlLiteralKind kind = SqlLiteralKind::Auto);
// The selection as FilterInterval builds it.
QString FiltroInclusion(const QString& column, const QString& selection, bool putAnd = true,
                        Nutilinclusao::TipoInclusao kind = Nutilinclusao::TipoInclusao::Numerico);

}  // namespace Nutilfiltro_u
