#include "framework/expr/CacheExterno.h"

#include <atomic>

namespace {

std::atomic<quint64> geracaoGlobal{0};

// Length-prefixed pieces, so that no argument text can imitate two arguments.
QString chave(const QString& funcao, const QStringList& argumentos) {
    QString resultado = funcao.trimmed().toUpper();
    for (const QString& argumento : argumentos)
        resultado += u'|' + QString::number(argumento.size()) + u':' + argumento;
    return resultado;
}

}  // namespace

void CacheExterno::acompanharGeracao() {
    const quint64 atual = geracaoGlobal.load(std::memory_order_acquire);
    if (atual != geracao_) {
        respostas_.clear();
        geracao_ = atual;
    }
}

std::optional<QVariant> CacheExterno::procurar(const QString& funcao, const QStringList& argumentos) {
    acompanharGeracao();
    const auto resposta = respostas_.constFind(chave(funcao, argumentos));
    if (resposta == respostas_.constEnd()) return std::nullopt;
    return *resposta;
}

void CacheExterno::guardar(const QString& funcao, const QStringList& argumentos, const QVariant& resposta) {
    acompanharGeracao();
    if (respostas_.size() >= kLimite) respostas_.clear();
    respostas_.insert(chave(funcao, argumentos), resposta);
}

int CacheExterno::quantidade() const {
    if (geracao_ != geracaoGlobal.load(std::memory_order_acquire)) return 0;
    return static_cast<int>(respostas_.size());
}

void CacheExterno::limpar() {
    respostas_.clear();
}

void CacheExterno::invalidarTodos() {
    geracaoGlobal.fetch_add(1, std::memory_order_acq_rel);
}
