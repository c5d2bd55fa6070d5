#include "framework/core/ValueTypes.h"

#include <QMetaType>
#include <QString>
#include <mutex>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"
#include "framework/core/Errors.h"

namespace Nutil {

namespace {

// A failed conversion (bad text, out of range) reports false instead of raising through Qt.
template <typename From, typename To, typename Function>
void registerFallible(Function convert) {
    QMetaType::registerConverterFunction(
        [convert](const void* from, void* to) -> bool {
            try {
                *static_cast<To*>(to) = convert(*static_cast<const From*>(from));
                return true;
            } catch (const EnError&) {
                return false;
            }
        },
        QMetaType::fromType<From>(), QMetaType::fromType<To>());
}

}  // namespace

void registerValueTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<Currency>("Currency");
        qRegisterMetaType<Bcd>("Bcd");

        QMetaType::registerConverter<Currency, double>(&Currency::toDouble);
        QMetaType::registerConverter<Currency, QString>(&Currency::toString);
        QMetaType::registerConverter<Bcd, double>(&Bcd::toDouble);
        QMetaType::registerConverter<Bcd, QString>(&Bcd::toString);
        QMetaType::registerConverter<Currency, Bcd>(&Bcd::fromCurrency);

        registerFallible<Bcd, Currency>([](const Bcd& value) { return value.toCurrency(); });
        registerFallible<double, Currency>([](double value) { return Currency::fromDouble(value); });
        registerFallible<double, Bcd>([](double value) { return Bcd::fromDouble(value); });
        registerFallible<QString, Currency>([](const QString& text) { return Currency::fromString(text); });
        registerFallible<QString, Bcd>([](const QString& text) { return Bcd::fromString(text); });
    });
}

namespace {
// Registered before main() runs, so that a QVariant made anywhere converts at once.
const bool registeredAtStartUp = (registerValueTypes(), true);
}  // namespace

bool ehTipoInteiro(int metaTypeId) {
    switch (metaTypeId) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Char:
            return true;
        default:
            return false;
    }
}

}  // namespace Nutil
