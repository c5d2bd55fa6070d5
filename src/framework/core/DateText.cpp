#include "framework/core/DateText.h"

#include <QRegularExpression>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace Nutil {

QString DateToStr(const QDate& date) {
    return date.isValid() ? date.toString(u"dd/MM/yyyy"_s) : QString();
}

QString DateTimeToStr(const QDateTime& dateTime) {
    return dateTime.isValid() ? dateTime.toString(u"dd/MM/yyyy HH:mm:ss"_s) : QString();
}

bool TryStrToDate(const QString& text, QDate& date) {
    static const QRegularExpression brazilian(
        u"^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4}|\\d{2})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2}(?:[.,]\\d+)?)?)?$"_s);
    static const QRegularExpression iso(
        u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2}(?:[.,]\\d+)?)?)?$"_s);
    const QString trimmed = text.trimmed();
    int day = 0;
    int month = 0;
    int year = 0;
    if (const auto match = iso.match(trimmed); match.hasMatch()) {
        year = match.captured(1).toInt();
        month = match.captured(2).toInt();
        day = match.captured(3).toInt();
    } else if (const auto match = brazilian.match(trimmed); match.hasMatch()) {
        day = match.captured(1).toInt();
        month = match.captured(2).toInt();
        const QString yearText = match.captured(3);
        year = yearText.toInt();
        if (yearText.size() == 2) year += year < 50 ? 2000 : 1900;
    } else {
        return false;
    }
    const QDate result(year, month, day);
    if (!result.isValid()) return false;
    date = result;
    return true;
}

QDate StrToDate(const QString& text) {
    QDate date;
    if (!TryStrToDate(text, date)) throw EnError(u"\"%1\" não é uma data válida."_s.arg(text));
    return date;
}

QDate StrToDateDef(const QString& text, const QDate& defaultValue) {
    QDate date;
    return TryStrToDate(text, date) ? date : defaultValue;
}

}  // namespace Nutil
