#include "framework/dataset/Delta.h"

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

QVariant converter(const QVariant& valor, TFieldType tipo) {
    if (vorb::field_value::nulo(valor)) return QVariant();
    const std::optional<QVariant> convertido = vorb::field_value::converter(valor, tipo);
    return convertido ? *convertido : QVariant();
}

}  // namespace

QVariant TnCampoDelta::OldValue() const {
    return registro_->OldValue(*campo_);
}

QVariant TnCampoDelta::NewValue() const {
    if (!Changed()) return QVariant();
    const QVariant valor = registro_->Value(*campo_);
    return vorb::field_value::nulo(valor) ? NuloAtribuido() : valor;
}

bool TnCampoDelta::Changed() const {
    return registro_->Changed(*campo_);
}

QVariant TnCampoDelta::Value() const {
    return Changed() ? registro_->Value(*campo_) : registro_->OldValue(*campo_);
}

bool TnCampoDelta::IsNull() const {
    return vorb::field_value::nulo(Value());
}

QString TnCampoDelta::AsString() const {
    return converter(Value(), ftString).toString();
}

int TnCampoDelta::AsInteger() const {
    return converter(Value(), ftInteger).toInt();
}

qint64 TnCampoDelta::AsLargeInt() const {
    return converter(Value(), ftLargeint).toLongLong();
}

double TnCampoDelta::AsFloat() const {
    return converter(Value(), ftFloat).toDouble();
}

QDate TnCampoDelta::AsDate() const {
    return converter(Value(), ftDate).toDate();
}

QDateTime TnCampoDelta::AsDateTime() const {
    return converter(Value(), ftTimeStamp).toDateTime();
}

QVariant TnCampoDelta::NuloAtribuido() {
    return QVariant::fromValue(nullptr);
}

TnDelta::TnDelta(TnClientDataSet& dataSet, const TnRegistroAlterado& registro, TDefinirValor definir)
    : dataSet_(dataSet), registro_(registro), definir_(std::move(definir)) {}

TnCampoDelta TnDelta::FieldByName(QAnyStringView nome) const {
    const TnField& campo = dataSet_.FieldByName(nome);
    if (!campo.IsStored())
        throw EnError(u"O campo %1 é calculado ou de consulta e não faz parte do registro gravado."_s.arg(
            campo.FieldName()));
    return TnCampoDelta(registro_, campo);
}

bool TnDelta::TemCampo(QAnyStringView nome) const {
    const TnField* campo = dataSet_.FindField(nome);
    return campo && campo->IsStored();
}

void TnDelta::SetNewValue(QAnyStringView nome, const QVariant& valor) {
    const TnField& campo = FieldByName(nome).Field();
    if (registro_.updateKind == ukDelete)
        throw EnError(u"O registro excluído não recebe valores (campo %1)."_s.arg(campo.FieldName()));
    if (definir_)
        definir_(campo, valor);
    else
        dataSet_.DefinirValorSemLog(registro_.bookmark, campo, valor);
}

QVariant PegarValorDelta(const TnDelta& delta, QAnyStringView campo) {
    return delta.FieldByName(campo).Value();
}
