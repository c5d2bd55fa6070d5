#pragma once

#include <QString>
#include <QStringList>

#include "framework/db/TipoCon.h"

// The text of the error a failed batch raises after its rollback.
QString MensagemFalhaGravacao(const QString& mensagemOriginal);

// Statements collected for a connection kind and run in order. A failure rolls back the whole
// batch and raises "Problema ao gravar os registros no Banco de Dados! Mensagem original: ...".
class TBlockCommand {
  public:
    explicit TBlockCommand(TipoCon tipo, int tamanhoBloco = 300);
    virtual ~TBlockCommand() = default;

    void Add(const QString& sql);
    int Count() const { return comandos_.size(); }
    TipoCon tipo() const { return tipo_; }
    int tamanhoBloco() const { return tamanhoBloco_; }
    // The collected texts, for a caller that runs them in its own transaction.
    const QStringList& ToCommandList() const { return comandos_; }
    void LimparCommands() { comandos_.clear(); }
    // Runs the statements inside the connection's transaction (joining the caller's, or one of
    // its own), then clears them.
    void GravarCommands();
    // Runs the statements in write transaction 1 and commits, then clears them.
    void ExecutarComTransacao();

  private:
    TipoCon tipo_;
    int tamanhoBloco_;
    QStringList comandos_;
};

// A batch that runs itself whenever a block is full, inside the connection's transaction.
// Call Executar at the end for the last, partial block; statements still queued when the
// batch is destroyed are not run.
class TAutoExecBlockCommand : public TBlockCommand {
  public:
    explicit TAutoExecBlockCommand(TipoCon tipo, int tamanhoBloco = 100);
    void Add(const QString& sql);
    void Executar() { GravarCommands(); }
};
