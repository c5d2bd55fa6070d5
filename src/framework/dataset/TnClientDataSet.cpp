// TnClientDataSet: the in-memory dataset (structure, values, rows, cursor, opening and editing).

#include "framework/dataset/TnClientDataSet.h"

#include "framework/core/Errors.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSetEstado.h"

using namespace Qt::StringLiterals;

using namespace vorb::client_dataset;

QString DataSetStateName(TDataSetState state) {
    switch (state) {
        case dsInactive:
            return u"dsInactive"_s;
        case dsBrowse:
            return u"dsBrowse"_s;
        case dsEdit:
            return u"dsEdit"_s;
        case dsInsert:
            return u"dsInsert"_s;
        case dsSetKey:
            return u"dsSetKey"_s;
        case dsCalcFields:
            return u"dsCalcFields"_s;
        case dsFilter:
            return u"dsFilter"_s;
        case dsInternalCalc:
            return u"dsInternalCalc"_s;
    }
    return QString();
}

// ---- TnFieldDefs ----

TnFieldDef& TnFieldDefs::Add(const QString& name, TFieldType type, int size, bool required) {
    if (IndexOf(name) >= 0) throw EnError(u"A definição do campo %1 já existe."_s.arg(name));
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
        throw EnError(u"Não é possível %1 com o conjunto de dados %2 aberto."_s.arg(
            QString::fromUtf8(operacao), name_));
}

TnField& TnClientDataSet::novoCampo(const QString& name, TFieldType type, TFieldKind kind, int size) {
    if (name.trimmed().isEmpty()) throw EnError(u"O nome do campo não pode ser vazio."_s);
    if (FindField(name)) throw EnError(u"O campo %1 já existe no conjunto de dados %2."_s.arg(name, name_));
    if (type == ftUnknown) throw EnError(u"O campo %1 não tem tipo."_s.arg(name));
    if ((kind == fkData || kind == fkInternalCalc) && Active())
        exigirFechado("acrescentar um campo armazenado");
    if ((type == ftString || type == ftFixedChar) && size < 0)
        throw EnError(u"Tamanho inválido para o campo %1."_s.arg(name));
    if (type == ftFMTBcd && (size < 0 || size > Bcd::MaxScale))
        throw EnError(u"Escala inválida para o campo %1."_s.arg(name));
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
            u"O campo de consulta %1 precisa do mesmo número de campos-chave dos dois lados."_s.arg(name));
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
    throw EnError(u"Campo \"%1\" não encontrado no conjunto de dados %2."_s.arg(
        name.toString(), name_.isEmpty() ? u"(sem nome)"_s : name_));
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
    if (fields_.empty()) throw EnError(u"O conjunto de dados %1 não tem campos."_s.arg(name_));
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
        throw EnError(
            u"O conjunto de dados %1 está fechado."_s.arg(name_.isEmpty() ? u"(sem nome)"_s : name_));
}

// The searches by index: open, in browse, with an index in force.
void TnClientDataSet::exigirIndice(const char* operacao) {
    exigirAtivo();
    CheckBrowseMode();
    if (d_->ativo == &d_->natural)
        throw EnError(
            u"%1 precisa de um índice no conjunto de dados %2."_s.arg(QLatin1String(operacao), name_));
}

void TnClientDataSet::exigirEdicao(const TnField* field) const {
    if (state_ == dsEdit || state_ == dsInsert) return;
    throw EnError(u"O conjunto de dados %1 não está em edição nem em inclusão%2."_s.arg(
        name_.isEmpty() ? u"(sem nome)"_s : name_,
        field ? u" (campo %1)"_s.arg(field->fieldName_) : QString()));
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
                      u"O campo %1 não tem onde consultar o valor."_s.arg(field.DisplayLabel()));
    const QVariant found = lookup->Lookup(field.lookupResultField_, value, field.lookupKeyFields_);
    if (vorb::field_value::nulo(found))
        throw EnField(field.fieldName_, u"O valor \"%1\" não foi encontrado para o campo %2."_s.arg(
                                            value.toString(), field.DisplayLabel()));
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
                              u"O campo %1 é calculado; só recebe valor no cálculo dos campos."_s.arg(
                                  field.DisplayLabel()));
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
                throw EnField(field.fieldName_,
                              u"O campo %1 não pode ser alterado durante o cálculo ou o filtro."_s.arg(
                                  field.DisplayLabel()));
            break;
    }
    exigirEdicao(&field);
    if (field.readOnly_ && !d.ignorarSomenteLeitura)
        throw EnField(field.fieldName_, u"O campo %1 é somente leitura."_s.arg(field.DisplayLabel()));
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
            throw EnError(
                u"Campo \"%1\" do índice não encontrado no conjunto de dados %2."_s.arg(name, name_));
        if (!field->IsStored())
            throw EnError(u"O campo %1 é calculado ou de consulta e não pode ser indexado."_s.arg(name));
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
    if (!indexName_.isEmpty() && indexName_.compare(u"DEFAULT_ORDER"_s, Qt::CaseInsensitive) != 0) {
        const auto it =
            std::find_if(d.definicoes.begin(), d.definicoes.end(), [this](const DefinicaoIndice& def) {
                return def.nome.compare(indexName_, Qt::CaseInsensitive) == 0;
            });
        if (it == d.definicoes.end())
            throw EnError(u"Índice \"%1\" não encontrado no conjunto de dados %2."_s.arg(indexName_, name_));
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
            if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\''))
                text = text.mid(1, text.size() - 2).replace(u"''"_s, u"'"_s);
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
        if (vazio) throw EnField(field->fieldName_, u"Campo %1 é obrigatório."_s.arg(field->DisplayLabel()));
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
        throw EnError(u"Não há registro para excluir no conjunto de dados %1."_s.arg(
            name_.isEmpty() ? u"(sem nome)"_s : name_));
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
        throw EnError(u"Registro não encontrado no conjunto de dados %1 (o marcador não vale mais)."_s.arg(
            name_.isEmpty() ? u"(sem nome)"_s : name_));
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
        throw EnError(u"O conjunto de dados %1 não tem de onde reler os registros."_s.arg(
            name_.isEmpty() ? u"(sem nome)"_s : name_));
    if (pendentes_ > 0)
        throw EnError(u"Grave ou cancele as alterações pendentes de %1 antes de reler os registros."_s.arg(
            name_.isEmpty() ? u"(sem nome)"_s : name_));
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
