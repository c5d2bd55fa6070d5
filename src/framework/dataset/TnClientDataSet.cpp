#include "framework/dataset/TnClientDataSet.h"

#include "framework/dataset/Definicao.h"

#include <QVarLengthArray>
#include <algorithm>
#include <unordered_map>

#include "framework/core/Errors.h"
#include "framework/dataset/FiltroDataSet.h"
#include "framework/dataset/IndiceDataSet.h"

namespace {

// Natural-order positions are spaced so that a row inserted between two others finds a free
// number; when none is left the whole order is renumbered.
constexpr qint64 kPassoOrdinal = qint64(1) << 20;
// Indexes kept sorted besides the natural order and the active one.
constexpr size_t kMaxIndicesGuardados = 6;
// From this many rows in the view, Locate and Lookup on fields that no index covers build one.
constexpr qsizetype kMinLinhasParaIndice = 32;

const QVariant& nulo() {
    static const QVariant value;
    return value;
}

QStringList nomesDe(const QString& text) {
    QStringList names;
    for (const QString& piece : text.split(QLatin1Char(';'))) {
        const QString name = piece.trimmed();
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

bool contemSemCaixa(const QStringList& list, const QString& name) {
    for (const QString& item : list)
        if (item.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Case-insensitive hashing and equality over any string view, so that FieldByName("NOME") and
// FieldByName(u"nome") find the field without building a QString.
quint32 dobrar(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? c + 32 : c;
    return QChar(c).toCaseFolded().unicode();
}

struct HashSemCaixa {
    using is_transparent = void;
    size_t operator()(QAnyStringView text) const noexcept {
        size_t hash = 1469598103934665603ull;
        const auto add = [&hash](quint32 c) {
            hash ^= c;
            hash *= 1099511628211ull;
        };
        text.visit([&](auto view) {
            using View = decltype(view);
            if constexpr (std::is_same_v<View, QUtf8StringView>) {
                bool ascii = true;
                for (char c : view)
                    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
                if (ascii) {
                    for (char c : view) add(dobrar(static_cast<char16_t>(c)));
                } else {
                    for (QChar c : QString::fromUtf8(view.data(), view.size())) add(dobrar(c.unicode()));
                }
            } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
                for (char c : view) add(dobrar(static_cast<char16_t>(static_cast<unsigned char>(c))));
            } else {
                for (QChar c : view) add(dobrar(c.unicode()));
            }
        });
        return hash;
    }
};

struct IgualSemCaixa {
    using is_transparent = void;
    bool operator()(QAnyStringView a, QAnyStringView b) const noexcept {
        return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
    }
};

bool ehTextoCanonico(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QString>();
}

QString assinaturaDe(const std::vector<ColunaIndice>& colunas) {
    QString text;
    for (const ColunaIndice& coluna : colunas) {
        text += QString::number(coluna.slot);
        if (coluna.descendente) text += QLatin1Char('D');
        if (coluna.semCaixa) text += QLatin1Char('I');
        text += QLatin1Char(',');
    }
    return text;
}

}  // namespace

// ---- private state ----

struct TnClientDataSet::IndiceMantido {
    QString assinatura;
    std::unique_ptr<IndiceDataSet> indice;
    quint64 uso = 0;
    bool sujo = false;
};

struct TnClientDataSet::DefinicaoIndice {
    QString nome;
    QString campos;
    QString descendentes;
    QString semCaixa;
    TIndexOptions opcoes;
};

struct TnClientDataSet::EntradaLog {
    quint64 seq = 0;
    int tipo = ukModify;
    LinhaDataSet* linha = nullptr;
    LinhaDataSet::Ponteiro dono;  // a deleted row
    std::vector<QVariant> antes;  // a modification: the values before it
};

struct TnClientDataSet::BuscaPreparada {
    QString keyFields;
    TLocateOptions opcoes;
    std::vector<TnField*> campos;
    std::vector<ColunaIndice> colunas;
    QString assinatura;
    bool armazenados = true;
    int textos = 0;
};

struct TnClientDataSet::PontoSalvo {
    QString indexFieldNames;
    QString indexName;
    bool rangeActive = false;
    std::vector<QVariant> rangeInicio;
    std::vector<QVariant> rangeFim;
    QString filter;
    bool filtered = false;
    TFilterOptions filterOptions;
    quint64 linha = 0;
};

struct TnClientDataSet::Estado {
    std::unordered_map<QString, TnField*, HashSemCaixa, IgualSemCaixa> porNome;
    std::vector<TnField*> porSlot;
    int nArmazenados = 0;
    int nCalc = 0;
    bool temInternalCalc = false;

    // rows
    std::vector<LinhaDataSet::Ponteiro> porId;
    quint64 idBase = 1;
    quint64 proximoId = 1;
    qint64 proximoOrdinal = 0;
    IndiceDataSet natural;
    std::vector<IndiceMantido> mantidos;
    IndiceDataSet* ativo = nullptr;
    std::vector<DefinicaoIndice> definicoes;
    quint64 relogio = 0;

    // view
    std::vector<QVariant> rangeInicio;
    std::vector<QVariant> rangeFim;
    mutable qsizetype lo = 0;
    mutable qsizetype hi = 0;
    std::unique_ptr<FiltroDataSet> filtro;

    // cursor and edit buffer
    LinhaDataSet* atual = nullptr;
    qsizetype pos = -1;
    std::vector<QVariant> buffer;
    LinhaDataSet* inserirAntesDe = nullptr;
    bool ignorarSomenteLeitura = false;

    // calculated values of the active row, and the row read instead of it inside
    // OnFilterRecord, OnCalcFields, filters and searches
    mutable std::vector<QVariant> calc;
    mutable bool calcValido = false;
    mutable const QVariant* leituraValores = nullptr;
    mutable std::vector<QVariant>* leituraCalc = nullptr;
    mutable bool* leituraCalcValido = nullptr;
    mutable bool calculando = false;

    // change log
    std::vector<EntradaLog> log;
    quint64 seq = 1;
    qsizetype mortas = 0;
    std::unordered_map<quint64, LinhaDataSet*> excluidas;
    // Rows gone from the dataset that settled log entries still point to; freed with those entries.
    std::vector<LinhaDataSet::Ponteiro> cemiterio;
    quint32 marca = 0;

    // screens, lookups pointing here, save points
    std::vector<std::pair<int, TnObservador>> observadores;
    int proximoObservador = 1;
    bool eventoRetido = false;
    std::vector<TnField*> dependentes;
    std::vector<PontoSalvo> pontos;
    std::vector<BuscaPreparada> buscas;
    bool abrindo = false;
    bool carregando = false;
};

namespace {

// Reads the fields of another row for the length of a scope (filters, searches, OnCalcFields).
class LeituraDe {
  public:
    LeituraDe(const QVariant*& valores, std::vector<QVariant>*& calc, bool*& calcValido,
              const QVariant* novosValores, std::vector<QVariant>* novoCalc, bool* novoCalcValido)
        : valores_(valores),
          calc_(calc),
          calcValido_(calcValido),
          antigosValores_(valores),
          antigoCalc_(calc),
          antigoCalcValido_(calcValido) {
        valores_ = novosValores;
        calc_ = novoCalc;
        calcValido_ = novoCalcValido;
    }
    ~LeituraDe() {
        valores_ = antigosValores_;
        calc_ = antigoCalc_;
        calcValido_ = antigoCalcValido_;
    }

  private:
    const QVariant*& valores_;
    std::vector<QVariant>*& calc_;
    bool*& calcValido_;
    const QVariant* antigosValores_;
    std::vector<QVariant>* antigoCalc_;
    bool* antigoCalcValido_;
};

}  // namespace

class TnClientDataSet::LeitorFiltro : public FiltroDataSet::Leitor {
  public:
    LeitorFiltro(const TnClientDataSet& dataSet, const LinhaDataSet* linha)
        : dataSet_(dataSet), linha_(linha), calc_(static_cast<size_t>(dataSet.d_->nCalc)) {}

    const QVariant& valor(int indice) const override {
        const TnField& field = *dataSet_.fields_[static_cast<size_t>(indice)];
        if (field.storageIndex_ >= 0) return LinhaDataSet::valoresDe(linha_)[field.storageIndex_];
        Estado& d = *dataSet_.d_;
        LeituraDe leitura(d.leituraValores, d.leituraCalc, d.leituraCalcValido,
                          LinhaDataSet::valoresDe(linha_), &calc_, &calcValido_);
        return dataSet_.valorCampo(field);
    }

  private:
    const TnClientDataSet& dataSet_;
    const LinhaDataSet* linha_;
    mutable std::vector<QVariant> calc_;
    mutable bool calcValido_ = false;
};

QString DataSetStateName(TDataSetState state) {
    switch (state) {
        case dsInactive:
            return QStringLiteral("dsInactive");
        case dsBrowse:
            return QStringLiteral("dsBrowse");
        case dsEdit:
            return QStringLiteral("dsEdit");
        case dsInsert:
            return QStringLiteral("dsInsert");
        case dsSetKey:
            return QStringLiteral("dsSetKey");
        case dsCalcFields:
            return QStringLiteral("dsCalcFields");
        case dsFilter:
            return QStringLiteral("dsFilter");
        case dsInternalCalc:
            return QStringLiteral("dsInternalCalc");
    }
    return QString();
}

// ---- TnFieldDefs ----

TnFieldDef& TnFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
    if (IndexOf(name) >= 0) throw EnError(QStringLiteral("A definição do campo %1 já existe.").arg(name));
    TnFieldDef def;
    def.Name = name;
    def.DataType = type;
    def.Size = size;
    def.Required = required;
    defs_.push_back(def);
    return defs_.back();
}

int TnFieldDefs::IndexOf(const QString& name) const {
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].Name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// ---- TnRegistroAlterado ----

QVariant TnRegistroAlterado::OldValue(const TnField& field) const {
    if (!oldValues || field.StorageIndex() < 0) return QVariant();
    return oldValues[field.StorageIndex()];
}

QVariant TnRegistroAlterado::NewValue(const TnField& field) const {
    if (!newValues || field.StorageIndex() < 0) return QVariant();
    const QVariant& value = newValues[field.StorageIndex()];
    if (updateKind == ukInsert) return value;
    return Changed(field) ? value : QVariant();
}

QVariant TnRegistroAlterado::Value(const TnField& field) const {
    if (field.StorageIndex() < 0) return QVariant();
    const QVariant* values = updateKind == ukDelete ? oldValues : newValues;
    return values ? values[field.StorageIndex()] : QVariant();
}

bool TnRegistroAlterado::Changed(const TnField& field) const {
    if (field.StorageIndex() < 0) return false;
    const size_t slot = static_cast<size_t>(field.StorageIndex());
    switch (updateKind) {
        case ukInsert:
            return newValues && !vorb::field_value::nulo(newValues[slot]);
        case ukModify:
            return oldValues && newValues && !vorb::dataset_cells::iguais(oldValues[slot], newValues[slot]);
        case ukDelete:
            break;
    }
    return false;
}

// ---- construction ----

TnClientDataSet::TnClientDataSet() : d_(std::make_unique<Estado>()) {
    d_->ativo = &d_->natural;
}

TnClientDataSet::TnClientDataSet(const QString& name) : TnClientDataSet() {
    name_ = name;
}

TnClientDataSet::~TnClientDataSet() {
    controlsDisabled_ = 0;
    notificar(TnDataEvent::Destroying);
    for (TnField* dependente : d_->dependentes) dependente->lookupDataSet_ = nullptr;
    d_->dependentes.clear();
    for (auto& field : fields_) field->SetLookup(QString(), nullptr, QString(), QString());
    limparLog();
}

// ---- structure ----

void TnClientDataSet::exigirFechado(const char* operacao) const {
    if (Active())
        throw EnError(QStringLiteral("Não é possível %1 com o conjunto de dados %2 aberto.")
                          .arg(QString::fromUtf8(operacao), name_));
}

TnField& TnClientDataSet::novoCampo(const QString& name, TFieldType type, TFieldKind kind, int size) {
    if (name.trimmed().isEmpty()) throw EnError(QStringLiteral("O nome do campo não pode ser vazio."));
    if (FindField(name))
        throw EnError(QStringLiteral("O campo %1 já existe no conjunto de dados %2.").arg(name, name_));
    if (type == ftUnknown) throw EnError(QStringLiteral("O campo %1 não tem tipo.").arg(name));
    if ((kind == fkData || kind == fkInternalCalc) && Active())
        exigirFechado("acrescentar um campo armazenado");
    if ((type == ftString || type == ftFixedChar) && size < 0)
        throw EnError(QStringLiteral("Tamanho inválido para o campo %1.").arg(name));
    if (type == ftFMTBcd && (size < 0 || size > Bcd::MaxScale))
        throw EnError(QStringLiteral("Escala inválida para o campo %1.").arg(name));
    fields_.push_back(std::unique_ptr<TnField>(new TnField(*this, name, type, kind, size)));
    renumerarCampos();
    notificar(TnDataEvent::DataSetChanged);
    return *fields_.back();
}

TnField& TnClientDataSet::AddField(const QString& name, TFieldType type, int size, bool required) {
    TnField& field = novoCampo(name, type, fkData, size);
    field.required_ = required;
    return field;
}

TnField& TnClientDataSet::AddBcdField(const QString& name, int precision, int scale, bool required) {
    TnField& field = AddField(name, ftFMTBcd, scale, required);
    field.precision_ = precision;
    return field;
}

TnField& TnClientDataSet::AddCalculatedField(const QString& name, TFieldType type, int size) {
    return novoCampo(name, type, fkCalculated, size);
}

TnField& TnClientDataSet::AddInternalCalcField(const QString& name, TFieldType type, int size) {
    return novoCampo(name, type, fkInternalCalc, size);
}

TnField& TnClientDataSet::AddLookupField(const QString& name, TFieldType type, int size,
                                         const QString& keyFields, TnClientDataSet* lookupDataSet,
                                         const QString& lookupKeyFields, const QString& lookupResultField) {
    if (nomesDe(keyFields).size() != nomesDe(lookupKeyFields).size() || nomesDe(keyFields).isEmpty())
        throw EnError(
            QStringLiteral("O campo de consulta %1 precisa do mesmo número de campos-chave dos dois lados.")
                .arg(name));
    TnField& field = novoCampo(name, type, fkLookup, size);
    field.SetLookup(keyFields, lookupDataSet, lookupKeyFields, lookupResultField);
    return field;
}

void TnClientDataSet::RemoveField(const QString& name) {
    TnField* field = FindField(name);
    if (!field) return;
    if (field->IsStored()) exigirFechado("remover um campo armazenado");
    fields_.erase(fields_.begin() + field->Index());
    renumerarCampos();
    notificar(TnDataEvent::DataSetChanged);
}

void TnClientDataSet::ClearFields() {
    exigirFechado("remover os campos");
    fields_.clear();
    renumerarCampos();
}

void TnClientDataSet::CopiarEstrutura(const TnClientDataSet& source) {
    exigirFechado("copiar a estrutura");
    fields_.clear();
    fieldDefs_.Clear();
    renumerarCampos();
    for (const auto& origem : source.fields_) {
        if (!origem->IsStored()) continue;
        TnField& field = AddField(origem->fieldName_, origem->dataType_, origem->size_, origem->required_);
        field.precision_ = origem->precision_;
        field.displayLabel_ = origem->displayLabel_;
        field.readOnly_ = origem->readOnly_;
        field.visible_ = origem->visible_;
        field.displayWidth_ = origem->displayWidth_;
        field.displayFormat_ = origem->displayFormat_;
        field.editFormat_ = origem->editFormat_;
        field.editMask_ = origem->editMask_;
        field.defaultExpression_ = origem->defaultExpression_;
        field.defaultValue_ = origem->defaultValue_;
        field.minValue_ = origem->minValue_;
        field.maxValue_ = origem->maxValue_;
        field.origin_ = origem->origin_;
        field.providerFlags_ = origem->providerFlags_;
        TnFieldDef& def = fieldDefs_.Add(field.fieldName_, field.dataType_, field.size_, field.required_);
        def.Precision = field.precision_;
    }
}

void TnClientDataSet::renumerarCampos() {
    Estado& d = *d_;
    d.buscas.clear();
    d.porNome.clear();
    d.porSlot.clear();
    d.nArmazenados = 0;
    d.nCalc = 0;
    d.temInternalCalc = false;
    for (size_t i = 0; i < fields_.size(); ++i) {
        TnField& field = *fields_[i];
        field.index_ = static_cast<int>(i);
        field.storageIndex_ = -1;
        field.calcIndex_ = -1;
        if (field.fieldKind_ == fkData || field.fieldKind_ == fkInternalCalc) {
            field.storageIndex_ = d.nArmazenados++;
            d.porSlot.push_back(&field);
            if (field.fieldKind_ == fkInternalCalc) d.temInternalCalc = true;
        } else {
            field.calcIndex_ = d.nCalc++;
        }
        d.porNome.emplace(field.fieldName_, &field);
    }
    d.calc.assign(static_cast<size_t>(d.nCalc), QVariant());
    d.calcValido = false;
}

TnField* TnClientDataSet::FindField(QAnyStringView name) const {
    const auto it = d_->porNome.find(name);
    return it == d_->porNome.end() ? nullptr : it->second;
}

TnField& TnClientDataSet::FieldByName(QAnyStringView name) const {
    if (TnField* field = FindField(name)) return *field;
    throw EnError(QStringLiteral("Campo \"%1\" não encontrado no conjunto de dados %2.")
                      .arg(name.toString(), name_.isEmpty() ? QStringLiteral("(sem nome)") : name_));
}

QStringList TnClientDataSet::FieldNames() const {
    QStringList names;
    for (const auto& field : fields_) names.append(field->fieldName_);
    return names;
}

void TnClientDataSet::prepararEstrutura() {
    for (const TnFieldDef& def : fieldDefs_) {
        if (FindField(def.Name)) continue;
        TnField& field = novoCampo(def.Name, def.DataType, fkData, def.Size);
        field.required_ = def.Required;
        field.precision_ = def.Precision;
    }
    if (fields_.empty()) throw EnError(QStringLiteral("O conjunto de dados %1 não tem campos.").arg(name_));
}

void TnClientDataSet::registrarDependente(TnField* field) {
    d_->dependentes.push_back(field);
}

void TnClientDataSet::esquecerDependente(TnField* field) {
    auto& list = d_->dependentes;
    list.erase(std::remove(list.begin(), list.end(), field), list.end());
}

// ---- values of the active row ----

void TnClientDataSet::exigirAtivo() const {
    if (!Active())
        throw EnError(QStringLiteral("O conjunto de dados %1 está fechado.")
                          .arg(name_.isEmpty() ? QStringLiteral("(sem nome)") : name_));
}

// The searches by index: open, in browse, with an index in force.
void TnClientDataSet::exigirIndice(const char* operacao) {
    exigirAtivo();
    CheckBrowseMode();
    if (d_->ativo == &d_->natural)
        throw EnError(QStringLiteral("%1 precisa de um índice no conjunto de dados %2.")
                          .arg(QLatin1String(operacao), name_));
}

void TnClientDataSet::exigirEdicao(const TnField* field) const {
    if (state_ == dsEdit || state_ == dsInsert) return;
    throw EnError(QStringLiteral("O conjunto de dados %1 não está em edição nem em inclusão%2.")
                      .arg(name_.isEmpty() ? QStringLiteral("(sem nome)") : name_,
                           field ? QStringLiteral(" (campo %1)").arg(field->fieldName_) : QString()));
}

const QVariant* TnClientDataSet::valoresAtivos() const {
    const Estado& d = *d_;
    if (d.leituraValores) return d.leituraValores;
    switch (state_) {
        case dsInactive:
            return nullptr;
        case dsEdit:
        case dsInsert:
            return d.buffer.data();
        default:
            return d.atual ? LinhaDataSet::valoresDe(d.atual) : nullptr;
    }
}

const QVariant& TnClientDataSet::valorCampo(const TnField& field) const {
    switch (field.fieldKind_) {
        case fkData:
        case fkInternalCalc: {
            const QVariant* values = valoresAtivos();
            return values ? values[field.storageIndex_] : nulo();
        }
        case fkCalculated:
            return valorCalculado(field);
        case fkLookup: {
            if (!valoresAtivos()) return nulo();
            std::vector<QVariant>& buffer = d_->leituraCalc ? *d_->leituraCalc : d_->calc;
            QVariant& slot = buffer[static_cast<size_t>(field.calcIndex_)];
            slot = valorLookup(field);
            return slot;
        }
    }
    return nulo();
}

const QVariant& TnClientDataSet::valorCalculado(const TnField& field) const {
    if (!valoresAtivos()) return nulo();
    std::vector<QVariant>& buffer = d_->leituraCalc ? *d_->leituraCalc : d_->calc;
    bool& valido = d_->leituraCalcValido ? *d_->leituraCalcValido : d_->calcValido;
    if (!valido && !d_->calculando) calcular();
    return buffer[static_cast<size_t>(field.calcIndex_)];
}

void TnClientDataSet::calcular() const {
    Estado& d = *d_;
    const QVariant* values = valoresAtivos();
    std::vector<QVariant>* buffer = d.leituraCalc ? d.leituraCalc : &d.calc;
    bool* valido = d.leituraCalcValido ? d.leituraCalcValido : &d.calcValido;
    *valido = true;
    for (const auto& field : fields_)
        if (field->fieldKind_ == fkCalculated) (*buffer)[static_cast<size_t>(field->calcIndex_)] = QVariant();
    auto* self = const_cast<TnClientDataSet*>(this);
    const TDataSetState anterior = state_;
    LeituraDe leitura(d.leituraValores, d.leituraCalc, d.leituraCalcValido, values, buffer, valido);
    d.calculando = true;
    self->state_ = dsCalcFields;
    try {
        self->DoOnCalcFields();
    } catch (...) {
        self->state_ = anterior;
        d.calculando = false;
        throw;
    }
    self->state_ = anterior;
    d.calculando = false;
}

QVariant TnClientDataSet::valorLookup(const TnField& field) const {
    TnClientDataSet* lookup = field.lookupDataSet_;
    if (!lookup || !lookup->Active()) return QVariant();
    const QStringList keys = nomesDe(field.keyFields_);
    QVariantList values;
    values.reserve(keys.size());
    for (const QString& key : keys) {
        const QVariant& value = valorCampo(FieldByName(key));
        if (vorb::field_value::nulo(value)) return QVariant();
        values.append(value);
    }
    return lookup->Lookup(field.lookupKeyFields_, values, field.lookupResultField_);
}

void TnClientDataSet::definirLookup(TnField& field, const QVariant& value) {
    exigirEdicao(&field);
    TnClientDataSet* lookup = field.lookupDataSet_;
    const QStringList keys = nomesDe(field.keyFields_);
    if (vorb::field_value::nulo(value)) {
        for (const QString& key : keys) FieldByName(key).Clear();
        return;
    }
    if (!lookup || !lookup->Active())
        throw EnField(field.fieldName_,
                      QStringLiteral("O campo %1 não tem onde consultar o valor.").arg(field.DisplayLabel()));
    const QVariant found = lookup->Lookup(field.lookupResultField_, value, field.lookupKeyFields_);
    if (vorb::field_value::nulo(found))
        throw EnField(field.fieldName_, QStringLiteral("O valor \"%1\" não foi encontrado para o campo %2.")
                                            .arg(value.toString(), field.DisplayLabel()));
    const QVariantList foundValues = keys.size() == 1 ? QVariantList{found} : found.toList();
    for (qsizetype i = 0; i < keys.size() && i < foundValues.size(); ++i)
        FieldByName(keys[i]).SetValue(foundValues[i]);
}

void TnClientDataSet::definirValorCampo(TnField& field, const QVariant& value) {
    Estado& d = *d_;
    switch (field.fieldKind_) {
        case fkCalculated: {
            if (state_ != dsCalcFields && state_ != dsInternalCalc)
                throw EnField(field.fieldName_,
                              QStringLiteral("O campo %1 é calculado; só recebe valor no cálculo dos campos.")
                                  .arg(field.DisplayLabel()));
            std::vector<QVariant>& buffer = d.leituraCalc ? *d.leituraCalc : d.calc;
            buffer[static_cast<size_t>(field.calcIndex_)] = field.ConverterValor(value);
            return;
        }
        case fkLookup:
            definirLookup(field, value);
            return;
        case fkInternalCalc:
            if (state_ == dsInternalCalc) {
                d.buffer[static_cast<size_t>(field.storageIndex_)] = field.ConverterValor(value);
                return;
            }
            break;
        case fkData:
            if (state_ == dsCalcFields || state_ == dsInternalCalc || state_ == dsFilter)
                throw EnField(
                    field.fieldName_,
                    QStringLiteral("O campo %1 não pode ser alterado durante o cálculo ou o filtro.")
                        .arg(field.DisplayLabel()));
            break;
    }
    exigirEdicao(&field);
    if (field.readOnly_ && !d.ignorarSomenteLeitura)
        throw EnField(field.fieldName_,
                      QStringLiteral("O campo %1 é somente leitura.").arg(field.DisplayLabel()));
    QVariant novo = field.ConverterValor(value);
    const size_t slot = static_cast<size_t>(field.storageIndex_);
    QVariant antigo = d.buffer[slot];
    d.buffer[slot] = std::move(novo);
    d.calcValido = false;
    if (field.OnValidate) {
        try {
            field.OnValidate(field);
        } catch (...) {
            if ((state_ == dsEdit || state_ == dsInsert) && slot < d.buffer.size()) d.buffer[slot] = antigo;
            throw;
        }
    }
    modified_ = true;
    notificar(TnDataEvent::FieldChanged, &field);
    if (field.OnChange) field.OnChange(field);
}

QVariant TnClientDataSet::valorAntigo(const TnField& field) const {
    if (!field.IsStored()) return field.Value();
    if (state_ == dsInsert || state_ == dsInactive) return QVariant();
    const LinhaDataSet* linha = d_->atual;
    if (!linha || linha->inserida) return QVariant();
    const size_t slot = static_cast<size_t>(field.storageIndex_);
    return linha->originais ? (*linha->originais)[slot] : linha->valores[slot];
}

// ---- rows and indexes ----

LinhaDataSet* TnClientDataSet::linhaPorId(quint64 id) const {
    const Estado& d = *d_;
    if (id < d.idBase) return nullptr;
    const quint64 at = id - d.idBase;
    if (at >= d.porId.size()) return nullptr;
    return d.porId[at].get();
}

LinhaDataSet* TnClientDataSet::novaLinha(std::vector<QVariant> valores) {
    Estado& d = *d_;
    LinhaDataSet::Ponteiro linha = LinhaDataSet::criar(static_cast<size_t>(d.nArmazenados));
    linha->id = d.proximoId++;
    linha->valores.atribuir(std::move(valores));
    LinhaDataSet* raw = linha.get();
    d.porId.push_back(std::move(linha));
    return raw;
}

void TnClientDataSet::indexar(LinhaDataSet* linha) {
    Estado& d = *d_;
    d.natural.inserir(linha);
    for (IndiceMantido& mantido : d.mantidos)
        if (!mantido.sujo) mantido.indice->inserir(linha);
}

void TnClientDataSet::desindexar(LinhaDataSet* linha) {
    Estado& d = *d_;
    d.natural.remover(linha);
    for (IndiceMantido& mantido : d.mantidos)
        if (!mantido.sujo) mantido.indice->remover(linha);
}

void TnClientDataSet::escreverValores(LinhaDataSet* linha, std::vector<QVariant> valores) {
    Estado& d = *d_;
    QVarLengthArray<IndiceDataSet*, 16> mover;
    for (IndiceMantido& mantido : d.mantidos) {
        if (mantido.sujo || !mantido.indice->chaveMuda(*linha, valores)) continue;
        mantido.indice->remover(linha);
        mover.append(mantido.indice.get());
    }
    linha->valores.atribuir(std::move(valores));
    for (IndiceDataSet* indice : mover) indice->inserir(linha);
}

void TnClientDataSet::destruirLinha(LinhaDataSet* linha) {
    Estado& d = *d_;
    if (d.atual == linha) d.atual = nullptr;
    if (d.inserirAntesDe == linha) d.inserirAntesDe = nullptr;
    if (linhaPorId(linha->id) != linha) return;
    LinhaDataSet::Ponteiro& dono = d.porId[linha->id - d.idBase];
    if (linha->primeiraAlteracao != 0 && !d.log.empty())
        d.cemiterio.push_back(std::move(dono));
    else
        dono.reset();
}

std::vector<ColunaIndice> TnClientDataSet::colunasDe(const QString& fields, const QString& descFields,
                                                     const QString& caseInsFields, TIndexOptions options,
                                                     std::vector<TnField*>* campos) const {
    const QStringList names = nomesDe(fields);
    const QStringList desc = nomesDe(descFields);
    const QStringList semCaixa = nomesDe(caseInsFields);
    std::vector<ColunaIndice> colunas;
    for (const QString& name : names) {
        TnField* field = FindField(name);
        if (!field)
            throw EnError(QStringLiteral("Campo \"%1\" do índice não encontrado no conjunto de dados %2.")
                              .arg(name, name_));
        if (!field->IsStored())
            throw EnError(
                QStringLiteral("O campo %1 é calculado ou de consulta e não pode ser indexado.").arg(name));
        ColunaIndice coluna;
        coluna.slot = field->storageIndex_;
        coluna.comparacao = vorb::dataset_cells::comparacaoDoTipo(field->dataType_);
        coluna.descendente = options.testFlag(ixDescending) || contemSemCaixa(desc, name);
        coluna.semCaixa =
            field->IsText() && (options.testFlag(ixCaseInsensitive) || contemSemCaixa(semCaixa, name));
        colunas.push_back(coluna);
        if (campos) campos->push_back(field);
    }
    return colunas;
}

IndiceDataSet& TnClientDataSet::indice(const QString& assinatura, const std::vector<ColunaIndice>& colunas) {
    Estado& d = *d_;
    for (IndiceMantido& mantido : d.mantidos) {
        if (mantido.assinatura != assinatura) continue;
        mantido.uso = ++d.relogio;
        if (mantido.sujo) {
            mantido.indice->reconstruir(d.natural.linhas());
            mantido.sujo = false;
        }
        return *mantido.indice;
    }
    IndiceMantido novo;
    novo.assinatura = assinatura;
    novo.indice = std::make_unique<IndiceDataSet>(colunas);
    novo.indice->reconstruir(d.natural.linhas());
    novo.uso = ++d.relogio;
    d.mantidos.push_back(std::move(novo));
    IndiceDataSet* result = d.mantidos.back().indice.get();
    podarIndices();
    return *result;
}

void TnClientDataSet::podarIndices() {
    Estado& d = *d_;
    while (d.mantidos.size() > kMaxIndicesGuardados) {
        auto velho = d.mantidos.end();
        for (auto it = d.mantidos.begin(); it != d.mantidos.end(); ++it) {
            if (it->indice.get() == d.ativo || it->uso == d.relogio) continue;
            if (velho == d.mantidos.end() || it->uso < velho->uso) velho = it;
        }
        if (velho == d.mantidos.end()) break;
        d.mantidos.erase(velho);
    }
}

void TnClientDataSet::ativarIndice() {
    Estado& d = *d_;
    std::vector<ColunaIndice> colunas;
    if (!indexName_.isEmpty() &&
        indexName_.compare(QLatin1String("DEFAULT_ORDER"), Qt::CaseInsensitive) != 0) {
        const auto it =
            std::find_if(d.definicoes.begin(), d.definicoes.end(), [this](const DefinicaoIndice& def) {
                return def.nome.compare(indexName_, Qt::CaseInsensitive) == 0;
            });
        if (it == d.definicoes.end())
            throw EnError(QStringLiteral("Índice \"%1\" não encontrado no conjunto de dados %2.")
                              .arg(indexName_, name_));
        colunas = colunasDe(it->campos, it->descendentes, it->semCaixa, it->opcoes);
    } else if (!indexFieldNames_.isEmpty()) {
        colunas = colunasDe(indexFieldNames_, QString(), QString(), {});
    }
    d.ativo = colunas.empty() ? &d.natural : &indice(assinaturaDe(colunas), colunas);
    rangeActive_ = false;
    d.rangeInicio.clear();
    d.rangeFim.clear();
    atualizarFaixa();
}

qint64 TnClientDataSet::ordinalAntesDe(LinhaDataSet* linha) {
    Estado& d = *d_;
    if (!linha) return d.proximoOrdinal += kPassoOrdinal;
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const qsizetype at = d.natural.posicao(linha);
        const qint64 anterior = at > 0 ? d.natural.em(at - 1)->ordinal : linha->ordinal - 2 * kPassoOrdinal;
        if (linha->ordinal - anterior >= 2) return anterior + (linha->ordinal - anterior) / 2;
        // No room left between the two: renumber the natural order (relative order, and so every
        // index, stays as it is).
        qint64 ordinal = 0;
        for (LinhaDataSet* row : d.natural.linhas()) row->ordinal = (ordinal += kPassoOrdinal);
        d.proximoOrdinal = ordinal;
        d.natural.ordinaisRenumerados();
        for (IndiceMantido& mantido : d.mantidos)
            if (!mantido.sujo) mantido.indice->ordinaisRenumerados();
    }
    return d.proximoOrdinal += kPassoOrdinal;
}

// ---- view and cursor ----

void TnClientDataSet::atualizarFaixa() const {
    const Estado& d = *d_;
    const qsizetype n = d.ativo->tamanho();
    if (!rangeActive_) {
        d.lo = 0;
        d.hi = n;
        return;
    }
    d.lo = d.ativo->limiteInferior(d.rangeInicio.data(), static_cast<int>(d.rangeInicio.size()), false, 0, n);
    d.hi = d.ativo->limiteSuperior(d.rangeFim.data(), static_cast<int>(d.rangeFim.size()), false, 0, n);
    if (d.hi < d.lo) d.hi = d.lo;
}

bool TnClientDataSet::passaFiltro(LinhaDataSet* linha) const {
    if (!filtered_) return true;
    Estado& d = *d_;
    if (d.filtro && !d.filtro->avaliar(LeitorFiltro(*this, linha))) return false;
    std::vector<QVariant> calc(static_cast<size_t>(d.nCalc));
    bool calcValido = false;
    LeituraDe leitura(d.leituraValores, d.leituraCalc, d.leituraCalcValido, linha->valores.data(), &calc,
                      &calcValido);
    auto* self = const_cast<TnClientDataSet*>(this);
    const TDataSetState anterior = state_;
    self->state_ = dsFilter;
    bool aceito = true;
    try {
        aceito = self->DoFilterRecord();
    } catch (...) {
        self->state_ = anterior;
        throw;
    }
    self->state_ = anterior;
    return aceito;
}

bool TnClientDataSet::dentroDaFaixa(const LinhaDataSet* linha) const {
    if (!rangeActive_) return true;
    const Estado& d = *d_;
    return d.ativo->compararChave(linha, d.rangeInicio.data(), static_cast<int>(d.rangeInicio.size()),
                                  false) >= 0 &&
           d.ativo->compararChave(linha, d.rangeFim.data(), static_cast<int>(d.rangeFim.size()), false) <= 0;
}

bool TnClientDataSet::visivel(LinhaDataSet* linha) const {
    return linha && !linha->excluida && dentroDaFaixa(linha) && passaFiltro(linha);
}

qsizetype TnClientDataSet::proximoVisivel(qsizetype de) const {
    const Estado& d = *d_;
    for (qsizetype i = std::max(de, d.lo); i < d.hi; ++i)
        if (passaFiltro(d.ativo->em(i))) return i;
    return -1;
}

qsizetype TnClientDataSet::anteriorVisivel(qsizetype de) const {
    const Estado& d = *d_;
    for (qsizetype i = std::min(de, d.hi - 1); i >= d.lo; --i)
        if (passaFiltro(d.ativo->em(i))) return i;
    return -1;
}

void TnClientDataSet::irPara(qsizetype posicao) {
    Estado& d = *d_;
    d.pos = posicao;
    d.atual = posicao >= 0 ? d.ativo->em(posicao) : nullptr;
    d.calcValido = false;
}

void TnClientDataSet::reposicionar(LinhaDataSet* preferida, qsizetype posicaoSugerida) {
    Estado& d = *d_;
    atualizarFaixa();
    if (preferida) {
        const qsizetype at = d.ativo->posicao(preferida);
        if (at >= d.lo && at < d.hi && passaFiltro(preferida)) {
            irPara(at);
            return;
        }
        if (at >= 0) posicaoSugerida = at;
    }
    qsizetype at = proximoVisivel(posicaoSugerida);
    if (at < 0) at = anteriorVisivel(d.hi - 1);
    irPara(at);
}

void TnClientDataSet::irParaPrimeiraSemEventos() {
    atualizarFaixa();
    irPara(proximoVisivel(d_->lo));
    bof_ = true;
    eof_ = d_->atual == nullptr;
}

void TnClientDataSet::recompilarFiltro() {
    if (filter_.trimmed().isEmpty()) {
        d_->filtro.reset();
        return;
    }
    FiltroDataSet::Opcoes opcoes;
    opcoes.semCaixa = filterOptions_.testFlag(foCaseInsensitive);
    opcoes.semParcial = filterOptions_.testFlag(foNoPartialCompare);
    d_->filtro = FiltroDataSet::compilar(
        filter_,
        [this](const QString& nome) -> std::optional<FiltroDataSet::CampoResolvido> {
            const TnField* field = FindField(nome);
            if (!field) return std::nullopt;
            return FiltroDataSet::CampoResolvido{field->index_, field->dataType_};
        },
        opcoes);
}

// ---- opening and closing ----

void TnClientDataSet::CreateDataSet() {
    if (Active()) Close();
    abrir(false);
}

void TnClientDataSet::Open() {
    if (Active()) return;
    abrir(true);
}

void TnClientDataSet::abrir(bool usarProvedor) {
    DoBeforeOpen();
    Estado& d = *d_;
    descartarLinhas();
    if (usarProvedor && provedor_) {
        d.abrindo = true;
        try {
            provedor_->FornecerDados(*this);
        } catch (...) {
            d.abrindo = false;
            descartarLinhas();
            throw;
        }
        d.abrindo = false;
    }
    try {
        prepararEstrutura();
        recompilarFiltro();
        state_ = dsBrowse;
        ativarIndice();
    } catch (...) {
        state_ = dsInactive;
        descartarLinhas();
        throw;
    }
    irParaPrimeiraSemEventos();
    notificar(TnDataEvent::StateChanged);
    DoAfterOpen();
    if (!IsEmpty()) DoAfterScroll();
}

void TnClientDataSet::Close() {
    if (!Active()) return;
    DoBeforeClose();
    d_->buffer.clear();
    modified_ = false;
    descartarLinhas();
    d_->mantidos.clear();
    d_->ativo = &d_->natural;
    d_->pontos.clear();
    rangeActive_ = false;
    d_->rangeInicio.clear();
    d_->rangeFim.clear();
    setState(dsInactive);
    eof_ = bof_ = true;
    DoAfterClose();
}

void TnClientDataSet::descartarLinhas() {
    Estado& d = *d_;
    limparLog();
    d.natural.limpar();
    for (IndiceMantido& mantido : d.mantidos) {
        mantido.indice->limpar();
        mantido.sujo = false;
    }
    d.porId.clear();
    d.idBase = d.proximoId;
    d.proximoOrdinal = 0;
    d.atual = nullptr;
    d.pos = -1;
    d.inserirAntesDe = nullptr;
    d.lo = d.hi = 0;
    d.calcValido = false;
    pendentes_ = 0;
}

void TnClientDataSet::setState(TDataSetState state) {
    if (state_ == state) return;
    state_ = state;
    notificar(TnDataEvent::StateChanged);
}

void TnClientDataSet::notificar(TnDataEvent event, TnField* field) {
    Estado& d = *d_;
    if (d.carregando) return;
    if (controlsDisabled_ > 0 && event != TnDataEvent::Destroying) {
        d.eventoRetido = true;
        return;
    }
    if (d.observadores.empty()) return;
    const auto copia = d.observadores;
    for (const auto& [handle, observer] : copia) observer(event, field);
}

// ---- rows ----

void TnClientDataSet::Append() {
    inserir(true);
}

void TnClientDataSet::Insert() {
    inserir(false);
}

void TnClientDataSet::inserir(bool anexar) {
    exigirAtivo();
    CheckBrowseMode();
    DoBeforeInsert();
    DoBeforeScroll();
    Estado& d = *d_;
    d.inserirAntesDe = (!anexar && d.ativo == &d.natural) ? d.atual : nullptr;
    d.buffer.assign(static_cast<size_t>(d.nArmazenados), QVariant());
    d.calcValido = false;
    setState(dsInsert);
    try {
        aplicarPadroes();
        DoOnNewRecord();
    } catch (...) {
        d.buffer.clear();
        d.inserirAntesDe = nullptr;
        setState(dsBrowse);
        throw;
    }
    modified_ = false;
    eof_ = bof_ = false;
    notificar(TnDataEvent::DataSetChanged);
    DoAfterInsert();
    DoAfterScroll();
}

void TnClientDataSet::aplicarPadroes() {
    Estado& d = *d_;
    for (const auto& field : fields_) {
        if (!field->IsStored()) continue;
        QVariant padrao = field->defaultValue_;
        if (vorb::field_value::nulo(padrao) && !field->defaultExpression_.trimmed().isEmpty()) {
            QString text = field->defaultExpression_.trimmed();
            if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
                text = text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            padrao = text;
        }
        if (!vorb::field_value::nulo(padrao))
            d.buffer[static_cast<size_t>(field->storageIndex_)] = field->ConverterValor(padrao);
    }
}

void TnClientDataSet::Edit() {
    exigirAtivo();
    if (state_ == dsEdit || state_ == dsInsert) return;
    Estado& d = *d_;
    if (!d.atual) {
        Insert();
        return;
    }
    DoBeforeEdit();
    d.buffer = d.atual->valores.copia();
    d.calcValido = false;
    modified_ = false;
    setState(dsEdit);
    DoAfterEdit();
}

void TnClientDataSet::conferirObrigatorios() {
    const Estado& d = *d_;
    for (const auto& field : fields_) {
        if (!field->required_ || field->fieldKind_ != fkData) continue;
        // A key that the store gives from its sequence is still empty when a new row is posted.
        if (state_ == dsInsert && field->Definicao() && field->Definicao()->AutoIncrementar()) continue;
        const QVariant& value = d.buffer[static_cast<size_t>(field->storageIndex_)];
        const bool vazio =
            vorb::field_value::nulo(value) || (ehTextoCanonico(value) && value.toString().isEmpty());
        if (vazio)
            throw EnField(field->fieldName_,
                          QStringLiteral("Campo %1 é obrigatório.").arg(field->DisplayLabel()));
    }
}

void TnClientDataSet::Post() {
    exigirAtivo();
    if (state_ != dsEdit && state_ != dsInsert) return;
    DoBeforePost();
    if (state_ != dsEdit && state_ != dsInsert) return;  // a handler posted or cancelled already
    conferirObrigatorios();
    Estado& d = *d_;
    if (d.temInternalCalc) {
        const TDataSetState anterior = state_;
        std::vector<QVariant> calc(static_cast<size_t>(d.nCalc));
        bool calcValido = true;
        LeituraDe leitura(d.leituraValores, d.leituraCalc, d.leituraCalcValido, d.buffer.data(), &calc,
                          &calcValido);
        state_ = dsInternalCalc;
        try {
            DoOnCalcFields();
        } catch (...) {
            state_ = anterior;
            throw;
        }
        state_ = anterior;
    }

    LinhaDataSet* linha = nullptr;
    qsizetype sugerida = d.pos < 0 ? 0 : d.pos;
    if (state_ == dsInsert) {
        const qint64 ordinal = ordinalAntesDe(d.inserirAntesDe);
        linha = novaLinha(std::move(d.buffer));
        linha->ordinal = ordinal;
        indexar(linha);
        if (logChanges_) {
            linha->inserida = true;
            registrar(ukInsert, linha, {});
        }
    } else {
        linha = d.atual;
        bool mudou = false;
        for (size_t i = 0; i < d.buffer.size() && !mudou; ++i)
            mudou = !vorb::dataset_cells::iguais(linha->valores[i], d.buffer[i]);
        if (mudou) {
            if (logChanges_) {
                if (!linha->originais && !linha->inserida)
                    linha->originais = std::make_unique<std::vector<QVariant>>(linha->valores.copia());
                registrar(ukModify, linha, linha->valores.copia());
            }
            escreverValores(linha, std::move(d.buffer));
        }
    }
    d.buffer.clear();
    d.inserirAntesDe = nullptr;
    modified_ = false;
    state_ = dsBrowse;
    reposicionar(linha, sugerida);
    eof_ = bof_ = d.atual == nullptr;
    notificar(TnDataEvent::StateChanged);
    notificar(TnDataEvent::DataSetChanged);
    DoAfterPost();
}

void TnClientDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    DoBeforeCancel();
    if (state_ != dsEdit && state_ != dsInsert) return;
    Estado& d = *d_;
    d.buffer.clear();
    d.inserirAntesDe = nullptr;
    d.calcValido = false;
    modified_ = false;
    state_ = dsBrowse;
    reposicionar(d.atual, d.pos < 0 ? 0 : d.pos);
    eof_ = bof_ = d.atual == nullptr;
    notificar(TnDataEvent::StateChanged);
    notificar(TnDataEvent::DataSetChanged);
    DoAfterCancel();
}

void TnClientDataSet::Delete() {
    exigirAtivo();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    Estado& d = *d_;
    if (!d.atual)
        throw EnError(QStringLiteral("Não há registro para excluir no conjunto de dados %1.")
                          .arg(name_.isEmpty() ? QStringLiteral("(sem nome)") : name_));
    DoBeforeDelete();
    DoBeforeScroll();
    if (!d.atual) return;
    if (state_ == dsEdit) {
        d.buffer.clear();
        modified_ = false;
        state_ = dsBrowse;
    }
    LinhaDataSet* linha = d.atual;
    const qsizetype posicao = d.ativo->posicao(linha);
    const bool eraUltima = anteriorVisivel(d.hi - 1) == posicao;
    desindexar(linha);
    d.atual = nullptr;
    if (logChanges_) {
        const int antes = contribuicao(linha);
        linha->excluida = true;
        d.excluidas[linha->id] = linha;
        registrar(ukDelete, linha, {}, true);
        acertarPendentes(linha, antes);
    } else {
        if (linha->alteracoes > 0) assentarLinha(linha);
        destruirLinha(linha);
        compactarLog();
    }
    reposicionar(nullptr, posicao);
    eof_ = eraUltima || d.atual == nullptr;
    bof_ = d.atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
    DoAfterDelete();
    DoAfterScroll();
}

void TnClientDataSet::CheckBrowseMode() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    if (modified_)
        Post();
    else
        Cancel();
}

// ---- navigation ----

void TnClientDataSet::First() {
    exigirAtivo();
    CheckBrowseMode();
    DoBeforeScroll();
    atualizarFaixa();
    irPara(proximoVisivel(d_->lo));
    bof_ = true;
    eof_ = d_->atual == nullptr;
    notificar(TnDataEvent::Scrolled);
    DoAfterScroll();
}

void TnClientDataSet::Last() {
    exigirAtivo();
    CheckBrowseMode();
    DoBeforeScroll();
    atualizarFaixa();
    irPara(anteriorVisivel(d_->hi - 1));
    eof_ = true;
    bof_ = d_->atual == nullptr;
    notificar(TnDataEvent::Scrolled);
    DoAfterScroll();
}

void TnClientDataSet::Next() {
    MoveBy(1);
}

void TnClientDataSet::Prior() {
    MoveBy(-1);
}

int TnClientDataSet::MoveBy(int distance) {
    exigirAtivo();
    CheckBrowseMode();
    DoBeforeScroll();
    Estado& d = *d_;
    int moved = 0;
    if (distance > 0 && !eof_) {
        bof_ = false;
        while (moved < distance) {
            const qsizetype at = d.atual ? proximoVisivel(d.pos + 1) : -1;
            if (at < 0) {
                eof_ = true;
                break;
            }
            irPara(at);
            ++moved;
        }
    } else if (distance < 0 && !bof_) {
        eof_ = false;
        while (moved > distance) {
            const qsizetype at = d.atual ? anteriorVisivel(d.pos - 1) : -1;
            if (at < 0) {
                bof_ = true;
                break;
            }
            irPara(at);
            --moved;
        }
    }
    if (moved != 0) notificar(TnDataEvent::Scrolled);
    DoAfterScroll();
    return moved;
}

bool TnClientDataSet::IsEmpty() const {
    if (state_ == dsInsert) return false;
    return d_->atual == nullptr;
}

int TnClientDataSet::RecNo() const {
    if (state_ == dsInsert || state_ == dsInactive || !d_->atual) return -1;
    const Estado& d = *d_;
    if (!filtered_) return static_cast<int>(d.pos - d.lo + 1);
    int count = 0;
    for (qsizetype i = d.lo; i <= d.pos; ++i)
        if (passaFiltro(d.ativo->em(i))) ++count;
    return count;
}

void TnClientDataSet::SetRecNo(int recNo) {
    exigirAtivo();
    CheckBrowseMode();
    Estado& d = *d_;
    atualizarFaixa();
    qsizetype at = -1;
    if (!filtered_) {
        const qsizetype n = d.hi - d.lo;
        if (n > 0) at = d.lo + std::clamp<qsizetype>(recNo, 1, n) - 1;
    } else {
        int count = 0;
        for (qsizetype i = d.lo; i < d.hi; ++i) {
            if (!passaFiltro(d.ativo->em(i))) continue;
            at = i;
            if (++count >= recNo) break;
        }
    }
    DoBeforeScroll();
    irPara(at);
    eof_ = bof_ = at < 0;
    notificar(TnDataEvent::Scrolled);
    DoAfterScroll();
}

int TnClientDataSet::RecordCount() const {
    if (!Active()) return 0;
    const Estado& d = *d_;
    atualizarFaixa();
    if (!filtered_) return static_cast<int>(d.hi - d.lo);
    int count = 0;
    for (qsizetype i = d.lo; i < d.hi; ++i)
        if (passaFiltro(d.ativo->em(i))) ++count;
    return count;
}

TnBookmark TnClientDataSet::Bookmark() const {
    if (state_ == dsInsert || !d_->atual) return TnBookmark();
    return TnBookmark{d_->atual->id};
}

bool TnClientDataSet::BookmarkValid(TnBookmark bookmark) const {
    if (!Active() || bookmark.isNull()) return false;
    LinhaDataSet* linha = linhaPorId(bookmark.id);
    return linha && visivel(linha);
}

void TnClientDataSet::GotoBookmark(TnBookmark bookmark) {
    exigirAtivo();
    CheckBrowseMode();
    LinhaDataSet* linha = linhaPorId(bookmark.id);
    if (!linha || !visivel(linha))
        throw EnError(
            QStringLiteral("Registro não encontrado no conjunto de dados %1 (o marcador não vale mais).")
                .arg(name_.isEmpty() ? QStringLiteral("(sem nome)") : name_));
    DoBeforeScroll();
    atualizarFaixa();
    irPara(d_->ativo->posicao(linha));
    eof_ = bof_ = false;
    notificar(TnDataEvent::Scrolled);
    DoAfterScroll();
}

void TnClientDataSet::SetSavePoint() {
    exigirAtivo();
    PontoSalvo ponto;
    ponto.indexFieldNames = indexFieldNames_;
    ponto.indexName = indexName_;
    ponto.rangeActive = rangeActive_;
    ponto.rangeInicio = d_->rangeInicio;
    ponto.rangeFim = d_->rangeFim;
    ponto.filter = filter_;
    ponto.filtered = filtered_;
    ponto.filterOptions = filterOptions_;
    ponto.linha = d_->atual ? d_->atual->id : 0;
    d_->pontos.push_back(std::move(ponto));
}

void TnClientDataSet::RestoreSavePoint() {
    exigirAtivo();
    Estado& d = *d_;
    if (d.pontos.empty()) return;
    CheckBrowseMode();
    PontoSalvo ponto = std::move(d.pontos.back());
    d.pontos.pop_back();
    indexFieldNames_ = ponto.indexFieldNames;
    indexName_ = ponto.indexName;
    ativarIndice();
    rangeActive_ = ponto.rangeActive;
    d.rangeInicio = std::move(ponto.rangeInicio);
    d.rangeFim = std::move(ponto.rangeFim);
    filterOptions_ = ponto.filterOptions;
    filter_ = ponto.filter;
    filtered_ = ponto.filtered;
    recompilarFiltro();
    reposicionar(linhaPorId(ponto.linha), 0);
    eof_ = bof_ = d.atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
}

void TnClientDataSet::EmptyDataSet() {
    exigirAtivo();
    CheckBrowseMode();
    descartarLinhas();
    atualizarFaixa();
    eof_ = bof_ = true;
    notificar(TnDataEvent::DataSetChanged);
}

void TnClientDataSet::Refresh() {
    exigirAtivo();
    CheckBrowseMode();
    if (!provedor_)
        throw EnError(QStringLiteral("O conjunto de dados %1 não tem de onde reler os registros.")
                          .arg(name_.isEmpty() ? QStringLiteral("(sem nome)") : name_));
    if (pendentes_ > 0)
        throw EnError(
            QStringLiteral("Grave ou cancele as alterações pendentes de %1 antes de reler os registros.")
                .arg(name_.isEmpty() ? QStringLiteral("(sem nome)") : name_));
    DoBeforeRefresh();
    const int recNo = RecNo();
    descartarLinhas();
    for (IndiceMantido& mantido : d_->mantidos) mantido.sujo = true;
    provedor_->FornecerDados(*this);
    atualizarFaixa();
    if (recNo > 1) {
        const qsizetype n = d_->hi - d_->lo;
        if (!filtered_ && n > 0) irPara(d_->lo + std::min<qsizetype>(recNo, n) - 1);
    }
    if (!d_->atual) irParaPrimeiraSemEventos();
    eof_ = bof_ = d_->atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
    DoAfterRefresh();
}

void TnClientDataSet::RefreshRecord() {
    exigirAtivo();
    CheckBrowseMode();
    DoBeforeRefreshRecord();
    if (provedor_ && d_->atual) provedor_->AtualizarRegistro(*this);
    d_->calcValido = false;
    notificar(TnDataEvent::RecordChanged);
    DoAfterRefreshRecord();
}

void TnClientDataSet::DisableControls() {
    ++controlsDisabled_;
}

void TnClientDataSet::EnableControls() {
    if (controlsDisabled_ == 0) return;
    if (--controlsDisabled_ == 0 && d_->eventoRetido) {
        d_->eventoRetido = false;
        notificar(TnDataEvent::DataSetChanged);
    }
}

int TnClientDataSet::AddObserver(TnObservador observer) {
    const int handle = d_->proximoObservador++;
    d_->observadores.emplace_back(handle, std::move(observer));
    return handle;
}

void TnClientDataSet::RemoveObserver(int handle) {
    auto& list = d_->observadores;
    list.erase(
        std::remove_if(list.begin(), list.end(), [handle](const auto& item) { return item.first == handle; }),
        list.end());
}

void TnClientDataSet::ForEach(const std::function<void(TnClientDataSet&)>& function) {
    First();
    while (!Eof()) {
        function(*this);
        Next();
    }
}

void TnClientDataSet::EditOrAddKey(const QVariantList& values) {
    if (FindKey(values)) {
        Edit();
        return;
    }
    std::vector<TnField*> campos;
    for (const ColunaIndice& coluna : d_->ativo->colunas())
        campos.push_back(d_->porSlot[static_cast<size_t>(coluna.slot)]);
    Append();
    for (qsizetype i = 0; i < values.size() && i < static_cast<qsizetype>(campos.size()); ++i)
        campos[static_cast<size_t>(i)]->SetValue(values[i]);
}

void TnClientDataSet::SumFloatValue(const QString& fieldName, double value) {
    TnField& field = FieldByName(fieldName);
    if (state_ != dsEdit && state_ != dsInsert) Edit();
    switch (field.DataType()) {
        case ftCurrency:
            field.SetAsCurrency(field.AsCurrency() + Currency::fromDouble(value));
            break;
        case ftFMTBcd:
            field.SetAsBCD(field.AsBCD() + Bcd::fromDouble(value));
            break;
        default:
            field.SetAsFloat(field.AsFloat() + value);
            break;
    }
}

// ---- indexes and searches ----

void TnClientDataSet::SetIndexFieldNames(const QString& fieldNames) {
    const QString names = nomesDe(fieldNames).join(QLatin1Char(';'));
    if (names == indexFieldNames_ && indexName_.isEmpty()) return;
    if (Active()) {
        CheckBrowseMode();
        colunasDe(names, QString(), QString(), {});
    }
    indexFieldNames_ = names;
    indexName_.clear();
    if (!Active()) return;
    LinhaDataSet* atual = d_->atual;
    ativarIndice();
    reposicionar(atual, 0);
    eof_ = bof_ = d_->atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
}

void TnClientDataSet::SetIndexName(const QString& indexName) {
    if (indexName.compare(indexName_, Qt::CaseInsensitive) == 0 && indexFieldNames_.isEmpty()) return;
    const bool natural =
        indexName.isEmpty() || indexName.compare(QLatin1String("DEFAULT_ORDER"), Qt::CaseInsensitive) == 0;
    if (!natural) {
        const bool existe =
            std::any_of(d_->definicoes.begin(), d_->definicoes.end(), [&](const DefinicaoIndice& def) {
                return def.nome.compare(indexName, Qt::CaseInsensitive) == 0;
            });
        if (!existe)
            throw EnError(QStringLiteral("Índice \"%1\" não encontrado no conjunto de dados %2.")
                              .arg(indexName, name_));
    }
    if (Active()) CheckBrowseMode();
    indexName_ = natural ? QString() : indexName;
    indexFieldNames_.clear();
    if (!Active()) return;
    LinhaDataSet* atual = d_->atual;
    ativarIndice();
    reposicionar(atual, 0);
    eof_ = bof_ = d_->atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
}

void TnClientDataSet::AddIndex(const QString& name, const QString& fields, TIndexOptions options,
                               const QString& descFields, const QString& caseInsFields) {
    if (name.trimmed().isEmpty() || name.compare(QLatin1String("DEFAULT_ORDER"), Qt::CaseInsensitive) == 0)
        throw EnError(QStringLiteral("Nome de índice inválido: \"%1\".").arg(name));
    if (nomesDe(fields).isEmpty()) throw EnError(QStringLiteral("O índice %1 não tem campos.").arg(name));
    if (!fields_.empty()) colunasDe(fields, descFields, caseInsFields, options);
    DeleteIndex(name);
    d_->definicoes.push_back(DefinicaoIndice{name, fields, descFields, caseInsFields, options});
}

void TnClientDataSet::DeleteIndex(const QString& name) {
    auto& defs = d_->definicoes;
    defs.erase(std::remove_if(defs.begin(), defs.end(),
                              [&](const DefinicaoIndice& def) {
                                  return def.nome.compare(name, Qt::CaseInsensitive) == 0;
                              }),
               defs.end());
    if (indexName_.compare(name, Qt::CaseInsensitive) == 0 && !indexName_.isEmpty()) SetIndexName(QString());
}

QStringList TnClientDataSet::IndexNames() const {
    QStringList names{QStringLiteral("DEFAULT_ORDER")};
    for (const DefinicaoIndice& def : d_->definicoes) names.append(def.nome);
    return names;
}

std::vector<QVariant> TnClientDataSet::converterChave(const QVariantList& values,
                                                      qsizetype quantidade) const {
    const Estado& d = *d_;
    std::vector<QVariant> chave;
    chave.reserve(static_cast<size_t>(quantidade));
    for (qsizetype i = 0; i < quantidade; ++i) {
        const ColunaIndice& coluna = d.ativo->colunas()[static_cast<size_t>(i)];
        const TnField& field = *d.porSlot[static_cast<size_t>(coluna.slot)];
        const auto valor = vorb::field_value::converter(values[i], field.dataType_);
        if (!valor)
            throw EnField(field.fieldName_,
                          QStringLiteral("O valor \"%1\" não é válido para procurar no campo %2.")
                              .arg(values[i].toString(), field.DisplayLabel()));
        chave.push_back(*valor);
    }
    return chave;
}

bool TnClientDataSet::FindKey(const QVariantList& values) {
    exigirIndice("FindKey");
    Estado& d = *d_;
    if (values.isEmpty() || values.size() > static_cast<qsizetype>(d.ativo->colunas().size()))
        throw EnError(QStringLiteral("FindKey recebeu %1 valores para um índice de %2 campos.")
                          .arg(values.size())
                          .arg(d.ativo->colunas().size()));
    const std::vector<QVariant> chave = converterChave(values, values.size());
    DoBeforeScroll();
    atualizarFaixa();
    const int n = static_cast<int>(chave.size());
    const qsizetype inicio = d.ativo->limiteInferior(chave.data(), n, false, d.lo, d.hi);
    const qsizetype fim = d.ativo->limiteSuperior(chave.data(), n, false, inicio, d.hi);
    for (qsizetype at = inicio; at < fim; ++at) {
        LinhaDataSet* linha = d.ativo->em(at);
        if (!passaFiltro(linha)) continue;
        irPara(at);
        eof_ = bof_ = false;
        notificar(TnDataEvent::Scrolled);
        DoAfterScroll();
        return true;
    }
    return false;
}

void TnClientDataSet::FindNearest(const QVariantList& values) {
    exigirIndice("FindNearest");
    Estado& d = *d_;
    const qsizetype quantidade =
        std::min<qsizetype>(values.size(), static_cast<qsizetype>(d.ativo->colunas().size()));
    const std::vector<QVariant> chave = converterChave(values, quantidade);
    DoBeforeScroll();
    atualizarFaixa();
    const qsizetype inicio =
        d.ativo->limiteInferior(chave.data(), static_cast<int>(chave.size()), false, d.lo, d.hi);
    qsizetype at = proximoVisivel(inicio);
    if (at < 0) at = anteriorVisivel(d.hi - 1);
    irPara(at);
    eof_ = bof_ = at < 0;
    notificar(TnDataEvent::Scrolled);
    DoAfterScroll();
}

LinhaDataSet* TnClientDataSet::encontrarLinha(const QString& keyFields, const QVariantList& values,
                                              TLocateOptions options) const {
    Estado& d = *d_;
    // Searches repeat in loops with the same field list: resolve it once.
    auto busca = std::find_if(d.buscas.begin(), d.buscas.end(), [&](const BuscaPreparada& b) {
        return b.opcoes == options && b.keyFields == keyFields;
    });
    if (busca == d.buscas.end()) {
        BuscaPreparada nova;
        nova.keyFields = keyFields;
        nova.opcoes = options;
        for (const QString& name : nomesDe(keyFields)) {
            TnField& field = FieldByName(name);
            nova.campos.push_back(&field);
            if (!field.IsStored()) nova.armazenados = false;
            if (field.IsText()) ++nova.textos;
            ColunaIndice coluna;
            coluna.slot = std::max(field.storageIndex_, 0);
            coluna.comparacao = vorb::dataset_cells::comparacaoDoTipo(field.dataType_);
            coluna.semCaixa = field.IsText() && options.testFlag(loCaseInsensitive);
            nova.colunas.push_back(coluna);
        }
        nova.assinatura = assinaturaDe(nova.colunas);
        if (d.buscas.size() >= 8) d.buscas.erase(d.buscas.begin());
        d.buscas.push_back(std::move(nova));
        busca = d.buscas.end() - 1;
    }
    const std::vector<TnField*>& campos = busca->campos;
    if (campos.empty() || static_cast<qsizetype>(campos.size()) != values.size())
        throw EnError(QStringLiteral("A procura em %1 recebeu %2 valores para os campos \"%3\".")
                          .arg(name_)
                          .arg(values.size())
                          .arg(keyFields));
    const bool semCaixa = options.testFlag(loCaseInsensitive);
    const bool parcial = options.testFlag(loPartialKey);
    const bool armazenados = busca->armazenados;
    const int textos = busca->textos;
    std::vector<QVariant> chave;
    chave.reserve(campos.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const TnField& field = *campos[static_cast<size_t>(i)];
        const auto valor = vorb::field_value::converter(values[i], field.dataType_);
        if (!valor)
            throw EnField(field.fieldName_,
                          QStringLiteral("O valor \"%1\" não é válido para procurar no campo %2.")
                              .arg(values[i].toString(), field.DisplayLabel()));
        chave.push_back(*valor);
    }
    atualizarFaixa();
    const int n = static_cast<int>(campos.size());
    // A partial key searches by index only when the one text field searched comes last.
    const bool parcialIndexavel = !parcial || textos == 0 || (textos == 1 && campos.back()->IsText());

    // 1. The active index covers the fields (in any order) as its leading columns.
    const auto& colunasAtivas = d.ativo->colunas();
    if (armazenados && parcialIndexavel && static_cast<size_t>(n) <= colunasAtivas.size()) {
        std::vector<QVariant> ordenada(static_cast<size_t>(n));
        bool cobre = true;
        for (int i = 0; i < n && cobre; ++i) {
            const ColunaIndice& coluna = colunasAtivas[static_cast<size_t>(i)];
            const auto it = std::find_if(campos.begin(), campos.end(),
                                         [&](const TnField* f) { return f->storageIndex_ == coluna.slot; });
            if (it == campos.end()) {
                cobre = false;
                break;
            }
            if ((*it)->IsText() && coluna.semCaixa != semCaixa) cobre = false;
            if (parcial && (*it)->IsText() && i != n - 1) cobre = false;
            ordenada[static_cast<size_t>(i)] = chave[static_cast<size_t>(it - campos.begin())];
        }
        if (cobre) {
            const qsizetype inicio = d.ativo->limiteInferior(ordenada.data(), n, parcial, d.lo, d.hi);
            const qsizetype fim = d.ativo->limiteSuperior(ordenada.data(), n, parcial, inicio, d.hi);
            for (qsizetype at = inicio; at < fim; ++at) {
                LinhaDataSet* linha = d.ativo->em(at);
                if (passaFiltro(linha)) return linha;
            }
            return nullptr;
        }
    }

    // 2. An index on the fields in the order given, kept for the next searches.
    if (armazenados && parcialIndexavel && (d.hi - d.lo) >= kMinLinhasParaIndice) {
        auto* self = const_cast<TnClientDataSet*>(this);
        const BuscaPreparada& preparada = *busca;
        IndiceDataSet& secundario = self->indice(preparada.assinatura, preparada.colunas);
        const qsizetype inicio = secundario.limiteInferior(chave.data(), n, parcial, 0, secundario.tamanho());
        const qsizetype fim =
            secundario.limiteSuperior(chave.data(), n, parcial, inicio, secundario.tamanho());
        LinhaDataSet* melhor = nullptr;
        for (qsizetype at = inicio; at < fim; ++at) {
            LinhaDataSet* linha = secundario.em(at);
            if (melhor && !d.ativo->menor(linha, melhor)) continue;
            if (dentroDaFaixa(linha) && passaFiltro(linha)) melhor = linha;
        }
        return melhor;
    }

    // 3. A walk over the view in its order.
    const auto casa = [&](LinhaDataSet* linha) {
        std::vector<QVariant> calc(static_cast<size_t>(d.nCalc));
        bool calcValido = false;
        for (int i = 0; i < n; ++i) {
            const TnField& field = *campos[static_cast<size_t>(i)];
            QVariant lido;
            const QVariant* valor;
            if (field.IsStored()) {
                valor = &linha->valores[static_cast<size_t>(field.storageIndex_)];
            } else {
                LeituraDe leitura(d.leituraValores, d.leituraCalc, d.leituraCalcValido, linha->valores.data(),
                                  &calc, &calcValido);
                lido = valorCampo(field);
                valor = &lido;
            }
            const QVariant& procurado = chave[static_cast<size_t>(i)];
            if (vorb::field_value::nulo(procurado) || vorb::field_value::nulo(*valor)) {
                if (vorb::field_value::nulo(procurado) != vorb::field_value::nulo(*valor)) return false;
                continue;
            }
            if (field.IsText() && parcial) {
                if (!vorb::dataset_cells::comecaCom(*valor, procurado, semCaixa)) return false;
                continue;
            }
            if (vorb::dataset_cells::comparar(*valor, procurado,
                                              vorb::dataset_cells::comparacaoDoTipo(field.dataType_),
                                              field.IsText() && semCaixa) != 0)
                return false;
        }
        return true;
    };
    for (qsizetype at = d.lo; at < d.hi; ++at) {
        LinhaDataSet* linha = d.ativo->em(at);
        if (casa(linha) && passaFiltro(linha)) return linha;
    }
    return nullptr;
}

bool TnClientDataSet::Locate(const QString& keyFields, const QVariantList& keyValues,
                             TLocateOptions options) {
    exigirAtivo();
    CheckBrowseMode();
    DoBeforeScroll();
    LinhaDataSet* linha = encontrarLinha(keyFields, keyValues, options);
    if (!linha) return false;
    irPara(d_->ativo->posicao(linha));
    eof_ = bof_ = false;
    notificar(TnDataEvent::Scrolled);
    DoAfterScroll();
    return true;
}

bool TnClientDataSet::Locate(const QString& keyFields, const QVariant& keyValue, TLocateOptions options) {
    if (keyValue.metaType() == QMetaType::fromType<QVariantList>())
        return Locate(keyFields, keyValue.toList(), options);
    return Locate(keyFields, QVariantList{keyValue}, options);
}

QVariant TnClientDataSet::Lookup(const QString& keyFields, const QVariantList& keyValues,
                                 const QString& resultFields) const {
    if (!Active()) return QVariant();
    LinhaDataSet* linha = encontrarLinha(keyFields, keyValues, {});
    if (!linha) return QVariant();
    const QVariant* valores = LinhaDataSet::valoresDe(linha);
    // One stored result field, the usual case: read it straight from the row.
    if (!resultFields.contains(QLatin1Char(';'))) {
        const TnField& field = FieldByName(QStringView(resultFields).trimmed());
        if (field.IsStored()) return valores[field.storageIndex_];
    }
    const QStringList names = nomesDe(resultFields);
    Estado& d = *d_;
    std::vector<QVariant> calc(static_cast<size_t>(d.nCalc));
    bool calcValido = false;
    LeituraDe leitura(d.leituraValores, d.leituraCalc, d.leituraCalcValido, valores, &calc, &calcValido);
    if (names.size() == 1) return valorCampo(FieldByName(names.front()));
    QVariantList result;
    for (const QString& name : names) result.append(valorCampo(FieldByName(name)));
    return result;
}

QVariant TnClientDataSet::Lookup(const QString& keyFields, const QVariant& keyValue,
                                 const QString& resultFields) const {
    if (keyValue.metaType() == QMetaType::fromType<QVariantList>())
        return Lookup(keyFields, keyValue.toList(), resultFields);
    return Lookup(keyFields, QVariantList{keyValue}, resultFields);
}

std::vector<TnBookmark> TnClientDataSet::LocalizarTodos(const QString& condicao) const {
    std::vector<TnBookmark> result;
    if (!Active()) return result;
    const auto filtro = FiltroDataSet::compilar(
        condicao,
        [this](const QString& nome) -> std::optional<FiltroDataSet::CampoResolvido> {
            const TnField* field = FindField(nome);
            if (!field) return std::nullopt;
            return FiltroDataSet::CampoResolvido{field->index_, field->dataType_};
        },
        FiltroDataSet::Opcoes());
    for (LinhaDataSet* linha : d_->natural.linhas())
        if (filtro->avaliar(LeitorFiltro(*this, linha))) result.push_back(TnBookmark{linha->id});
    return result;
}

void TnClientDataSet::SetRange(const QVariantList& startValues, const QVariantList& endValues) {
    exigirIndice("SetRange");
    Estado& d = *d_;
    const qsizetype colunas = static_cast<qsizetype>(d.ativo->colunas().size());
    if (startValues.size() > colunas || endValues.size() > colunas)
        throw EnError(
            QStringLiteral("SetRange recebeu mais valores que os %1 campos do índice.").arg(colunas));
    d.rangeInicio = converterChave(startValues, startValues.size());
    d.rangeFim = converterChave(endValues, endValues.size());
    rangeActive_ = true;
    First();
}

void TnClientDataSet::CancelRange() {
    if (!rangeActive_) return;
    rangeActive_ = false;
    d_->rangeInicio.clear();
    d_->rangeFim.clear();
    if (!Active()) return;
    reposicionar(d_->atual, 0);
    eof_ = bof_ = d_->atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
}

void TnClientDataSet::SetFilter(const QString& filter) {
    if (filter == filter_) return;
    const QString anterior = filter_;
    filter_ = filter;
    try {
        if (!fields_.empty())
            recompilarFiltro();
        else if (!filter.trimmed().isEmpty())
            FiltroDataSet::validarSintaxe(filter);
    } catch (...) {
        filter_ = anterior;
        if (!fields_.empty()) recompilarFiltro();
        throw;
    }
    if (Active() && filtered_) First();
}

void TnClientDataSet::SetFiltered(bool filtered) {
    if (filtered == filtered_) return;
    if (Active()) CheckBrowseMode();
    filtered_ = filtered;
    if (Active()) First();
}

void TnClientDataSet::SetFilterOptions(TFilterOptions options) {
    if (options == filterOptions_) return;
    filterOptions_ = options;
    if (!fields_.empty()) recompilarFiltro();
    if (Active() && filtered_) First();
}

// ---- change log ----

bool TnClientDataSet::logada(const EntradaLog& entrada) const {
    return entrada.linha && entrada.seq >= entrada.linha->seqBase;
}

int TnClientDataSet::contribuicao(const LinhaDataSet* linha) const {
    if (!linha || linha->alteracoes == 0) return 0;
    if (linha->excluida && linha->inserida) return 0;
    return 1;
}

void TnClientDataSet::acertarPendentes(LinhaDataSet* linha, int antes) {
    pendentes_ += contribuicao(linha) - antes;
}

void TnClientDataSet::registrar(int tipo, LinhaDataSet* linha, std::vector<QVariant> antes, bool tomarLinha) {
    Estado& d = *d_;
    const int contribuicaoAntes = tipo == ukDelete ? -1 : contribuicao(linha);
    EntradaLog entrada;
    entrada.seq = d.seq++;
    entrada.tipo = tipo;
    entrada.linha = linha;
    if (tomarLinha) entrada.dono = std::move(d.porId[linha->id - d.idBase]);
    entrada.antes = std::move(antes);
    if (linha->alteracoes == 0) linha->primeiraAlteracao = entrada.seq;
    ++linha->alteracoes;
    d.log.push_back(std::move(entrada));
    if (contribuicaoAntes >= 0) acertarPendentes(linha, contribuicaoAntes);
}

void TnClientDataSet::desfazer(EntradaLog& entrada) {
    Estado& d = *d_;
    LinhaDataSet* linha = entrada.linha;
    const int antes = contribuicao(linha);
    entrada.linha = nullptr;
    --linha->alteracoes;
    switch (entrada.tipo) {
        case ukInsert:
            pendentes_ -= antes;
            desindexar(linha);
            destruirLinha(linha);
            return;
        case ukModify:
            escreverValores(linha, std::move(entrada.antes));
            break;
        case ukDelete:
            linha->excluida = false;
            d.excluidas.erase(linha->id);
            d.porId[linha->id - d.idBase] = std::move(entrada.dono);
            indexar(linha);
            break;
    }
    if (linha->alteracoes == 0) {
        linha->originais.reset();
        linha->inserida = false;
    }
    acertarPendentes(linha, antes);
}

void TnClientDataSet::compactarLog() {
    Estado& d = *d_;
    if (d.mortas < 64 || d.mortas * 2 < static_cast<qsizetype>(d.log.size())) return;
    std::vector<EntradaLog> vivas;
    std::vector<EntradaLog> mortas;
    vivas.reserve(d.log.size() -
                  static_cast<size_t>(std::min<qsizetype>(d.mortas, static_cast<qsizetype>(d.log.size()))));
    for (EntradaLog& entrada : d.log) {
        if (logada(entrada))
            vivas.push_back(std::move(entrada));
        else
            mortas.push_back(std::move(entrada));
    }
    d.log = std::move(vivas);
    d.mortas = 0;
    // Only now, after every liveness test, may the rows that settled entries point to go.
    mortas.clear();
    d.cemiterio.clear();
}

void TnClientDataSet::limparLog() {
    Estado& d = *d_;
    d.log.clear();
    d.excluidas.clear();
    d.cemiterio.clear();
    d.mortas = 0;
}

void TnClientDataSet::assentarLinha(LinhaDataSet* linha) {
    Estado& d = *d_;
    const int antes = contribuicao(linha);
    d.mortas += linha->alteracoes;
    linha->alteracoes = 0;
    linha->seqBase = d.seq;
    linha->inserida = false;
    linha->originais.reset();
    if (linha->excluida) d.excluidas.erase(linha->id);
    pendentes_ -= antes;
}

TUpdateStatus TnClientDataSet::UpdateStatus() const {
    if (state_ == dsInsert) return usInserted;
    const LinhaDataSet* linha = d_->atual;
    if (!linha || linha->alteracoes == 0) return usUnmodified;
    if (linha->inserida) return usInserted;
    return usModified;
}

void TnClientDataSet::CancelUpdates() {
    exigirAtivo();
    Estado& d = *d_;
    if (state_ == dsEdit || state_ == dsInsert) Cancel();
    LinhaDataSet* atual = d.atual;
    const qsizetype posicao = d.pos < 0 ? 0 : d.pos;
    for (auto it = d.log.rbegin(); it != d.log.rend(); ++it) {
        if (!logada(*it)) continue;
        if (it->tipo == ukInsert && it->linha == atual) atual = nullptr;
        desfazer(*it);
    }
    limparLog();
    pendentes_ = 0;
    reposicionar(atual, posicao);
    eof_ = bof_ = d.atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
}

void TnClientDataSet::MergeChangeLog() {
    exigirAtivo();
    CheckBrowseMode();
    Estado& d = *d_;
    for (EntradaLog& entrada : d.log) {
        if (!logada(entrada)) continue;
        LinhaDataSet* linha = entrada.linha;
        linha->alteracoes = 0;
        linha->seqBase = d.seq;
        linha->inserida = false;
        linha->originais.reset();
    }
    limparLog();
    pendentes_ = 0;
}

void TnClientDataSet::RevertRecord() {
    exigirAtivo();
    Estado& d = *d_;
    if (state_ == dsEdit || state_ == dsInsert) Cancel();
    LinhaDataSet* linha = d.atual;
    if (!linha || linha->alteracoes == 0) return;
    const qsizetype posicao = d.pos;
    bool removida = false;
    for (auto it = d.log.rbegin(); it != d.log.rend(); ++it) {
        if (!logada(*it) || it->linha != linha) continue;
        removida = it->tipo == ukInsert;
        ++d.mortas;
        desfazer(*it);
        if (removida) break;
    }
    compactarLog();
    reposicionar(removida ? nullptr : linha, posicao);
    eof_ = bof_ = d.atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
}

bool TnClientDataSet::UndoLastChange(bool followChange) {
    exigirAtivo();
    Estado& d = *d_;
    if (state_ == dsEdit || state_ == dsInsert) Cancel();
    while (!d.log.empty() && !logada(d.log.back())) d.log.pop_back();
    if (d.log.empty()) return false;
    EntradaLog& entrada = d.log.back();
    LinhaDataSet* linha = entrada.linha;
    const bool insercao = entrada.tipo == ukInsert;
    LinhaDataSet* atual = d.atual;
    if (insercao && atual == linha) atual = nullptr;
    const qsizetype posicao = d.pos < 0 ? 0 : d.pos;
    desfazer(entrada);
    d.log.pop_back();
    reposicionar(followChange && !insercao ? linha : atual, posicao);
    eof_ = bof_ = d.atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
    return true;
}

std::vector<TnRegistroAlterado> TnClientDataSet::Alteracoes() const {
    Estado& d = *d_;
    std::vector<TnRegistroAlterado> result;
    const quint32 marca = ++d.marca;
    for (const EntradaLog& entrada : d.log) {
        if (!logada(entrada)) continue;
        LinhaDataSet* linha = entrada.linha;
        if (linha->marca == marca) continue;
        linha->marca = marca;
        if (linha->excluida && linha->inserida) continue;
        TnRegistroAlterado registro;
        registro.bookmark = TnBookmark{linha->id};
        const QVariant* originais = linha->originais ? linha->originais->data() : linha->valores.data();
        if (linha->excluida) {
            registro.updateKind = ukDelete;
            registro.oldValues = originais;
        } else if (linha->inserida) {
            registro.updateKind = ukInsert;
            registro.newValues = linha->valores.data();
        } else {
            registro.updateKind = ukModify;
            registro.oldValues = originais;
            registro.newValues = linha->valores.data();
        }
        result.push_back(registro);
    }
    return result;
}

void TnClientDataSet::MarcarAplicada(TnBookmark row) {
    Estado& d = *d_;
    LinhaDataSet* linha = linhaPorId(row.id);
    if (!linha) {
        const auto it = d.excluidas.find(row.id);
        if (it != d.excluidas.end()) linha = it->second;
    }
    if (!linha) throw EnError(QStringLiteral("Alteração pendente não encontrada em %1.").arg(name_));
    assentarLinha(linha);
    compactarLog();
}

void TnClientDataSet::MarcarFalha(TnBookmark row, const QString& message) {
    Q_UNUSED(row);
    mensagensFalha_.append(message);
}

void TnClientDataSet::DefinirValorSemLog(TnBookmark row, const TnField& field, const QVariant& value) {
    LinhaDataSet* linha = linhaPorId(row.id);
    if (!linha) throw EnError(QStringLiteral("Registro não encontrado em %1.").arg(name_));
    if (!field.IsStored() || &field.DataSet() != this)
        throw EnError(QStringLiteral("O campo %1 não é armazenado em %2.").arg(field.FieldName(), name_));
    QVariant convertido = field.ConverterValor(value);
    std::vector<QVariant> valores = linha->valores.copia();
    const size_t slot = static_cast<size_t>(field.StorageIndex());
    valores[slot] = convertido;
    escreverValores(linha, std::move(valores));
    Estado& d = *d_;
    if (linha == d.atual && state_ == dsEdit && slot < d.buffer.size()) d.buffer[slot] = convertido;
    if (state_ == dsBrowse) {
        reposicionar(d.atual, d.pos < 0 ? 0 : d.pos);
        eof_ = bof_ = d.atual == nullptr;
    } else {
        atualizarFaixa();
        d.pos = d.ativo->posicao(d.atual);
    }
    d.calcValido = false;
    notificar(TnDataEvent::RecordChanged);
}

void TnClientDataSet::RemoverLinhas(const std::vector<TnBookmark>& rows) {
    Estado& d = *d_;
    if (rows.empty()) return;
    const qsizetype posicao = d.pos < 0 ? 0 : d.pos;
    LinhaDataSet* atual = d.atual;
    for (const TnBookmark& row : rows) {
        LinhaDataSet* linha = linhaPorId(row.id);
        if (!linha) continue;
        if (linha == atual) {
            if (state_ == dsEdit) {
                d.buffer.clear();
                modified_ = false;
                setState(dsBrowse);
            }
            atual = nullptr;
        }
        desindexar(linha);
        if (linha->alteracoes > 0) assentarLinha(linha);
        destruirLinha(linha);
    }
    compactarLog();
    if (state_ == dsInsert) {
        d.atual = atual;
        atualizarFaixa();
        d.pos = atual ? d.ativo->posicao(atual) : -1;
    } else {
        reposicionar(atual, std::min(posicao, d.ativo->tamanho()));
        eof_ = bof_ = d.atual == nullptr;
    }
    notificar(TnDataEvent::DataSetChanged);
}

int TnClientDataSet::ApplyUpdates(int maxErrors) {
    exigirAtivo();
    CheckBrowseMode();
    if (!provedor_)
        throw EnError(
            QStringLiteral("O conjunto de dados %1 não tem provedor para gravar as alterações.").arg(name_));
    DoBeforeApplyUpdates();
    const int errors = provedor_->AplicarAlteracoes(*this, maxErrors);
    reposicionar(d_->atual, d_->pos < 0 ? 0 : d_->pos);
    eof_ = bof_ = d_->atual == nullptr;
    notificar(TnDataEvent::DataSetChanged);
    DoAfterApplyUpdates();
    return errors;
}

TReconcileAction TnClientDataSet::DoReconcileError(const EnError& error, TUpdateKind kind) {
    TReconcileAction action = raSkip;
    if (OnReconcileError) OnReconcileError(*this, error, kind, action);
    return action;
}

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
        throw EnError(QStringLiteral("Só é possível carregar registros em %1 aberto e fora de edição.")
                          .arg(dataSet.name_.isEmpty() ? QStringLiteral("(sem nome)") : dataSet.name_));
    if (dataSet.state_ == dsInactive) dataSet.prepararEstrutura();
    if (columns.isEmpty()) {
        campos_ = d.porSlot;
    } else {
        for (const QString& column : columns) {
            TnField& field = dataSet.FieldByName(column);
            if (!field.IsStored())
                throw EnError(
                    QStringLiteral("O campo %1 é calculado ou de consulta e não recebe valores carregados.")
                        .arg(field.FieldName()));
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
    if (concluida_) throw EnError(QStringLiteral("A carga de registros já foi concluída."));
    if (count != static_cast<qsizetype>(campos_.size()))
        throw EnError(QStringLiteral("A linha %1 da carga tem %2 valores; esperava %3.")
                          .arg(quantidade_ + 1)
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
                          QStringLiteral("%1 (linha %2 da carga)").arg(error.message()).arg(quantidade_ + 1));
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
    throw EnError(QStringLiteral("O provedor de %1 não grava alterações.").arg(dataSet.Name()));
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

// ---- event hooks ----

#define VORB_EVENTO(Metodo, Slot)    \
    void TnClientDataSet::Metodo() { \
        if (Slot) Slot(*this);       \
    }

VORB_EVENTO(DoBeforeOpen, BeforeOpen)
VORB_EVENTO(DoAfterOpen, AfterOpen)
VORB_EVENTO(DoBeforeClose, BeforeClose)
VORB_EVENTO(DoAfterClose, AfterClose)
VORB_EVENTO(DoBeforeInsert, BeforeInsert)
VORB_EVENTO(DoAfterInsert, AfterInsert)
VORB_EVENTO(DoOnNewRecord, OnNewRecord)
VORB_EVENTO(DoBeforeEdit, BeforeEdit)
VORB_EVENTO(DoAfterEdit, AfterEdit)
VORB_EVENTO(DoBeforePost, BeforePost)
VORB_EVENTO(DoAfterPost, AfterPost)
VORB_EVENTO(DoBeforeCancel, BeforeCancel)
VORB_EVENTO(DoAfterCancel, AfterCancel)
VORB_EVENTO(DoBeforeDelete, BeforeDelete)
VORB_EVENTO(DoAfterDelete, AfterDelete)
VORB_EVENTO(DoBeforeScroll, BeforeScroll)
VORB_EVENTO(DoAfterScroll, AfterScroll)
VORB_EVENTO(DoBeforeRefresh, BeforeRefresh)
VORB_EVENTO(DoAfterRefresh, AfterRefresh)
VORB_EVENTO(DoBeforeRefreshRecord, BeforeRefreshRecord)
VORB_EVENTO(DoAfterRefreshRecord, AfterRefreshRecord)
VORB_EVENTO(DoBeforeApplyUpdates, BeforeApplyUpdates)
VORB_EVENTO(DoAfterApplyUpdates, AfterApplyUpdates)
VORB_EVENTO(DoOnCalcFields, OnCalcFields)

#undef VORB_EVENTO

bool TnClientDataSet::DoFilterRecord() {
    bool accept = true;
    if (OnFilterRecord) OnFilterRecord(*this, accept);
    return accept;
}
