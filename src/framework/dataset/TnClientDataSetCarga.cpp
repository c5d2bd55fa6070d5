// Copying fields and loading rows into TnClientDataSet (TnCargaLinhas), and its clones.

#include "framework/dataset/TnClientDataSet.h"

#include "framework/core/Errors.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSetEstado.h"

using namespace Qt::StringLiterals;

using namespace vorb::client_dataset;

// ---- copies and loading ----

int TnClientDataSet::CopyFields(const TnClientDataSet& source, const QString& except, bool evenReadOnly) {
    exigirEdicao(nullptr);
    const QStringList exceptions = nomesDe(except);
    int copied = 0;
    for (const auto& field : fields_) {
        if (field->fieldKind_ != fkData) continue;
        if (field->readOnly_ && !evenReadOnly) continue;
        if (contemSemCaixa(exceptions, field->fieldName_)) continue;
        const TnField* origem = source.FindField(field->fieldName_);
        if (!origem) continue;
        const QVariant value = origem->Value();
        const bool anterior = d_->ignorarSomenteLeitura;
        d_->ignorarSomenteLeitura = evenReadOnly;
        try {
            field->SetValue(value);
        } catch (...) {
            d_->ignorarSomenteLeitura = anterior;
            throw;
        }
        d_->ignorarSomenteLeitura = anterior;
        ++copied;
    }
    return copied;
}

void TnClientDataSet::LoadFromRows(const std::vector<QVariantList>& rows, const QStringList& columns) {
    TnCargaLinhas carga(*this, columns);
    for (const QVariantList& row : rows) carga.Adicionar(row);
    carga.Concluir();
}

void TnClientDataSet::concluirCarga() {
    Estado& d = *d_;
    d.carregando = false;
    for (IndiceMantido& mantido : d.mantidos) {
        if (mantido.indice.get() == d.ativo) {
            mantido.indice->reconstruir(d.natural.linhas());
            mantido.sujo = false;
        } else {
            mantido.sujo = true;
        }
    }
    if (!Active()) return;
    irParaPrimeiraSemEventos();
    notificar(TnDataEvent::DataSetChanged);
}

TnCargaLinhas::TnCargaLinhas(TnClientDataSet& dataSet, const QStringList& columns) : dataSet_(dataSet) {
    auto& d = *dataSet.d_;
    const bool podeCarregar = (dataSet.state_ == dsBrowse) || (dataSet.state_ == dsInactive && d.abrindo);
    if (!podeCarregar)
        throw EnError(u"Só é possível carregar registros em %1 aberto e fora de edição."_s.arg(
            dataSet.name_.isEmpty() ? u"(sem nome)"_s : dataSet.name_));
    if (dataSet.state_ == dsInactive) dataSet.prepararEstrutura();
    if (columns.isEmpty()) {
        campos_ = d.porSlot;
    } else {
        for (const QString& column : columns) {
            TnField& field = dataSet.FieldByName(column);
            if (!field.IsStored())
                throw EnError(u"O campo %1 é calculado ou de consulta e não recebe valores carregados."_s.arg(
                    field.FieldName()));
            campos_.push_back(&field);
        }
    }
    d.carregando = true;
    for (auto& mantido : d.mantidos) mantido.sujo = true;
}

TnCargaLinhas::~TnCargaLinhas() {
    try {
        Concluir();
    } catch (...) {
        // a destructor never throws; the rows loaded stay
    }
}

void TnCargaLinhas::Adicionar(const QVariantList& values) {
    Adicionar(values.constData(), values.size());
}

namespace {

// The canonical value when it already is one (the common case of rows read from the database).
bool jaCanonico(const QVariant& value, const TnField& field) {
    switch (field.DataType()) {
        case ftSmallint: {
            if (value.metaType() != QMetaType::fromType<int>()) return false;
            const int number = *static_cast<const int*>(value.constData());
            return number >= -32768 && number <= 32767;
        }
        case ftInteger:
            return value.metaType() == QMetaType::fromType<int>();
        case ftLargeint:
            return value.metaType() == QMetaType::fromType<qlonglong>();
        case ftFloat:
            return value.metaType() == QMetaType::fromType<double>();
        case ftCurrency:
            return value.metaType() == QMetaType::fromType<Currency>();
        case ftFMTBcd:
            return value.metaType() == QMetaType::fromType<Bcd>() &&
                   static_cast<const Bcd*>(value.constData())->scale() == field.Scale() &&
                   field.Precision() == 0;
        case ftString:
        case ftFixedChar:
            return value.metaType() == QMetaType::fromType<QString>() &&
                   (field.Size() <= 0 ||
                    static_cast<const QString*>(value.constData())->size() <= field.Size());
        case ftMemo:
            return value.metaType() == QMetaType::fromType<QString>();
        case ftDate:
            return value.metaType() == QMetaType::fromType<QDate>() && value.toDate().isValid();
        case ftTime:
            return value.metaType() == QMetaType::fromType<QTime>() && value.toTime().isValid();
        case ftTimeStamp:
            return value.metaType() == QMetaType::fromType<QDateTime>() && value.toDateTime().isValid();
        case ftBoolean:
            return value.metaType() == QMetaType::fromType<bool>();
        case ftUnknown:
            break;
    }
    return false;
}

}  // namespace

void TnCargaLinhas::Adicionar(const QVariant* values, qsizetype count) {
    if (concluida_) throw EnError(u"A carga de registros já foi concluída."_s);
    if (count != static_cast<qsizetype>(campos_.size()))
        throw EnError(u"A linha %1 da carga tem %2 valores; esperava %3."_s.arg(quantidade_ + 1)
                          .arg(count)
                          .arg(campos_.size()));
    auto& d = *dataSet_.d_;
    std::vector<QVariant> valores(static_cast<size_t>(d.nArmazenados));
    for (qsizetype i = 0; i < count; ++i) {
        const TnField& field = *campos_[static_cast<size_t>(i)];
        const QVariant& value = values[i];
        QVariant& destino = valores[static_cast<size_t>(field.StorageIndex())];
        if (vorb::field_value::nulo(value)) continue;
        if (jaCanonico(value, field)) {
            destino = value;
            continue;
        }
        try {
            destino = field.ConverterValor(value);
        } catch (const EnField& error) {
            throw EnField(error.fieldName(),
                          u"%1 (linha %2 da carga)"_s.arg(error.message()).arg(quantidade_ + 1));
        }
    }
    LinhaDataSet* linha = dataSet_.novaLinha(std::move(valores));
    linha->ordinal = (d.proximoOrdinal += kPassoOrdinal);
    d.natural.anexarNoFim(linha);
    ++quantidade_;
}

void TnCargaLinhas::Concluir() {
    if (concluida_) return;
    concluida_ = true;
    dataSet_.concluirCarga();
}

TnProvedorDados::~TnProvedorDados() = default;

int TnProvedorDados::AplicarAlteracoes(TnClientDataSet& dataSet, int maxErrors) {
    Q_UNUSED(maxErrors);
    throw EnError(u"O provedor de %1 não grava alterações."_s.arg(dataSet.Name()));
}

void TnProvedorDados::AtualizarRegistro(TnClientDataSet& dataSet) {
    Q_UNUSED(dataSet);
}

namespace Nutildb {

std::unique_ptr<TnClientDataSet> CloneCDS(const TnClientDataSet& source, bool copiarRegistros) {
    return TnClientDataSet::clonar(source, copiarRegistros);
}

void LimparCDS(TnClientDataSet& dataSet) {
    if (dataSet.Active()) dataSet.EmptyDataSet();
}

}  // namespace Nutildb

std::unique_ptr<TnClientDataSet> TnClientDataSet::clonar(const TnClientDataSet& source,
                                                         bool copiarRegistros) {
    auto clone = std::make_unique<TnClientDataSet>(source.Name());
    clone->CopiarEstrutura(source);
    clone->CreateDataSet();
    if (copiarRegistros && source.Active()) {
        TnCargaLinhas carga(*clone);
        for (LinhaDataSet* linha : source.d_->natural.linhas())
            carga.Adicionar(linha->valores.data(), static_cast<qsizetype>(linha->valores.size()));
        carga.Concluir();
    }
    return clone;
}
