#include "framework/dataset/TnField.h"

#include "framework/core/ValueTypes.h"

#include <QMetaType>
#include <cmath>
#include <limits>

#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/dataset/IndiceDataSet.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QDate kDiaZero(1899, 12, 30);
constexpr qint64 kMsPorDia = 86400000;

template <typename T>
bool eh(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<T>();
}

bool ehInteiro(const QVariant& value) {
    return Nutil::ehTipoInteiro(value.metaType().id());
}

bool ehReal(const QVariant& value) {
    return value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float;
}

bool ehTexto(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

enum class Resultado { Ok, TipoErrado, ForaDoIntervalo };

Resultado inteiroDe(const QVariant& value, qint64& out) {
    if (ehInteiro(value)) {
        if (value.metaType().id() == QMetaType::ULongLong &&
            value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return Resultado::ForaDoIntervalo;
        out = value.toLongLong();
        return Resultado::Ok;
    }
    if (eh<bool>(value)) {
        out = value.toBool() ? 1 : 0;
        return Resultado::Ok;
    }
    if (ehReal(value)) {
        const double number = value.toDouble();
        if (!std::isfinite(number)) return Resultado::TipoErrado;
        const double rounded = Nutil::RoundValor(number, 0);
        if (std::fabs(rounded) >= 9.2e18) return Resultado::ForaDoIntervalo;
        out = static_cast<qint64>(rounded);
        return Resultado::Ok;
    }
    if (eh<Currency>(value)) {
        out = value.value<Currency>().rounded(0).raw() / Currency::Scale;
        return Resultado::Ok;
    }
    if (eh<Bcd>(value) || ehTexto(value)) {
        Bcd decimal;
        if (eh<Bcd>(value)) {
            decimal = value.value<Bcd>();
        } else {
            const QString text = value.toString().trimmed();
            if (Nutil::TryStrToInt64(text, out)) return Resultado::Ok;
            const auto parsed = Bcd::tryFromString(text);
            if (!parsed || parsed->rescaled(parsed->scale()) != parsed->rescaled(0))
                return Resultado::TipoErrado;
            decimal = *parsed;
        }
        const Bcd whole = decimal.rescaled(0);
        if (whole.precision() > 18) return Resultado::ForaDoIntervalo;
        const Bcd::Mantissa mantissa = whole.mantissa();
        if (mantissa > std::numeric_limits<qint64>::max() || mantissa < std::numeric_limits<qint64>::min())
            return Resultado::ForaDoIntervalo;
        out = static_cast<qint64>(mantissa);
        return Resultado::Ok;
    }
    return Resultado::TipoErrado;
}

QDate dataDoDia(double dia) {
    return kDiaZero.addDays(static_cast<qint64>(std::floor(dia)));
}

QTime horaDoDia(double dia) {
    const double fracao = dia - std::floor(dia);
    qint64 ms = static_cast<qint64>(std::llround(fracao * kMsPorDia));
    if (ms >= kMsPorDia) ms = kMsPorDia - 1;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

double diaDaData(const QDateTime& dataHora) {
    const double dias = static_cast<double>(kDiaZero.daysTo(dataHora.date()));
    return dias + static_cast<double>(dataHora.time().msecsSinceStartOfDay()) / kMsPorDia;
}

std::optional<QTime> horaDoTexto(const QString& text) {
    for (const char* format : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm", "H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text, QString::fromLatin1(format));
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

std::optional<QDateTime> dataHoraDoTexto(const QString& raw) {
    const QString text = raw.trimmed();
    for (const char* format :
         {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
          "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm:ss.zzz", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",
          "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm"}) {
        const QDateTime dateTime = QDateTime::fromString(text, QString::fromLatin1(format));
        if (dateTime.isValid()) return dateTime;
    }
    QDate date;
    if (Nutil::TryStrToDate(text, date)) return QDateTime(date, QTime(0, 0));
    return std::nullopt;
}

std::optional<bool> logicoDoTexto(const QString& raw) {
    const QString text = raw.trimmed().toLower();
    static const QStringList verdadeiros = {u"1"_s,   u"t"_s, u"true"_s, u"s"_s,
                                            u"sim"_s, u"y"_s, u"yes"_s,  u"verdadeiro"_s};
    static const QStringList falsos = {u"0"_s,   u"f"_s,   u"false"_s, u"n"_s,
                                       u"não"_s, u"nao"_s, u"no"_s,    u"falso"_s};
    if (verdadeiros.contains(text)) return true;
    if (falsos.contains(text)) return false;
    return std::nullopt;
}

QString textoDecimal(const Bcd& value) {
    QString text = value.normalized().toString();
    text.replace(u'.', u',');
    return text;
}

QString textoDataHora(const QDateTime& value) {
    if (!value.isValid()) return QString();
    if (value.time() == QTime(0, 0)) return Nutil::DateToStr(value.date());
    return Nutil::DateTimeToStr(value);
}

// One conversion per canonical type (a null or blank value was already taken care of).
Resultado paraInteiro(const QVariant& value, TFieldType type, QVariant& out) {
    if (eh<QDate>(value) || eh<QDateTime>(value) || eh<QTime>(value)) return Resultado::TipoErrado;
    qint64 number = 0;
    const Resultado r = inteiroDe(value, number);
    if (r != Resultado::Ok) return r;
    if (type == ftLargeint) {
        out = QVariant::fromValue<qlonglong>(number);
    } else {
        const qint64 low = type == ftSmallint ? -32768 : std::numeric_limits<int>::min();
        const qint64 high = type == ftSmallint ? 32767 : std::numeric_limits<int>::max();
        if (number < low || number > high) return Resultado::ForaDoIntervalo;
        out = QVariant::fromValue<int>(static_cast<int>(number));
    }
    return Resultado::Ok;
}

Resultado paraReal(const QVariant& value, bool texto, QVariant& out) {
    if (ehInteiro(value) || ehReal(value) || eh<bool>(value)) {
        out = value.toDouble();
    } else if (eh<Currency>(value)) {
        out = value.value<Currency>().toDouble();
    } else if (eh<Bcd>(value)) {
        out = value.value<Bcd>().toDouble();
    } else if (texto) {
        double number = 0;
        if (!Nutil::TryStrToFloat(value.toString(), number)) return Resultado::TipoErrado;
        out = number;
    } else {
        return Resultado::TipoErrado;
    }
    if (!std::isfinite(out.toDouble())) return Resultado::TipoErrado;
    return Resultado::Ok;
}

Resultado paraCurrency(const QVariant& value, bool texto, QVariant& out) {
    try {
        if (eh<Currency>(value)) {
            out = QVariant::fromValue(value.value<Currency>());
        } else if (ehInteiro(value) || eh<bool>(value)) {
            qint64 number = 0;
            const Resultado r = inteiroDe(value, number);
            if (r != Resultado::Ok) return r;
            out = QVariant::fromValue(Currency::fromUnits(number));
        } else if (ehReal(value)) {
            if (!std::isfinite(value.toDouble())) return Resultado::TipoErrado;
            out = QVariant::fromValue(Currency::fromDouble(value.toDouble()));
        } else if (eh<Bcd>(value)) {
            out = QVariant::fromValue(value.value<Bcd>().toCurrency());
        } else if (texto) {
            const auto parsed = Currency::tryFromString(value.toString().trimmed());
            if (!parsed) {
                // Bad text, or a number beyond Currency's range.
                return Bcd::tryFromString(value.toString().trimmed()) ? Resultado::ForaDoIntervalo
                                                                      : Resultado::TipoErrado;
            }
            out = QVariant::fromValue(*parsed);
        } else {
            return Resultado::TipoErrado;
        }
    } catch (const EnError&) {
        return Resultado::ForaDoIntervalo;
    }
    return Resultado::Ok;
}

Resultado paraBcd(const QVariant& value, int scale, bool texto, QVariant& out) {
    try {
        Bcd decimal;
        if (eh<Bcd>(value)) {
            decimal = value.value<Bcd>();
        } else if (ehInteiro(value) || eh<bool>(value)) {
            qint64 number = 0;
            const Resultado r = inteiroDe(value, number);
            if (r != Resultado::Ok) return r;
            decimal = Bcd::fromInt(number);
        } else if (ehReal(value)) {
            if (!std::isfinite(value.toDouble())) return Resultado::TipoErrado;
            decimal = Bcd::fromDouble(value.toDouble());
        } else if (eh<Currency>(value)) {
            decimal = Bcd::fromCurrency(value.value<Currency>());
        } else if (texto) {
            const auto parsed = Bcd::tryFromString(value.toString().trimmed());
            if (!parsed) return Resultado::TipoErrado;
            decimal = *parsed;
        } else {
            return Resultado::TipoErrado;
        }
        if (scale >= 0) decimal = decimal.rescaled(std::min(scale, Bcd::MaxScale));
        out = QVariant::fromValue(decimal);
    } catch (const EnError&) {
        return Resultado::ForaDoIntervalo;
    }
    return Resultado::Ok;
}

Resultado paraTexto(const QVariant& value, QVariant& out) {
    if (eh<QString>(value)) {
        out = value;
    } else if (value.metaType().id() == QMetaType::QByteArray) {
        out = QString::fromUtf8(value.toByteArray());
    } else if (value.metaType().id() == QMetaType::QChar) {
        out = QString(value.toChar());
    } else if (eh<bool>(value)) {
        out = value.toBool() ? u"1"_s : u"0"_s;
    } else if (ehInteiro(value)) {
        out = value.metaType().id() == QMetaType::ULongLong ? QString::number(value.toULongLong())
                                                            : QString::number(value.toLongLong());
    } else if (ehReal(value)) {
        out = Nutil::FloatToStr(value.toDouble());
    } else if (eh<Currency>(value)) {
        out = textoDecimal(Bcd::fromCurrency(value.value<Currency>()));
    } else if (eh<Bcd>(value)) {
        out = textoDecimal(value.value<Bcd>());
    } else if (eh<QDate>(value)) {
        out = Nutil::DateToStr(value.toDate());
    } else if (eh<QDateTime>(value)) {
        out = textoDataHora(value.toDateTime());
    } else if (eh<QTime>(value)) {
        out = value.toTime().toString(u"HH:mm:ss"_s);
    } else {
        return Resultado::TipoErrado;
    }
    return Resultado::Ok;
}

Resultado paraData(const QVariant& value, bool texto, QVariant& out) {
    if (eh<QDate>(value)) {
        if (!value.toDate().isValid()) return Resultado::Ok;
        out = value;
    } else if (eh<QDateTime>(value)) {
        if (!value.toDateTime().isValid()) return Resultado::Ok;
        out = value.toDateTime().date();
    } else if (texto) {
        QDate date;
        if (!Nutil::TryStrToDate(value.toString(), date)) return Resultado::TipoErrado;
        out = date;
    } else if (ehInteiro(value) || ehReal(value)) {
        const double dia = value.toDouble();
        if (!std::isfinite(dia)) return Resultado::TipoErrado;
        if (dia != 0) out = dataDoDia(dia);
    } else {
        return Resultado::TipoErrado;
    }
    return Resultado::Ok;
}

Resultado paraHora(const QVariant& value, bool texto, QVariant& out) {
    if (eh<QTime>(value)) {
        if (value.toTime().isValid()) out = value;
    } else if (eh<QDateTime>(value)) {
        if (value.toDateTime().isValid()) out = value.toDateTime().time();
    } else if (texto) {
        const auto time = horaDoTexto(value.toString().trimmed());
        if (!time) return Resultado::TipoErrado;
        out = *time;
    } else if (ehReal(value) || ehInteiro(value)) {
        const double dia = value.toDouble();
        if (!std::isfinite(dia)) return Resultado::TipoErrado;
        out = horaDoDia(dia);
    } else {
        return Resultado::TipoErrado;
    }
    return Resultado::Ok;
}

Resultado paraDataHora(const QVariant& value, bool texto, QVariant& out) {
    if (eh<QDateTime>(value)) {
        if (value.toDateTime().isValid()) out = value;
    } else if (eh<QDate>(value)) {
        if (value.toDate().isValid()) out = QDateTime(value.toDate(), QTime(0, 0));
    } else if (texto) {
        const auto dateTime = dataHoraDoTexto(value.toString());
        if (!dateTime) return Resultado::TipoErrado;
        out = *dateTime;
    } else if (ehReal(value) || ehInteiro(value)) {
        const double dia = value.toDouble();
        if (!std::isfinite(dia)) return Resultado::TipoErrado;
        if (dia != 0) out = QDateTime(dataDoDia(dia), horaDoDia(dia));
    } else {
        return Resultado::TipoErrado;
    }
    return Resultado::Ok;
}

Resultado paraLogico(const QVariant& value, bool texto, QVariant& out) {
    if (eh<bool>(value)) {
        out = value;
    } else if (ehInteiro(value) || ehReal(value)) {
        out = value.toDouble() != 0;
    } else if (texto) {
        const auto flag = logicoDoTexto(value.toString());
        if (!flag) return Resultado::TipoErrado;
        out = *flag;
    } else {
        return Resultado::TipoErrado;
    }
    return Resultado::Ok;
}

// Converts to the canonical type; a blank text is null for every type but the texts.
Resultado converterInterno(const QVariant& value, TFieldType type, int scale, QVariant& out) {
    out = QVariant();
    if (vorb::field_value::nulo(value)) return Resultado::Ok;
    const bool texto = ehTexto(value);
    const bool tipoTexto = type == ftString || type == ftFixedChar || type == ftMemo;
    if (texto && !tipoTexto && value.toString().trimmed().isEmpty()) return Resultado::Ok;

    switch (type) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
            return paraInteiro(value, type, out);
        case ftFloat:
            return paraReal(value, texto, out);
        case ftCurrency:
            return paraCurrency(value, texto, out);
        case ftFMTBcd:
            return paraBcd(value, scale, texto, out);
        case ftString:
        case ftFixedChar:
        case ftMemo:
            return paraTexto(value, out);
        case ftDate:
            return paraData(value, texto, out);
        case ftTime:
            return paraHora(value, texto, out);
        case ftTimeStamp:
            return paraDataHora(value, texto, out);
        case ftBoolean:
            return paraLogico(value, texto, out);
        case ftUnknown:
            break;
    }
    return Resultado::TipoErrado;
}

QString descricaoTipo(TFieldType type) {
    switch (type) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
            return u"número inteiro"_s;
        case ftFloat:
        case ftCurrency:
        case ftFMTBcd:
            return u"número"_s;
        case ftDate:
            return u"data"_s;
        case ftTime:
            return u"hora"_s;
        case ftTimeStamp:
            return u"data e hora"_s;
        case ftBoolean:
            return u"verdadeiro ou falso"_s;
        default:
            return u"texto"_s;
    }
}

}  // namespace

QString FieldTypeName(TFieldType type) {
    switch (type) {
        case ftUnknown:
            return u"ftUnknown"_s;
        case ftSmallint:
            return u"ftSmallint"_s;
        case ftInteger:
            return u"ftInteger"_s;
        case ftLargeint:
            return u"ftLargeint"_s;
        case ftFloat:
            return u"ftFloat"_s;
        case ftCurrency:
            return u"ftCurrency"_s;
        case ftFMTBcd:
            return u"ftFMTBcd"_s;
        case ftString:
            return u"ftString"_s;
        case ftFixedChar:
            return u"ftFixedChar"_s;
        case ftMemo:
            return u"ftMemo"_s;
        case ftDate:
            return u"ftDate"_s;
        case ftTime:
            return u"ftTime"_s;
        case ftTimeStamp:
            return u"ftTimeStamp"_s;
        case ftBoolean:
            return u"ftBoolean"_s;
    }
    return QString();
}

namespace vorb::field_value {

std::optional<QVariant> converter(const QVariant& value, TFieldType type, int scale) {
    QVariant out;
    if (converterInterno(value, type, scale, out) != Resultado::Ok) return std::nullopt;
    return out;
}

}  // namespace vorb::field_value

// ---- TnField ----

TnField::TnField(TnClientDataSet& dataSet, const QString& fieldName, TFieldType dataType, TFieldKind kind,
                 int size)
    : dataSet_(&dataSet), fieldName_(fieldName), dataType_(dataType), fieldKind_(kind), size_(size) {
    if (kind != fkData) providerFlags_ = {};
}

TnField::~TnField() {
    SetLookup(QString(), nullptr, QString(), QString());
}

bool TnField::IsNumeric() const {
    switch (dataType_) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
        case ftFloat:
        case ftCurrency:
        case ftFMTBcd:
            return true;
        default:
            return false;
    }
}

bool TnField::IsText() const {
    return dataType_ == ftString || dataType_ == ftFixedChar || dataType_ == ftMemo;
}

void TnField::SetPrecision(int precision) {
    dataSet_->exigirFechado("alterar a precisão de um campo");
    precision_ = precision;
}

void TnField::SetScale(int scale) {
    dataSet_->exigirFechado("alterar a escala de um campo");
    if (dataType_ == ftFMTBcd) size_ = scale;
}

void TnField::SetDefaultExpression(const QString& expression) {
    defaultExpression_ = expression;
}

void TnField::SetDefaultValue(const QVariant& value) {
    defaultValue_ = value;
}

void TnField::SetLookup(const QString& keyFields, TnClientDataSet* lookupDataSet,
                        const QString& lookupKeyFields, const QString& lookupResultField) {
    if (lookupDataSet_ != lookupDataSet) {
        if (lookupDataSet_) lookupDataSet_->esquecerDependente(this);
        if (lookupDataSet) lookupDataSet->registrarDependente(this);
    }
    keyFields_ = keyFields;
    lookupDataSet_ = lookupDataSet;
    lookupKeyFields_ = lookupKeyFields;
    lookupResultField_ = lookupResultField;
}

const QVariant& TnField::valorRef() const {
    return dataSet_->valorCampo(*this);
}

bool TnField::IsNull() const {
    return vorb::field_value::nulo(valorRef());
}

QVariant TnField::Value() const {
    return valorRef();
}

void TnField::SetValue(const QVariant& value) {
    dataSet_->definirValorCampo(*this, value);
}

void TnField::erroValor(const QVariant& value, const QString& expected) const {
    throw EnField(fieldName_, u"O valor \"%1\" não é válido para o campo %2 (%3)."_s.arg(
                                  value.toString(), DisplayLabel(), expected));
}

QVariant TnField::ConverterValor(const QVariant& value) const {
    if (vorb::field_value::nulo(value)) return QVariant();
    QVariant out;
    const int scale = dataType_ == ftFMTBcd ? size_ : -1;
    switch (converterInterno(value, dataType_, scale, out)) {
        case Resultado::Ok:
            break;
        case Resultado::TipoErrado:
            erroValor(value, descricaoTipo(dataType_));
        case Resultado::ForaDoIntervalo: {
            QString faixa;
            if (dataType_ == ftSmallint) faixa = u" (de -32768 a 32767)"_s;
            if (dataType_ == ftInteger) faixa = u" (de -2147483648 a 2147483647)"_s;
            throw EnField(fieldName_, u"O valor %1 está fora do intervalo permitido para o campo %2%3."_s.arg(
                                          value.toString(), DisplayLabel(), faixa));
        }
    }
    if ((dataType_ == ftString || dataType_ == ftFixedChar) && size_ > 0) {
        const qsizetype length = out.toString().size();
        if (length > size_)
            throw EnField(fieldName_,
                          u"O texto do campo %1 tem %2 caracteres; o máximo é %3."_s.arg(DisplayLabel())
                              .arg(length)
                              .arg(size_));
    }
    conferirLimites(out);
    return out;
}

void TnField::conferirLimites(const QVariant& canonical) const {
    if (vorb::field_value::nulo(canonical)) return;
    if (dataType_ == ftFMTBcd && precision_ > 0) {
        const Bcd decimal = canonical.value<Bcd>();
        if (!decimal.fitsPrecision(precision_, size_))
            throw EnField(fieldName_,
                          u"O valor %1 está fora do intervalo permitido para o campo %2 "
                          "(até %3 dígitos, %4 decimais)."_s.arg(decimal.toDisplayString())
                              .arg(DisplayLabel())
                              .arg(precision_)
                              .arg(size_));
    }
    if (!IsNumeric()) return;
    const auto abaixo = vorb::field_value::nulo(minValue_)
                            ? std::optional<int>()
                            : vorb::dataset_cells::compararMisto(canonical, minValue_, false);
    const auto acima = vorb::field_value::nulo(maxValue_)
                           ? std::optional<int>()
                           : vorb::dataset_cells::compararMisto(canonical, maxValue_, false);
    if ((abaixo && *abaixo < 0) || (acima && *acima > 0)) {
        throw EnField(fieldName_,
                      u"O valor %1 está fora do intervalo permitido para o campo %2 "
                      "(de %3 a %4)."_s.arg(canonical.toString(), DisplayLabel(), minValue_.toString(),
                                            maxValue_.toString()));
    }
}

QString TnField::AsString() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return QString();
    switch (dataType_) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
            return QString::number(value.toLongLong());
        case ftFloat:
            return Nutil::FloatToStr(value.toDouble());
        case ftCurrency:
            return textoDecimal(Bcd::fromCurrency(value.value<Currency>()));
        case ftFMTBcd:
            return textoDecimal(value.value<Bcd>());
        case ftDate:
            return Nutil::DateToStr(value.toDate());
        case ftTime:
            return value.toTime().toString(u"HH:mm:ss"_s);
        case ftTimeStamp:
            return textoDataHora(value.toDateTime());
        case ftBoolean:
            return value.toBool() ? u"True"_s : u"False"_s;
        default:
            return value.toString();
    }
}

qint64 TnField::AsLargeInt() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return 0;
    switch (dataType_) {
        case ftDate:
            return kDiaZero.daysTo(value.toDate());
        case ftTimeStamp:
            return static_cast<qint64>(std::floor(diaDaData(value.toDateTime())));
        case ftTime:
            return 0;
        default:
            break;
    }
    qint64 number = 0;
    if (IsText() && value.toString().trimmed().isEmpty()) return 0;
    switch (inteiroDe(value, number)) {
        case Resultado::Ok:
            return number;
        case Resultado::TipoErrado:
            erroValor(value, descricaoTipo(ftInteger));
        case Resultado::ForaDoIntervalo:
            break;
    }
    throw EnField(fieldName_, u"O valor %1 do campo %2 não cabe em um número inteiro."_s.arg(value.toString(),
                                                                                             DisplayLabel()));
}

int TnField::AsInteger() const {
    const qint64 number = AsLargeInt();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw EnField(fieldName_,
                      u"O valor %1 do campo %2 não cabe em um número inteiro de 32 bits."_s.arg(number).arg(
                          DisplayLabel()));
    return static_cast<int>(number);
}

double TnField::AsFloat() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return 0;
    switch (dataType_) {
        case ftCurrency:
            return value.value<Currency>().toDouble();
        case ftFMTBcd:
            return value.value<Bcd>().toDouble();
        case ftDate:
            return static_cast<double>(kDiaZero.daysTo(value.toDate()));
        case ftTimeStamp:
            return diaDaData(value.toDateTime());
        case ftTime:
            return static_cast<double>(value.toTime().msecsSinceStartOfDay()) / kMsPorDia;
        case ftBoolean:
            return value.toBool() ? 1 : 0;
        case ftString:
        case ftFixedChar:
        case ftMemo: {
            const QString text = value.toString();
            if (text.trimmed().isEmpty()) return 0;
            double number = 0;
            if (!Nutil::TryStrToFloat(text, number)) erroValor(value, descricaoTipo(ftFloat));
            return number;
        }
        default:
            return value.toDouble();
    }
}

Currency TnField::AsCurrency() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return Currency();
    if (dataType_ == ftCurrency) return value.value<Currency>();
    if (dataType_ == ftDate || dataType_ == ftTimeStamp || dataType_ == ftTime)
        return Currency::fromDouble(AsFloat());
    if (IsText() && value.toString().trimmed().isEmpty()) return Currency();
    QVariant out;
    if (converterInterno(value, ftCurrency, -1, out) != Resultado::Ok)
        erroValor(value, descricaoTipo(ftCurrency));
    return vorb::field_value::nulo(out) ? Currency() : out.value<Currency>();
}

Bcd TnField::AsBCD() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return Bcd();
    if (dataType_ == ftFMTBcd) return value.value<Bcd>();
    if (dataType_ == ftDate || dataType_ == ftTimeStamp || dataType_ == ftTime)
        return Bcd::fromDouble(AsFloat());
    if (IsText() && value.toString().trimmed().isEmpty()) return Bcd();
    QVariant out;
    if (converterInterno(value, ftFMTBcd, -1, out) != Resultado::Ok)
        erroValor(value, descricaoTipo(ftFMTBcd));
    return vorb::field_value::nulo(out) ? Bcd() : out.value<Bcd>();
}

QDateTime TnField::AsDateTime() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return QDateTime();
    switch (dataType_) {
        case ftTimeStamp:
            return value.toDateTime();
        case ftDate:
            return QDateTime(value.toDate(), QTime(0, 0));
        case ftTime:
            return QDateTime(kDiaZero, value.toTime());
        default:
            break;
    }
    if (IsText() && value.toString().trimmed().isEmpty()) return QDateTime();
    QVariant out;
    if (converterInterno(value, ftTimeStamp, -1, out) != Resultado::Ok)
        erroValor(value, descricaoTipo(ftTimeStamp));
    return out.toDateTime();
}

QDate TnField::AsDate() const {
    if (dataType_ == ftDate) {
        const QVariant& value = valorRef();
        return vorb::field_value::nulo(value) ? QDate() : value.toDate();
    }
    return AsDateTime().date();
}

QTime TnField::AsTime() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return QTime();
    if (dataType_ == ftTime) return value.toTime();
    if (IsText()) {
        if (value.toString().trimmed().isEmpty()) return QTime();
        QVariant out;
        if (converterInterno(value, ftTime, -1, out) != Resultado::Ok)
            erroValor(value, descricaoTipo(ftTime));
        return out.toTime();
    }
    return AsDateTime().time();
}

bool TnField::AsBoolean() const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return false;
    switch (dataType_) {
        case ftBoolean:
            return value.toBool();
        case ftString:
        case ftFixedChar:
        case ftMemo:
            return logicoDoTexto(value.toString()).value_or(false);
        case ftCurrency:
            return !value.value<Currency>().isZero();
        case ftFMTBcd:
            return !value.value<Bcd>().isZero();
        case ftDate:
        case ftTime:
        case ftTimeStamp:
            return true;
        default:
            return value.toDouble() != 0;
    }
}

void TnField::SetAsString(const QString& value) {
    SetValue(value);
}
void TnField::SetAsInteger(int value) {
    SetValue(value);
}
void TnField::SetAsLargeInt(qint64 value) {
    SetValue(QVariant::fromValue<qlonglong>(value));
}
void TnField::SetAsFloat(double value) {
    SetValue(value);
}
void TnField::SetAsCurrency(Currency value) {
    SetValue(QVariant::fromValue(value));
}
void TnField::SetAsBCD(const Bcd& value) {
    SetValue(QVariant::fromValue(value));
}
void TnField::SetAsDateTime(const QDateTime& value) {
    SetValue(value.isValid() ? QVariant(value) : QVariant());
}
void TnField::SetAsDate(const QDate& value) {
    SetValue(value.isValid() ? QVariant(value) : QVariant());
}
void TnField::SetAsTime(const QTime& value) {
    SetValue(value.isValid() ? QVariant(value) : QVariant());
}
void TnField::SetAsBoolean(bool value) {
    SetValue(value);
}

QVariant TnField::OldValue() const {
    return dataSet_->valorAntigo(*this);
}

QVariant TnField::NewValue() const {
    const QVariant atual = Value();
    if (dataSet_->State() == dsInsert || dataSet_->UpdateStatus() == usInserted) return atual;
    return vorb::dataset_cells::iguais(OldValue(), atual) ? QVariant() : atual;
}

bool TnField::Changed() const {
    return !vorb::dataset_cells::iguais(OldValue(), Value());
}

QString TnField::textoPadrao(bool display) const {
    const QVariant& value = valorRef();
    if (vorb::field_value::nulo(value)) return QString();
    const QString& formato = display ? displayFormat_ : editFormat_;
    if (IsNumeric()) {
        if (!formato.isEmpty()) {
            if (dataType_ == ftCurrency) return Nutil::FormatFloat(formato, value.value<Currency>());
            if (dataType_ == ftFMTBcd) return Nutil::FormatFloat(formato, value.value<Bcd>());
            return Nutil::FormatFloat(formato, value.toDouble());
        }
        if (display && dataType_ == ftCurrency) return value.value<Currency>().toDisplayString(2);
        if (display && dataType_ == ftFMTBcd) return value.value<Bcd>().toDisplayString();
        return AsString();
    }
    if (!formato.isEmpty() && (dataType_ == ftDate || dataType_ == ftTimeStamp || dataType_ == ftTime)) {
        const QString qt = Nutil::FormatoDataQt(formato);
        if (dataType_ == ftDate) return value.toDate().toString(qt);
        if (dataType_ == ftTime) return value.toTime().toString(qt);
        return value.toDateTime().toString(qt);
    }
    return AsString();
}

QString TnField::Text() const {
    QString text = textoPadrao(false);
    if (OnGetText) OnGetText(const_cast<TnField&>(*this), text, false);
    return text;
}

QString TnField::DisplayText() const {
    QString text = textoPadrao(true);
    if (OnGetText) OnGetText(const_cast<TnField&>(*this), text, true);
    return text;
}

void TnField::SetText(const QString& text) {
    if (OnSetText) {
        OnSetText(*this, text);
        return;
    }
    SetAsString(text);
}

void TnField::DoEnter() {
    if (OnEnter) OnEnter(*this);
}

void TnField::DoExit() {
    if (OnExit) OnExit(*this);
}

void TnField::DoControlChange() {
    if (OnControlChange) OnControlChange(*this);
}

void TnField::DoButtonClick() {
    if (OnButtonClick) OnButtonClick(*this);
}

namespace Nutil {

QString FormatoDataQt(const QString& mascara) {
    QString result;
    const qsizetype n = mascara.size();
    bool depoisDeHora = false;
    qsizetype i = 0;
    const auto repeticoes = [&](QChar c) {
        qsizetype j = i;
        while (j < n && mascara[j].toLower() == c) ++j;
        return j - i;
    };
    while (i < n) {
        const QChar c = mascara[i];
        const QChar lower = c.toLower();
        if (c == u'\'' || c == u'"') {
            const qsizetype fim = mascara.indexOf(c, i + 1);
            const QString literal = mascara.mid(i + 1, (fim < 0 ? n : fim) - i - 1);
            result += u'\'' + QString(literal).replace(u'\'', u"''"_s) + u'\'';
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        if (mascara.mid(i, 5).compare(u"am/pm"_s, Qt::CaseInsensitive) == 0) {
            result += u"AP"_s;
            i += 5;
            continue;
        }
        const qsizetype k = repeticoes(lower);
        if (lower == u'y') {
            result += k >= 3 ? u"yyyy"_s : u"yy"_s;
        } else if (lower == u'm') {
            if (depoisDeHora && k <= 2) {
                result += k == 2 ? u"mm"_s : u"m"_s;
            } else {
                result += QString(std::min<qsizetype>(k, 4), u'M');
            }
            depoisDeHora = false;
        } else if (lower == u'd') {
            result += QString(std::min<qsizetype>(k, 4), u'd');
        } else if (lower == u'h') {
            result += k >= 2 ? u"HH"_s : u"H"_s;
            depoisDeHora = true;
            i += k;
            continue;
        } else if (lower == u'n') {
            result += k >= 2 ? u"mm"_s : u"m"_s;
        } else if (lower == u's') {
            result += k >= 2 ? u"ss"_s : u"s"_s;
        } else if (lower == u'z') {
            result += k >= 3 ? u"zzz"_s : u"z"_s;
        } else if (c.isLetter()) {
            result += u'\'' + QString(k, c) + u'\'';
        } else {
            result += QString(k, c);
            if (c != u':' && !c.isSpace()) depoisDeHora = false;
            i += k;
            continue;
        }
        if (lower != u'h' && lower != u'm') depoisDeHora = false;
        i += k;
    }
    return result;
}

}  // namespace Nutil
