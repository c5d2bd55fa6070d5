// The searches of TnClientDataSet: indexes, FindKey, Locate, Lookup, ranges and filters.

#include "framework/dataset/TnClientDataSet.h"

#include "framework/core/Errors.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSetEstado.h"

using namespace Qt::StringLiterals;

using namespace vorb::client_dataset;

// ---- indexes and searches ----

void TnClientDataSet::SetIndexFieldNames(const QString& fieldNames) {
    const QString names = nomesDe(fieldNames).join(u';');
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
        indexName.isEmpty() || indexName.compare(u"DEFAULT_ORDER"_s, Qt::CaseInsensitive) == 0;
    if (!natural) {
        const bool existe =
            std::any_of(d_->definicoes.begin(), d_->definicoes.end(), [&](const DefinicaoIndice& def) {
                return def.nome.compare(indexName, Qt::CaseInsensitive) == 0;
            });
        if (!existe)
            throw EnError(u"Índice \"%1\" não encontrado no conjunto de dados %2."_s.arg(indexName, name_));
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
    if (name.trimmed().isEmpty() || name.compare(u"DEFAULT_ORDER"_s, Qt::CaseInsensitive) == 0)
        throw EnError(u"Nome de índice inválido: \"%1\"."_s.arg(name));
    if (nomesDe(fields).isEmpty()) throw EnError(u"O índice %1 não tem campos."_s.arg(name));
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
    QStringList names{u"DEFAULT_ORDER"_s};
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
            throw EnField(field.fieldName_, u"O valor \"%1\" não é válido para procurar no campo %2."_s.arg(
                                                values[i].toString(), field.DisplayLabel()));
        chave.push_back(*valor);
    }
    return chave;
}

bool TnClientDataSet::FindKey(const QVariantList& values) {
    exigirIndice("FindKey");
    Estado& d = *d_;
    if (values.isEmpty() || values.size() > static_cast<qsizetype>(d.ativo->colunas().size()))
        throw EnError(u"FindKey recebeu %1 valores para um índice de %2 campos."_s.arg(values.size())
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
        throw EnError(u"A procura em %1 recebeu %2 valores para os campos \"%3\"."_s.arg(name_)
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
            throw EnField(field.fieldName_, u"O valor \"%1\" não é válido para procurar no campo %2."_s.arg(
                                                values[i].toString(), field.DisplayLabel()));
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
    if (!resultFields.contains(u';')) {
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
        throw EnError(u"SetRange recebeu mais valores que os %1 campos do índice."_s.arg(colunas));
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
