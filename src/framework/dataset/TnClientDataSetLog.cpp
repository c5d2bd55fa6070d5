// The change log of TnClientDataSet: what was inserted, changed and deleted since the last
// merge, undone or applied row by row.

#include "framework/dataset/TnClientDataSet.h"

#include "framework/core/Errors.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSetEstado.h"

using namespace Qt::StringLiterals;

using namespace vorb::client_dataset;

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
    if (!linha) throw EnError(u"Alteração pendente não encontrada em %1."_s.arg(name_));
    assentarLinha(linha);
    compactarLog();
}

void TnClientDataSet::MarcarFalha(TnBookmark row, const QString& message) {
    Q_UNUSED(row);
    mensagensFalha_.append(message);
}

void TnClientDataSet::DefinirValorSemLog(TnBookmark row, const TnField& field, const QVariant& value) {
    LinhaDataSet* linha = linhaPorId(row.id);
    if (!linha) throw EnError(u"Registro não encontrado em %1."_s.arg(name_));
    if (!field.IsStored() || &field.DataSet() != this)
        throw EnError(u"O campo %1 não é armazenado em %2."_s.arg(field.FieldName(), name_));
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
        throw EnError(u"O conjunto de dados %1 não tem provedor para gravar as alterações."_s.arg(name_));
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
