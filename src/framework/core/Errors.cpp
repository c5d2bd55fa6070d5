#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

EnError::EnError(const QString& message) : message_(message), utf8_(message.toUtf8()) {}

EnField::EnField(const QString& fieldName, const QString& message, const QString& owner)
    : EnError(message), fieldName_(fieldName), owner_(owner) {}

EnParam::EnParam(const QString& paramName, const QString& message)
    : EnError(message), paramName_(paramName) {}

EnOperacaoCancelada::EnOperacaoCancelada() : EnError(u"Operação cancelada pelo usuário."_s) {}

EnOperacaoCancelada::EnOperacaoCancelada(const QString& message) : EnError(message) {}

void Abort() {
    throw EnAbort();
}
