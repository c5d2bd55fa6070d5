#include "framework/core/DecimalText.h"

#include <QList>
#include <charconv>
#include <cmath>

namespace Nutil::detail {

void DecimalDigits::normalize() {
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        exponent = 0;
        negative = false;
        return;
    }
    if (first > 0) digits.erase(0, first);
    std::size_t last = digits.find_last_not_of('0');
    if (last + 1 < digits.size()) {
        exponent += static_cast<int>(digits.size() - (last + 1));
        digits.erase(last + 1);
    }
}

namespace {

// Splits to_chars scientific output ("-1.2345e+03") into digits and the exponent of the last one.
DecimalDigits fromScientific(const char* begin, const char* end) {
    DecimalDigits result;
    const char* p = begin;
    if (p != end && *p == '-') {
        result.negative = true;
        ++p;
    }
    int exponent10 = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') result.digits.push_back(*p);
    }
    if (p != end) {
        ++p;
        std::from_chars(p + (*p == '+' ? 1 : 0), end, exponent10);
    }
    result.exponent = exponent10 - static_cast<int>(result.digits.size()) + 1;
    result.normalize();
    return result;
}

}  // namespace

DecimalDigits decimalOfDouble(double value) {
    if (!std::isfinite(value) || value == 0) return {};
    char buffer[64];
    if (std::fabs(value) < 1e15) {
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
        DecimalDigits result = fromScientific(buffer, end);
        // 15 digits can round up to 1e15 itself; that is still exact.
        return result;
    }
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return fromScientific(buffer, end);
}

DecimalDigits roundDecimal(DecimalDigits value, int decimals, RoundingMode mode) {
    if (value.isZero() || value.exponent >= -decimals) return value;
    const long long drop = static_cast<long long>(-decimals) - value.exponent;  // digits to remove, > 0
    const long long count = static_cast<long long>(value.digits.size());
    if (drop > count) return {};
    const char firstDropped = value.digits[static_cast<std::size_t>(count - drop)];
    value.digits.resize(static_cast<std::size_t>(count - drop));
    value.exponent = -decimals;
    if (mode == RoundingMode::HalfAwayFromZero && firstDropped >= '5') {
        // Add one unit at the last kept place, carrying to the left.
        std::size_t i = value.digits.size();
        while (i > 0 && value.digits[i - 1] == '9') value.digits[--i] = '0';
        if (i == 0)
            value.digits.insert(value.digits.begin(), '1');
        else
            ++value.digits[i - 1];
    }
    value.normalize();
    return value;
}

double decimalToDouble(const DecimalDigits& value) {
    if (value.isZero()) return 0.0;
    std::string text;
    text.reserve(value.digits.size() + 16);
    if (value.negative) text.push_back('-');
    text += value.digits;
    text.push_back('e');
    text += std::to_string(value.exponent);
    double result = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small gives zero, as the platform's conversion would.
        const bool large = value.exponent > 0;
        result = large ? HUGE_VAL : 0.0;
        if (value.negative) result = -result;
    }
    return result;
}

namespace {

bool isDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Digits of an integer part written with thousands separators: 1 to 3 digits, then groups of 3.
bool appendGroupedDigits(QStringView text, QChar separator, std::string& out) {
    const auto groups = text.split(separator);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups[i];
        if (group.isEmpty() || group.size() > 3 || (i > 0 && group.size() != 3)) return false;
        for (QChar c : group) {
            if (!isDigit(c)) return false;
            out.push_back(static_cast<char>(c.unicode()));
        }
    }
    return true;
}

bool appendDigits(QStringView text, std::string& out) {
    for (QChar c : text) {
        if (!isDigit(c)) return false;
        out.push_back(static_cast<char>(c.unicode()));
    }
    return true;
}

}  // namespace

std::optional<ParsedDecimal> parseDecimal(QStringView text, bool allowExponent) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    long long exponentPart = 0;
    if (allowExponent) {
        const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
        if (e >= 0) {
            QStringView exponentText = text.mid(e + 1);
            text = text.left(e);
            bool exponentNegative = false;
            if (!exponentText.isEmpty() && (exponentText.front() == u'-' || exponentText.front() == u'+')) {
                exponentNegative = exponentText.front() == u'-';
                exponentText = exponentText.mid(1);
            }
            if (exponentText.isEmpty() || exponentText.size() > 6) return std::nullopt;
            for (QChar c : exponentText) {
                if (!isDigit(c)) return std::nullopt;
                exponentPart = exponentPart * 10 + (c.unicode() - '0');
            }
            if (exponentNegative) exponentPart = -exponentPart;
        }
    }

    std::string integerDigits;
    std::string fractionDigits;
    const QChar comma = QLatin1Char(',');
    const QChar point = QLatin1Char('.');
    const qsizetype commas = text.count(comma);
    const qsizetype points = text.count(point);
    if (commas > 1) return std::nullopt;
    if (commas == 1) {
        const qsizetype at = text.indexOf(comma);
        const QStringView integerText = text.left(at);
        const QStringView fractionText = text.mid(at + 1);
        if (integerText.contains(point)) {
            if (!appendGroupedDigits(integerText, point, integerDigits)) return std::nullopt;
        } else if (!appendDigits(integerText, integerDigits)) {
            return std::nullopt;
        }
        if (!appendDigits(fractionText, fractionDigits)) return std::nullopt;
    } else if (points == 1) {
        const qsizetype at = text.indexOf(point);
        if (!appendDigits(text.left(at), integerDigits) || !appendDigits(text.mid(at + 1), fractionDigits))
            return std::nullopt;
    } else if (points > 1) {
        if (!appendGroupedDigits(text, point, integerDigits)) return std::nullopt;
    } else if (!appendDigits(text, integerDigits)) {
        return std::nullopt;
    }
    if (integerDigits.empty() && fractionDigits.empty()) return std::nullopt;

    ParsedDecimal result;
    result.typedScale = static_cast<int>(fractionDigits.size());
    result.value.negative = negative;
    result.value.digits = integerDigits + fractionDigits;
    const long long exponent = exponentPart - static_cast<long long>(fractionDigits.size());
    if (exponent > 100000 || exponent < -100000) return std::nullopt;
    result.value.exponent = static_cast<int>(exponent);
    result.value.normalize();
    return result;
}

QString formatDecimal(const DecimalDigits& input, const DecimalFormat& format) {
    const DecimalDigits value = roundDecimal(input, format.maxDecimals, RoundingMode::HalfAwayFromZero);
    std::string integerPart;
    std::string fractionPart;
    const long long count = static_cast<long long>(value.digits.size());
    if (value.exponent >= 0) {
        integerPart = value.digits;
        if (!value.isZero()) integerPart.append(static_cast<std::size_t>(value.exponent), '0');
    } else {
        const long long fractionLength = -static_cast<long long>(value.exponent);
        if (count > fractionLength) {
            integerPart = value.digits.substr(0, static_cast<std::size_t>(count - fractionLength));
            fractionPart = value.digits.substr(static_cast<std::size_t>(count - fractionLength));
        } else {
            fractionPart = std::string(static_cast<std::size_t>(fractionLength - count), '0') + value.digits;
        }
    }
    if (static_cast<int>(fractionPart.size()) < format.minDecimals)
        fractionPart.append(static_cast<std::size_t>(format.minDecimals) - fractionPart.size(), '0');
    if (static_cast<int>(integerPart.size()) < format.minIntegerDigits)
        integerPart.insert(0, static_cast<std::size_t>(format.minIntegerDigits) - integerPart.size(), '0');

    QString result;
    result.reserve(static_cast<qsizetype>(integerPart.size() + fractionPart.size()) + 8);
    if (value.negative) result.append(u'-');
    const std::size_t length = integerPart.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (!format.groupSeparator.isNull() && i > 0 && (length - i) % 3 == 0)
            result.append(format.groupSeparator);
        result.append(QLatin1Char(integerPart[i]));
    }
    if (!fractionPart.empty()) {
        result.append(format.decimalSeparator);
        result.append(QLatin1String(fractionPart.data(), static_cast<qsizetype>(fractionPart.size())));
    }
    return result;
}

QString plainDecimalText(const DecimalDigits& value) {
    DecimalFormat format;
    format.maxDecimals = value.exponent < 0 ? -value.exponent : 0;
    return formatDecimal(value, format);
}

QString formatDisplay(const DecimalDigits& value, int decimals) {
    DecimalFormat format;
    format.minDecimals = decimals;
    format.maxDecimals = decimals;
    format.decimalSeparator = QLatin1Char(',');
    format.groupSeparator = QLatin1Char('.');
    return formatDecimal(value, format);
}

}  // namespace Nutil::detail
