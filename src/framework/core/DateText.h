#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates as users here read and write them: "dd/mm/yyyy".
namespace Nutil {

// "31/01/2024"; an empty text for a null date.
QString DateToStr(const QDate& date);
// "31/01/2024 13:05:09"; an empty text for a null date-time.
QString DateTimeToStr(const QDateTime& dateTime);

// Reads "31/01/2024", "1/2/2024", "31/01/24" (years 00-49 are 2000-2049, 50-99 are 1950-1999),
// "31-01-2024", "31.01.2024" and the ISO form "2024-01-31"; a time after the date
// ("31/01/2024 10:00") is ignored. Blanks around are ignored.
bool TryStrToDate(const QString& text, QDate& date);
// Raises EnError for a text that is not a date.
QDate StrToDate(const QString& text);
// The default (a null date unless given) for a text that is not a date.
QDate StrToDateDef(const QString& text, const QDate& defaultValue = QDate());

}  // namespace Nutil
