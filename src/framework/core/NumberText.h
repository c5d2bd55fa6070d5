#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"

class QVariant;

// Numbers to and from text the way users here write them: decimal comma, points grouping
// thousands. The readers accept "1.234,56", "1234,56", "-0,5", ",5" and also a plain "1234.56";
// without a comma a single point is the decimal separator ("1.234" is 1.234) and several points
// group thousands ("1.234.567"). Blanks around the text are ignored.
namespace Nutil {

// The digits of a text, in order and with leading zeros ("12.345.678/0001-90" ->
// "12345678000190"); `defaultText` when it has none.
QString LimparStrToInteger(const QString& text, const QString& defaultText = QString());

// The number of a text, or `defaultValue` when the text is not a number (an empty text too).
// Exponents ("1,5E3") are read as well.
double nStrToFloatDef(const QString& text, double defaultValue = 0);
// Strict forms: false / EnError when the text is not a number.
bool TryStrToFloat(const QString& text, double& value);
double StrToFloat(const QString& text);

// Integers: an optional sign and digits only ("12", "-7", " 3 "); anything else, or a value out
// of range, gives the default / false / EnError.
int StrToIntDef(const QString& text, int defaultValue = 0);
qint64 StrToInt64Def(const QString& text, qint64 defaultValue = 0);
bool TryStrToInt(const QString& text, int& value);
bool TryStrToInt64(const QString& text, qint64& value);
int StrToInt(const QString& text);

// A variant as an integer: whole numbers as they are; fractional numbers (double, Currency,
// Bcd, or a text such as "12,5") rounded half away from zero; "true"/false as 1/0; the default
// for null, for anything that is not a number and for values out of range.
int VarToIntDef(const QVariant& value, int defaultValue = 0);
// A variant as a double: numbers as they are, texts read as nStrToFloatDef, else the default.
double VarToFloatDef(const QVariant& value, double defaultValue = 0);

// The general text of a number: 15 significant digits, decimal comma, no grouping, no trailing
// zeros ("1234,5", "0,1", "-3"); exponent form "1,5E20" / "1E-7" only for very large or small
// values; "NAN", "INF", "-INF".
QString FloatToStr(double value);

// Formats with a mask of the platform's FormatFloat: '0' a digit always shown, '#' a digit shown
// when significant, ',' anywhere in the integer part asks for thousands grouping, '.' the
// decimal point; other characters (or quoted texts) before and after the digits are copied.
// Output uses the Brazilian separators: "#,##0.00" -> "1.234,56", "0000" -> "0007",
// "0.00" -> "3,14", "R$ #,##0.00" -> "R$ 1.234,56". Rounds half away from zero (doubles on their
// 15-digit decimal form). Up to three sections "positive;negative;zero" as the platform's.
QString FormatFloat(const QString& mask, double value);
QString FormatFloat(const QString& mask, Currency value);
QString FormatFloat(const QString& mask, const Bcd& value);

// Fills `text` on the left (Esquerda) or right (Direita) with `fill` up to `width` characters;
// a longer text is returned unchanged.
QString PreencherEsquerda(const QString& text, int width, QChar fill = QLatin1Char(' '));
QString PreencherDireita(const QString& text, int width, QChar fill = QLatin1Char(' '));

// Splits at `separator`, keeping every item as written (empty items too; an empty text gives
// an empty list).
QStringList StrToStrArray(const QString& text, const QString& separator = QStringLiteral(";"));

// The names of a ";" list such as "CODIGOEMPRESA;CODIGOESTAB": trimmed, empty items dropped.
QStringList ListaDeNomes(const QString& text);

}  // namespace Nutil
