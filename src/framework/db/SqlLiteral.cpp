#include "framework/db/SqlLiteral.h"

#include "framework/core/ValueTypes.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/core/DateText.h"
#include "framework/core/DecimalText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"

using namespace Qt::StringLiterals;

namespace vorb::sql_literal {

bool valorNulo(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return true;
    const int id = value.metaType().id();
    if (id == QMetaType::QDate) return !value.toDate().isValid();
    if (id == QMetaType::QDateTime) return !value.toDateTime().isValid();
    return false;
}

QString operadorComparacao(const QString& op) {
    const QString simplified = op.simplified().toLower();
    static const QStringList allowed = {u"="_s, u"<>"_s, u"!="_s,   u"<"_s,       u"<="_s,
                                        u">"_s, u">="_s, u"like"_s, u"not like"_s};
    if (!allowed.contains(simplified)) throw EnError(u"Operador de comparação inválido: \"%1\"."_s.arg(op));
    return simplified;
}

}  // namespace vorb::sql_literal

namespace Nutil {

namespace {

const QString kNull = u"NULL"_s;

QString quoted(const QString& text) {
    if (text.contains(QChar(u'\0')))
        throw EnError(u"O texto contém o caractere nulo (código 0) e não pode ser usado em SQL."_s);
    QString result;
    result.reserve(text.size() + 2);
    result.append(u'\'');
    for (QChar c : text) {
        if (c == u'\'') result.append(u'\'');
        result.append(c);
    }
    result.append(u'\'');
    return result;
}

[[noreturn]] void throwNotConvertible(const QVariant& value, const char* kind) {
    throw EnError(u"O valor \"%1\" não pode ser escrito em SQL como %2."_s.arg(value.toString(),
                                                                               QString::fromUtf8(kind)));
}

QString doubleText(double value) {
    if (!std::isfinite(value)) throw EnError(u"Valor numérico inválido (infinito ou indefinido) em SQL."_s);
    return detail::plainDecimalText(detail::decimalOfDouble(value));
}

QString dateText(const QDate& date) {
    return quoted(date.toString(u"yyyy-MM-dd"_s));
}

QString dateTimeText(const QDateTime& dateTime) {
    const QString format =
        dateTime.time().msec() != 0 ? u"yyyy-MM-dd HH:mm:ss.zzz"_s : u"yyyy-MM-dd HH:mm:ss"_s;
    return quoted(dateTime.toString(format));
}

bool isIntegerType(int id) {
    return Nutil::ehTipoInteiro(id);
}

bool isTextType(int id) {
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

bool isCurrency(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Currency>();
}
bool isBcd(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Bcd>();
}

QString integerText(const QVariant& value) {
    const int id = value.metaType().id();
    if (id == QMetaType::ULongLong || id == QMetaType::ULong || id == QMetaType::UInt)
        return QString::number(value.toULongLong());
    return QString::number(value.toLongLong());
}

QString autoLiteral(const QVariant& value) {
    if (vorb::sql_literal::valorNulo(value)) return kNull;
    const int id = value.metaType().id();
    if (id == QMetaType::Bool) return value.toBool() ? u"'1'"_s : u"'0'"_s;
    if (isIntegerType(id)) return integerText(value);
    if (id == QMetaType::Double || id == QMetaType::Float) return doubleText(value.toDouble());
    if (isTextType(id)) return quoted(value.toString());
    if (id == QMetaType::QDate) return dateText(value.toDate());
    if (id == QMetaType::QDateTime) return dateTimeText(value.toDateTime());
    if (id == QMetaType::QTime) return quoted(value.toTime().toString(u"HH:mm:ss"_s));
    if (isCurrency(value)) return value.value<Currency>().toString();
    if (isBcd(value)) return value.value<Bcd>().toString();
    throw EnError(u"Tipo de valor sem forma em SQL: %1."_s.arg(QString::fromLatin1(value.typeName())));
}

// The value as an exact decimal, for the numeric kinds.
std::optional<Bcd> decimalOf(const QVariant& value) {
    const int id = value.metaType().id();
    if (id == QMetaType::Bool) return Bcd::fromInt(value.toBool() ? 1 : 0);
    if (isIntegerType(id)) {
        if (id == QMetaType::ULongLong && value.toULongLong() > quint64(LLONG_MAX)) return std::nullopt;
        return Bcd::fromInt(value.toLongLong());
    }
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double number = value.toDouble();
        if (!std::isfinite(number)) return std::nullopt;
        try {
            return Bcd::fromDouble(number);
        } catch (const EnError&) {
            return std::nullopt;
        }
    }
    if (isCurrency(value)) return Bcd::fromCurrency(value.value<Currency>());
    if (isBcd(value)) return value.value<Bcd>();
    if (isTextType(id)) {
        const auto parsed = detail::parseDecimal(value.toString(), true);
        if (!parsed) return std::nullopt;
        return Bcd::tryFromString(detail::plainDecimalText(parsed->value));
    }
    return std::nullopt;
}

std::optional<QDate> dateOf(const QVariant& value) {
    const int id = value.metaType().id();
    if (id == QMetaType::QDate) return value.toDate();
    if (id == QMetaType::QDateTime) return value.toDateTime().date();
    if (isTextType(id)) {
        QDate date;
        if (TryStrToDate(value.toString(), date)) return date;
    }
    return std::nullopt;
}

std::optional<QDateTime> dateTimeOf(const QVariant& value) {
    const int id = value.metaType().id();
    if (id == QMetaType::QDateTime) return value.toDateTime();
    if (id == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
    if (isTextType(id)) {
        const QString text = value.toString().trimmed();
        for (const QString& format :
             {u"yyyy-MM-dd HH:mm:ss.zzz"_s, u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-ddTHH:mm:ss"_s,
              u"dd/MM/yyyy HH:mm:ss"_s, u"dd/MM/yyyy HH:mm"_s}) {
            const QDateTime dateTime = QDateTime::fromString(text, format);
            if (dateTime.isValid()) return dateTime;
        }
        QDate date;
        if (TryStrToDate(text, date)) return QDateTime(date, QTime(0, 0));
    }
    return std::nullopt;
}

std::optional<bool> flagOf(const QVariant& value) {
    const int id = value.metaType().id();
    if (id == QMetaType::Bool) return value.toBool();
    if (isIntegerType(id)) return value.toLongLong() != 0;
    if (isTextType(id)) {
        const QString text = value.toString().trimmed().toLower();
        if (text == u"1"_s || text == u"true"_s || text == u"s"_s || text == u"sim"_s) return true;
        if (text == u"0"_s || text == u"false"_s || text == u"n"_s || text == QLatin1String("não") ||
            text == u"nao"_s)
            return false;
    }
    return std::nullopt;
}

QString literal(const QVariant& value, SqlLiteralKind kind) {
    if (kind == SqlLiteralKind::Auto) return autoLiteral(value);
    if (vorb::sql_literal::valorNulo(value)) return kNull;
    // An empty text has no number or date: it is written as NULL.
    if (kind != SqlLiteralKind::Text && isTextType(value.metaType().id()) &&
        value.toString().trimmed().isEmpty())
        return kNull;
    switch (kind) {
        case SqlLiteralKind::Integer: {
            const auto decimal = decimalOf(value);
            if (!decimal) throwNotConvertible(value, "número inteiro");
            return decimal->rescaled(0).toString();
        }
        case SqlLiteralKind::Float:
            if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
                return doubleText(value.toDouble());
            [[fallthrough]];
        case SqlLiteralKind::Decimal: {
            const auto decimal = decimalOf(value);
            if (!decimal) throwNotConvertible(value, "número");
            return decimal->normalized().toString();
        }
        case SqlLiteralKind::Date: {
            const auto date = dateOf(value);
            if (!date) throwNotConvertible(value, "data");
            return dateText(*date);
        }
        case SqlLiteralKind::DateTime: {
            const auto dateTime = dateTimeOf(value);
            if (!dateTime) throwNotConvertible(value, "data e hora");
            return dateTimeText(*dateTime);
        }
        case SqlLiteralKind::Flag: {
            const auto flag = flagOf(value);
            if (!flag) throwNotConvertible(value, "indicador (0 ou 1)");
            return *flag ? u"'1'"_s : u"'0'"_s;
        }
        case SqlLiteralKind::Text: {
            const int id = value.metaType().id();
            if (isTextType(id)) return quoted(value.toString());
            const QString bare = autoLiteral(value);
            return bare.startsWith(u'\'') ? bare : quoted(bare);
        }
        case SqlLiteralKind::Auto:
            break;
    }
    return autoLiteral(value);
}

QString condition(const QString& column, const QString& op, const QVariant& value, SqlLiteralKind kind) {
    const QString normalized = vorb::sql_literal::operadorComparacao(op);
    const QString text = literal(value, kind);
    if (text == kNull) {
        if (normalized == u"="_s) return column + u" is null"_s;
        if (normalized == u"<>"_s || normalized == u"!="_s) return column + u" is not null"_s;
    }
    return column + u' ' + normalized + u' ' + text;
}

}  // namespace

QString ValorParaSQL(const QVariant& value, SqlLiteralKind kind) {
    return literal(value, kind);
}

QString ValorParaSQL(Currency value) {
    return value.toString();
}

QString ValorParaSQL(const Bcd& value) {
    return value.toString();
}

QString ValorParaSQL(const QString& column, const QString& op, const QVariant& value, SqlLiteralKind kind) {
    return condition(column, op, value, kind);
}

QString ValorParaFiltro(const QVariant& value, SqlLiteralKind kind) {
    return literal(value, kind);
}

QString ValorParaFiltro(const QString& column, const QString& op, const QVariant& value,
                        SqlLiteralKind kind) {
    return condition(column, op, value, kind);
}

}  // namespace Nutil

namespace Nutilinclusao {

namespace {

struct Piece {
    QString low;   // SQL literal
    QString high;  // SQL literal; empty for a single value
    std::optional<Bcd> lowNumber;
    std::optional<Bcd> highNumber;
    QString lowText;
    QString highText;
};

Bcd numberOf(const QString& token, const QString& selection) {
    static const QRegularExpression number(u"^-?\\d+(?:\\.\\d+)?$"_s);
    if (number.match(token).hasMatch()) {
        if (auto value = Bcd::tryFromString(token)) return value->normalized();
    }
    throw EnError(u"Seleção inválida: \"%1\" não é um número (em \"%2\")."_s.arg(token, selection));
}

std::vector<Piece> numericPieces(const QString& selection) {
    static const QRegularExpression range(
        u"^(-?[0-9]+(?:\\.[0-9]+)?)\\s*(?:\\.\\.|-)\\s*(-?[0-9]+(?:\\.[0-9]+)?)$"_s);
    static const QRegularExpression separators(u"[;,]"_s);
    std::vector<Piece> pieces;
    for (const QString& rawItem : selection.split(separators)) {
        const QString item = rawItem.trimmed();
        if (item.isEmpty()) continue;
        Piece piece;
        if (const auto match = range.match(item); match.hasMatch()) {
            Bcd low = numberOf(match.captured(1), selection);
            Bcd high = numberOf(match.captured(2), selection);
            if (high < low) std::swap(low, high);
            piece.lowNumber = low;
            piece.highNumber = high;
            piece.low = low.toString();
            piece.high = high.toString();
        } else if (item.contains(u".."_s)) {
            throw EnError(
                u"Seleção inválida: intervalo \"%1\" incompleto (em \"%2\")."_s.arg(item, selection));
        } else {
            const Bcd value = numberOf(item, selection);
            piece.lowNumber = value;
            piece.low = value.toString();
        }
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Piece> textPieces(const QString& selection) {
    std::vector<Piece> pieces;
    for (const QString& item : selection.split(u';')) {
        if (item.trimmed().isEmpty()) continue;
        Piece piece;
        const qsizetype at = item.indexOf(u".."_s);
        if (at >= 0) {
            piece.lowText = item.left(at);
            piece.highText = item.mid(at + 2);
            if (piece.lowText.trimmed().isEmpty() || piece.highText.trimmed().isEmpty())
                throw EnError(
                    u"Seleção inválida: intervalo \"%1\" incompleto (em \"%2\")."_s.arg(item, selection));
            piece.low = Nutil::ValorParaSQL(piece.lowText);
            piece.high = Nutil::ValorParaSQL(piece.highText);
        } else {
            piece.lowText = item;
            piece.low = Nutil::ValorParaSQL(item);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Piece> piecesOf(const QString& selection, TipoInclusao kind) {
    return kind == TipoInclusao::Texto ? textPieces(selection) : numericPieces(selection);
}

constexpr int kMaxInList = 1000;  // Firebird refuses more than 1500 values in one IN list

}  // namespace

QString FilterInterval(const QString& column, const QString& selection, TipoInclusao kind, bool putAnd) {
    if (selection.trimmed().isEmpty()) return QString();
    const std::vector<Piece> pieces = piecesOf(selection, kind);
    if (pieces.empty()) return QString();

    QStringList singles;
    QStringList terms;
    for (const Piece& piece : pieces) {
        if (piece.high.isEmpty()) {
            if (!singles.contains(piece.low)) singles.append(piece.low);
        }
    }
    if (singles.size() == 1) {
        terms.append(column + u" = "_s + singles.front());
    } else {
        for (qsizetype start = 0; start < singles.size(); start += kMaxInList) {
            terms.append(column + u" in ("_s + singles.mid(start, kMaxInList).join(u", "_s) + u')');
        }
    }
    for (const Piece& piece : pieces) {
        if (!piece.high.isEmpty())
            terms.append(column + u" between "_s + piece.low + u" and "_s + piece.high);
    }
    const QString conditionText = QLatin1Char('(') + terms.join(u" or "_s) + u')';
    return putAnd ? u" and "_s + conditionText : conditionText;
}

namespace {

bool inNumericPieces(const Bcd& number, const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        if (piece.highNumber ? (number >= *piece.lowNumber && number <= *piece.highNumber)
                             : number == *piece.lowNumber)
            return true;
    }
    return false;
}

std::optional<Bcd> numberOfValue(const QVariant& value) {
    const int id = value.metaType().id();
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional<Bcd>(Bcd::fromDouble(number)) : std::nullopt;
    }
    if (value.metaType() == QMetaType::fromType<Currency>())
        return Bcd::fromCurrency(value.value<Currency>());
    if (value.metaType() == QMetaType::fromType<Bcd>()) return value.value<Bcd>();
    if (id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar ||
        id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime)
        return std::nullopt;
    bool ok = false;
    const qlonglong integer = value.toLongLong(&ok);
    return ok ? std::optional<Bcd>(Bcd::fromInt(integer)) : std::nullopt;
}

}  // namespace

bool CheckInInclusion(const QVariant& value, const QString& selection) {
    if (selection.trimmed().isEmpty()) return true;
    if (!value.isValid() || value.isNull()) return false;
    if (const auto number = numberOfValue(value)) return inNumericPieces(*number, numericPieces(selection));

    const QString text = value.toString();
    // A text holding a number against a numeric selection is compared as a number ("8" is in 7..11).
    static const QRegularExpression numberText(u"^\\s*-?\\d+(?:\\.\\d+)?\\s*$"_s);
    if (numberText.match(text).hasMatch()) {
        try {
            return inNumericPieces(numberOf(text.trimmed(), selection), numericPieces(selection));
        } catch (const EnError&) {
            // not a numeric selection: compare as texts below
        }
    }
    for (const Piece& piece : textPieces(selection)) {
        if (piece.highText.isEmpty() ? text == piece.lowText
                                     : (text >= piece.lowText && text <= piece.highText))
            return true;
    }
    return false;
}

}  // namespace Nutilinclusao

namespace Nutilfiltro_u {

namespace {

bool isEmptyValue(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return true;
    const int id = value.metaType().id();
    if (id == QMetaType::QString) return value.toString().isEmpty();
    if (id == QMetaType::QDate) return !value.toDate().isValid();
    if (id == QMetaType::QDateTime) return !value.toDateTime().isValid();
    return false;
}

QString withAnd(const QString& conditionText, bool putAnd) {
    return putAnd ? u" and "_s + conditionText : conditionText;
}

QString compare(const QString& column, const char* op, const QVariant& value, bool putAnd,
                SqlLiteralKind kind) {
    if (isEmptyValue(value)) return QString();
    return withAnd(column + u' ' + QLatin1String(op) + u' ' + Nutil::ValorParaSQL(value, kind), putAnd);
}

}  // namespace

QString FiltroIgual(const QString& column, const QVariant& value, bool putAnd, SqlLiteralKind kind) {
    return compare(column, "=", value, putAnd, kind);
}

QString FiltroDiferente(const QString& column, const QVariant& value, bool putAnd, SqlLiteralKind kind) {
    return compare(column, "<>", value, putAnd, kind);
}

QString FiltroMaior(const QString& column, const QVariant& value, bool putAnd, SqlLiteralKind kind) {
    return compare(column, ">", value, putAnd, kind);
}

QString FiltroMaiorIgual(const QString& column, const QVariant& value, bool putAnd, SqlLiteralKind kind) {
    return compare(column, ">=", value, putAnd, kind);
}

QString FiltroMenor(const QString& column, const QVariant& value, bool putAnd, SqlLiteralKind kind) {
    return compare(column, "<", value, putAnd, kind);
}

QString FiltroMenorIgual(const QString& column, const QVariant& value, bool putAnd, SqlLiteralKind kind) {
    return compare(column, "<=", value, putAnd, kind);
}

QString FiltroEntre(const QString& column, const QVariant& first, const QVariant& last, bool putAnd,
                    SqlLiteralKind kind) {
    const bool noFirst = isEmptyValue(first);
    const bool noLast = isEmptyValue(last);
    if (noFirst && noLast) return QString();
    if (noFirst) return FiltroMenorIgual(column, last, putAnd, kind);
    if (noLast) return FiltroMaiorIgual(column, first, putAnd, kind);
    return withAnd(column + u" between "_s + Nutil::ValorParaSQL(first, kind) + u" and "_s +
                       Nutil::ValorParaSQL(last, kind),
                   putAnd);
}

QString FiltroInclusion(const QString& column, const QString& selection, bool putAnd,
                        Nutilinclusao::TipoInclusao kind) {
    return Nutilinclusao::FilterInterval(column, selection, kind, putAnd);
}

}  // namespace Nutilfiltro_u
