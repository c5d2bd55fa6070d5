#pragma once

#include <QList>
#include <QString>
#include <functional>

// The messages of an import. The modules that validate the imported rows report what they find
// about an item of the import (a file, a layout) to the item's manager, which keeps them for the
// caller that ran the import: its screen lists them, a job stores them.

enum class TnTipoMensagemImportacao { Informacao, Aviso, Erro };

class TnItemImportacao;

class TnGerenteImportacao {
  public:
    struct Mensagem {
        QString item;  // name of the item; empty for the import as a whole
        TnTipoMensagemImportacao tipo;
        QString texto;
    };

    // Keeps the message, in the order received, and hands it to the listener when there is one.
    void DoMessage(const TnItemImportacao* item, TnTipoMensagemImportacao tipo, const QString& texto);
    const QList<Mensagem>& Mensagens() const { return mensagens_; }
    void LimparMensagens() { mensagens_.clear(); }
    // Told of each message as it arrives (a screen that shows them at once).
    void SetAoReceberMensagem(std::function<void(const Mensagem&)> ouvinte) { ouvinte_ = std::move(ouvinte); }

  private:
    QList<Mensagem> mensagens_;
    std::function<void(const Mensagem&)> ouvinte_;
};

// One item of an import; it reports through the manager that runs the import.
class TnItemImportacao {
  public:
    TnItemImportacao(TnGerenteImportacao& gerente, QString nome)
        : gerente_(gerente), nome_(std::move(nome)) {}

    TnGerenteImportacao& Gerente() const { return gerente_; }
    const QString& Nome() const { return nome_; }

  private:
    TnGerenteImportacao& gerente_;
    QString nome_;
};
