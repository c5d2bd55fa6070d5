#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Writes the documents of an import in write transactions of a number of documents each, instead
// of a transaction per document: each document runs under a savepoint, so a failed one is undone
// alone, handed to the caller's report and the batch goes on. Reads made while a batch is open
// run in its transaction. Concluir commits the last batch; an object destroyed without it (the
// import left by an exception) rolls back the open batch.
//
// PostgreSQL plans the foreign-key checks of a session once, from the statistics the tables had:
// on tables that were nearly empty when the load began every check would go on reading through
// an index that only matches the company, and the load would grow with the square of its rows.
// The tables named in `tabelasGravadas` are analyzed again each time the documents written
// double (64, 128, 256, ...), which keeps the plans right and the load linear.
class LoteEscrita {
  public:
    explicit LoteEscrita(int documentosPorTransacao = 500, QStringList tabelasGravadas = {});
    ~LoteEscrita();
    LoteEscrita(const LoteEscrita&) = delete;
    LoteEscrita& operator=(const LoteEscrita&) = delete;

    // Runs one document's work; false, after passing the error's message to `falhou`, when it
    // raised (its writes are undone, the others of the batch stay).
    bool Gravar(const std::function<void()>& documento, const std::function<void(const QString&)>& falhou);
    void Concluir();

  private:
    int tamanho_;
    QStringList tabelas_;
    int gravados_ = 0;
    int noLote_ = 0;
    bool aberto_ = false;
};
