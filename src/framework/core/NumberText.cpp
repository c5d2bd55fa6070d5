#include "framework/core/NumberText.h"

#include <QVariant>
#include <cmath>
#include <limits>

#include "framework/core/DecimalText.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"

using namespace Qt::StringLiterals;

namespace Nutil {

using detail::DecimalDigits;

QString LimparStrToInteger(const QString& text, const QString& defaultText) {
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= '0' && c.unicode() <= '9') digits.append(c);
    }
    return digits.isEmpty() ? defaultText : digits;
}

bool TryStrToFloat(const QString& text, double& value) {
    const auto parsed = detail::parseDecimal(text, true);
    if (!parsed) return false;
    const double result = detail::decimalToDouble(parsed->value);
    if (!std::isfinite(result)) return false;
    value = result;
    return true;
}

double nStrToFloatDef(const QString& text, double defaultValue) {
    double value = 0;
    return TryStrToFloat(text, value) ? value : defaultValue;
}

double StrToFloat(const QString& text) {
    double value = 0;
    if (!TryStrToFloat(text, value)) throw EnError(u"\"%1\" não é um número válido."_s.arg(text));
    return value;
}

bool TryStrToInt64(const QString& text, qint64& value) {
    const QString trimmed = text.trimmed();
    qsizetype position = 0;
    bool negative = false;
    if (!trimmed.isEmpty() && (trimmed[0] == u'-' || trimmed[0] == u'+')) {
        negative = trimmed[0] == u'-';
        position = 1;
    }
    if (position >= trimmed.size()) return false;
    qint64 result = 0;
    for (; position < trimmed.size(); ++position) {
        const char16_t c = trimmed[position].unicode();
        if (c < '0' || c > '9') return false;
        const int digit = c - '0';
        // Accumulate negatively so that the minimum value fits.
        if (__builtin_mul_overflow(result, 10, &result) || __builtin_sub_overflow(result, digit, &result))
            return false;
    }
    if (!negative) {
        if (result == std::numeric_limits<qint64>::min()) return false;
        result = -result;
    }
    value = result;
    return true;
}

bool TryStrToInt(const QString& text, int& value) {
    qint64 wide = 0;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min() ||
        wide > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(wide);
    return true;
}

int StrToIntDef(const QString& text, int defaultValue) {
    int value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

qint64 StrToInt64Def(const QString& text, qint64 defaultValue) {
    qint64 value = 0;
    return TryStrToInt64(text, value) ? value : defaultValue;
}

int StrToInt(const QString& text) {
    int value = 0;
    if (!TryStrToInt(text, value)) throw EnError(u"\"%1\" não é um número inteiro válido."_s.arg(text));
    return value;
}

namespace {

bool roundedToInt(double value, int& result) {
    if (!std::isfinite(value)) return false;
    const double rounded = RoundValor(value, 0);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return false;
    result = static_cast<int>(rounded);
    return true;
}

}  // namespace

int VarToIntDef(const QVariant& value, int defaultValue) {
    if (!value.isValid() || value.isNull()) return defaultValue;
    const QMetaType type = value.metaType();
    int result = 0;
    switch (type.id()) {
        case QMetaType::Bool:
            return value.toBool() ? 1 : 0;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Char:
            return value.toInt();
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            bool ok = false;
            const qlonglong wide = value.toLongLong(&ok);
            if (!ok || (type.id() == QMetaType::ULongLong && value.toULongLong() > quint64(LLONG_MAX)))
                return defaultValue;
            if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
                return defaultValue;
            return static_cast<int>(wide);
        }
        case QMetaType::Double:
        case QMetaType::Float:
            return roundedToInt(value.toDouble(), result) ? result : defaultValue;
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QChar: {
            const QString text = value.toString();
            if (TryStrToInt(text, result)) return result;
            double number = 0;
            if (TryStrToFloat(text, number) && roundedToInt(number, result)) return result;
            return defaultValue;
        }
        default:
            break;
    }
    if (type == QMetaType::fromType<Currency>()) {
        const Currency rounded = value.value<Currency>().rounded(0);
        const qint64 units = rounded.raw() / Currency::Scale;
        if (units < std::numeric_limits<int>::min() || units > std::numeric_limits<int>::max())
            return defaultValue;
        return static_cast<int>(units);
    }
    if (type == QMetaType::fromType<Bcd>()) {
        const Bcd rounded = value.value<Bcd>().rescaled(0);
        if (rounded.mantissa() < std::numeric_limits<int>::min() ||
            rounded.mantissa() > std::numeric_limits<int>::max())
            return defaultValue;
        return static_cast<int>(rounded.mantissa());
    }
    return defaultValue;
}

double VarToFloatDef(const QVariant& value, double defaultValue) {
    if (!value.isValid() || value.isNull()) return defaultValue;
    switch (value.metaType().id()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QChar:
            return nStrToFloatDef(value.toString(), defaultValue);
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            return defaultValue;
        default:
            break;
    }
    bool ok = false;
    const double result = value.toDouble(&ok);
    return ok ? result : defaultValue;
}

QString FloatToStr(double value) {
    if (std::isnan(value)) return u"NAN"_s;
    if (std::isinf(value)) return value > 0 ? u"INF"_s : u"-INF"_s;
    const DecimalDigits digits = detail::decimalOfDouble(value);
    if (digits.isZero()) return u"0"_s;
    const int scientificExponent = digits.exponent + static_cast<int>(digits.digits.size()) - 1;
    if (scientificExponent >= 15 || scientificExponent < -4) {
        QString text;
        if (digits.negative) text.append(u'-');
        text.append(QLatin1Char(digits.digits[0]));
        if (digits.digits.size() > 1) {
            text.append(u',');
            text.append(
                QLatin1String(digits.digits.data() + 1, static_cast<qsizetype>(digits.digits.size() - 1)));
        }
        text.append(u'E');
        text.append(QString::number(scientificExponent));
        return text;
    }
    detail::DecimalFormat format;
    format.maxDecimals = digits.exponent < 0 ? -digits.exponent : 0;
    format.decimalSeparator = QLatin1Char(',');
    return detail::formatDecimal(digits, format);
}

namespace {

struct MaskSection {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool hasDigits = false;
};

QStringList splitSections(const QString& mask) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            current.append(c);
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            current.append(c);
        } else if (c == u';') {
            sections.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    sections.append(current);
    return sections;
}

MaskSection parseSection(const QString& section) {
    MaskSection result;
    bool afterPoint = false;
    int fractionPlaceholders = 0;
    QChar quote;
    auto literal = [&result](QChar c) {
        if (result.hasDigits)
            result.suffix.append(c);
        else
            result.prefix.append(c);
    };
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            result.hasDigits = true;
            if (afterPoint) {
                ++fractionPlaceholders;
                if (c == u'0') result.minDecimals = fractionPlaceholders;
            } else if (c == u'0') {
                ++result.minIntegerDigits;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            result.grouping = true;
        } else {
            literal(c);
        }
    }
    result.maxDecimals = fractionPlaceholders;
    return result;
}

QString formatWithMask(const QString& mask, DecimalDigits value) {
    const QStringList sections = splitSections(mask);
    MaskSection section = parseSection(sections[0]);
    DecimalDigits rounded =
        detail::roundDecimal(value, section.maxDecimals, detail::RoundingMode::HalfAwayFromZero);
    if (rounded.isZero() && sections.size() > 2 && !sections[2].isEmpty()) {
        section = parseSection(sections[2]);
    } else if (value.negative && sections.size() > 1 && !sections[1].isEmpty()) {
        section = parseSection(sections[1]);
        value.negative = false;  // the negative section writes its own sign, if any
    }
    if (!section.hasDigits) return section.prefix + section.suffix;

    detail::DecimalFormat format;
    format.minDecimals = section.minDecimals;
    format.maxDecimals = section.maxDecimals;
    format.minIntegerDigits = section.minIntegerDigits;
    format.decimalSeparator = QLatin1Char(',');
    if (section.grouping) format.groupSeparator = QLatin1Char('.');
    QString number = detail::formatDecimal(value, format);
    QString sign;
    if (number.startsWith(u'-')) {
        sign = u"-"_s;
        number.remove(0, 1);
    }
    return sign + section.prefix + number + section.suffix;
}

DecimalDigits decimalOfText(const QString& canonical) {
    const auto parsed = detail::parseDecimal(canonical, false);
    return parsed ? parsed->value : DecimalDigits();
}

}  // namespace

QString FormatFloat(const QString& mask, double value) {
    if (!std::isfinite(value)) return FloatToStr(value);
    if (mask.isEmpty()) return FloatToStr(value);
    return formatWithMask(mask, detail::decimalOfDouble(value));
}

QString FormatFloat(const QString& mask, Currency value) {
    if (mask.isEmpty()) return FloatToStr(value.toDouble());
    return formatWithMask(mask, decimalOfText(value.toString()));
}

QString FormatFloat(const QString& mask, const Bcd& value) {
    if (mask.isEmpty()) return FloatToStr(value.toDouble());
    return formatWithMask(mask, decimalOfText(value.toString()));
}

QString PreencherEsquerda(const QString& text, int width, QChar fill) {
    return text.size() >= width ? text : QString(width - text.size(), fill) + text;
}

QString PreencherDireita(const QString& text, int width, QChar fill) {
    return text.size() >= width ? text : text + QString(width - text.size(), fill);
}

QStringList StrToStrArray(const QString& text, const QString& separator) {
    if (text.isEmpty()) return {};
    return text.split(separator, Qt::KeepEmptyParts);
}

QStringList ListaDeNomes(const QString& text) {
    QStringList names;
    for (const QString& part : text.split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

}  // namespace Nutil
