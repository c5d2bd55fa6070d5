#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The answers that EXTERNO reuses. The owner is whoever evaluates the expressions (one cache per
// data module or per process screen): it clears the cache when its current row changes, and
// anyone may call invalidarTodos() after changing data that registered functions read (option
// records, configurations), so that no cache of the process answers from before the change.
//
// Key: the function's name in upper case and the argument texts, in order. An answer is kept
// until limpar(), invalidarTodos() or the cache reaching kLimite answers (then it starts empty).
// Failed calls are not kept. Not thread-safe: one cache belongs to one thread.
class CacheExterno {
  public:
    static constexpr int kLimite = 4096;

    std::optional<QVariant> procurar(const QString& funcao, const QStringList& argumentos);
    void guardar(const QString& funcao, const QStringList& argumentos, const QVariant& resposta);
    void limpar();
    int quantidade() const;

    // Every cache of the process forgets its answers before its next use.
    static void invalidarTodos();

  private:
    void acompanharGeracao();

    QHash<QString, QVariant> respostas_;
    quint64 geracao_ = 0;
};
