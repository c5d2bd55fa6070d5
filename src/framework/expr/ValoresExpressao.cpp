#include "framework/expr/ValoresExpressao.h"

#include "framework/core/ValueTypes.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include "framework/core/Currency.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"

using namespace Qt::StringLiterals;

namespace Nfieldexpressions_u {

namespace {

enum class Classe { Vazio, Logico, Numero, Data, Texto, Lista, Outro };

Classe classificar(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return Classe::Vazio;
    const int tipo = valor.typeId();
    if (Nutil::ehTipoInteiro(tipo)) return Classe::Numero;
    switch (tipo) {
        case QMetaType::Bool:
            return Classe::Logico;
        case QMetaType::Double:
        case QMetaType::Float:
            return Classe::Numero;
        case QMetaType::QDate:
            return valor.toDate().isValid() ? Classe::Data : Classe::Vazio;
        case QMetaType::QDateTime:
            return valor.toDateTime().isValid() ? Classe::Data : Classe::Vazio;
        case QMetaType::QString:
            return valor.toString().isEmpty() ? Classe::Vazio : Classe::Texto;
        case QMetaType::QByteArray:
            return valor.toByteArray().isEmpty() ? Classe::Vazio : Classe::Texto;
        case QMetaType::QChar:
            return Classe::Texto;
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
            return Classe::Lista;
        default:
            break;
    }
    if (tipo == qMetaTypeId<Currency>() || tipo == qMetaTypeId<Bcd>()) return Classe::Numero;
    return Classe::Outro;
}

QString textoSimples(const QVariant& valor) {
    return valor.typeId() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray())
                                                   : valor.toString();
}

// Day numbers as the platform counts them: 0 is 30/12/1899.
const qint64 kDiaZero = QDate(1899, 12, 30).toJulianDay();
constexpr qint64 kMilissegundosDia = 86400000;

Bcd diaDaData(const QDate& data) {
    return Bcd::fromInt(data.toJulianDay() - kDiaZero);
}

Bcd diaDoValor(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QDateTime) {
        const QDateTime momento = valor.toDateTime();
        const qint64 ms = momento.time().msecsSinceStartOfDay();
        Bcd dia = diaDaData(momento.date());
        if (ms != 0) dia += Bcd::fromInt(ms).divided(Bcd::fromInt(kMilissegundosDia), 9);
        return dia;
    }
    return diaDaData(valor.toDate());
}

// The date texts the language compares as dates: "dd/mm/yyyy" (one-digit day and month too).
std::optional<QDate> dataDeTexto(const QString& texto) {
    static const QRegularExpression formato(u"^\\s*\\d{1,2}/\\d{1,2}/\\d{4}\\s*$"_s);
    QDate data;
    if (texto.count(u'/') != 2 || !formato.match(texto).hasMatch() || !Nutil::TryStrToDate(texto, data))
        return std::nullopt;
    return data;
}

// A value as a day number when it can stand beside a date.
std::optional<Bcd> comoDia(const QVariant& valor, Classe classe) {
    switch (classe) {
        case Classe::Data:
            return diaDoValor(valor);
        case Classe::Vazio:
            return Bcd();
        case Classe::Numero:
            return ValorNumerico(valor);
        case Classe::Texto: {
            QDate data;
            if (Nutil::TryStrToDate(textoSimples(valor), data)) return diaDaData(data);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

template <class T>
int sinal(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

std::optional<QString> TextoDoValor(const QVariant& valor) {
    switch (classificar(valor)) {
        case Classe::Vazio:
            return QString();
        case Classe::Lista:
            return std::nullopt;
        default:
            break;
    }
    const int tipo = valor.typeId();
    switch (tipo) {
        case QMetaType::Bool:
            return valor.toBool() ? u"true"_s : u"false"_s;
        case QMetaType::Double:
        case QMetaType::Float:
            return Nutil::FloatToStr(valor.toDouble());
        case QMetaType::QDate:
            return Nutil::DateToStr(valor.toDate());
        case QMetaType::QDateTime: {
            const QDateTime momento = valor.toDateTime();
            if (momento.time().msecsSinceStartOfDay() == 0) return Nutil::DateToStr(momento.date());
            return Nutil::DateTimeToStr(momento);
        }
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::QChar:
            return textoSimples(valor);
        default:
            break;
    }
    if (tipo == qMetaTypeId<Currency>()) return valor.value<Currency>().toString().replace(u'.', u',');
    if (tipo == qMetaTypeId<Bcd>()) return valor.value<Bcd>().normalized().toString().replace(u'.', u',');
    if (classificar(valor) == Classe::Numero) return valor.toString();  // integers
    if (valor.canConvert<QString>()) return valor.toString();
    return std::nullopt;
}

QString TextoArgumento(const QVariant& valor) {
    if (classificar(valor) == Classe::Lista) {
        QStringList itens;
        for (const QVariant& item : valor.toList()) itens << TextoArgumento(item);
        return itens.join(u',');
    }
    return TextoDoValor(valor).value_or(QString());
}

bool ValorVazio(const QVariant& valor) {
    switch (classificar(valor)) {
        case Classe::Vazio:
            return true;
        case Classe::Texto:
            return textoSimples(valor).trimmed().isEmpty();
        case Classe::Lista:
            return valor.toList().isEmpty();
        default:
            return false;
    }
}

std::optional<Bcd> ValorNumerico(const QVariant& valor) {
    const Classe classe = classificar(valor);
    switch (classe) {
        case Classe::Vazio:
            return Bcd();
        case Classe::Logico:
            return Bcd::fromInt(valor.toBool() ? 1 : 0);
        case Classe::Data:
            return diaDoValor(valor);
        case Classe::Texto: {
            const QString texto = textoSimples(valor).trimmed();
            if (texto.isEmpty()) return Bcd();
            return Bcd::tryFromString(texto);
        }
        case Classe::Numero:
            break;
        default:
            return std::nullopt;
    }
    const int tipo = valor.typeId();
    try {
        if (tipo == qMetaTypeId<Bcd>()) return valor.value<Bcd>();
        if (tipo == qMetaTypeId<Currency>()) return Bcd::fromCurrency(valor.value<Currency>());
        if (tipo == QMetaType::Double || tipo == QMetaType::Float) return Bcd::fromDouble(valor.toDouble());
        if (tipo == QMetaType::ULongLong || tipo == QMetaType::ULong)
            return Bcd::fromMantissa(static_cast<Bcd::Mantissa>(valor.toULongLong()), 0);
        return Bcd::fromInt(valor.toLongLong());
    } catch (const EnError&) {
        return std::nullopt;  // not finite, or beyond 38 digits
    }
}

std::optional<bool> ValorLogico(const QVariant& valor) {
    switch (classificar(valor)) {
        case Classe::Vazio:
            return false;
        case Classe::Logico:
            return valor.toBool();
        case Classe::Numero:
        case Classe::Texto: {
            if (classificar(valor) == Classe::Texto) {
                const QString texto = textoSimples(valor).trimmed();
                if (texto.compare(u"true"_s, Qt::CaseInsensitive) == 0) return true;
                if (texto.compare(u"false"_s, Qt::CaseInsensitive) == 0) return false;
            }
            if (const auto numero = ValorNumerico(valor)) return !numero->isZero();
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

int CompararValores(const QVariant& a, const QVariant& b) {
    const Classe classeA = classificar(a);
    const Classe classeB = classificar(b);

    if (classeA == Classe::Logico || classeB == Classe::Logico) {
        const auto logicoA = ValorLogico(a);
        const auto logicoB = ValorLogico(b);
        if (logicoA && logicoB) return sinal(int(*logicoA), int(*logicoB));
    }

    if (classeA == Classe::Data || classeB == Classe::Data) {
        const auto diaA = comoDia(a, classeA);
        const auto diaB = comoDia(b, classeB);
        if (diaA && diaB) return sinal(*diaA, *diaB);
    } else if (classeA == Classe::Texto && classeB == Classe::Texto) {
        const auto dataA = dataDeTexto(textoSimples(a));
        const auto dataB = dataA ? dataDeTexto(textoSimples(b)) : std::nullopt;
        if (dataA && dataB) return sinal(*dataA, *dataB);
    }

    if (classeA == Classe::Numero || classeB == Classe::Numero) {
        const auto podeSerNumero = [](Classe classe) {
            return classe == Classe::Numero || classe == Classe::Texto || classe == Classe::Vazio;
        };
        if (podeSerNumero(classeA) && podeSerNumero(classeB)) {
            const auto numeroA = ValorNumerico(a);
            const auto numeroB = ValorNumerico(b);
            if (numeroA && numeroB) return sinal(*numeroA, *numeroB);
        }
    }

    const int ordem = TextoArgumento(a).compare(TextoArgumento(b));
    return ordem < 0 ? -1 : (ordem > 0 ? 1 : 0);
}

}  // namespace Nfieldexpressions_u
