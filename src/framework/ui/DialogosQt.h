#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "framework/app/Ndialogs.h"

class QMessageBox;
class QPlainTextEdit;
class QInputDialog;

// The dialogs service of the desktop program: questions, notices and inputs as Qt dialogs,
// modal over the program's window. The program installs one at start
// (Ndialogs::ServicoInstalado) and keeps it for the run.
class ServicoDialogosQt : public Ndialogs::ServicoDialogos {
  public:
    ServicoDialogosQt();
    ~ServicoDialogosQt() override;

    // The window the dialogs belong to; without one, the active window.
    void setJanela(QWidget* janela) { janela_ = janela; }
    // Opens a register or process by class name: the "Abrir" button of a configuration notice.
    // Without it the notice has only "Ok".
    void setAbrirClasse(std::function<void(const QString& classe)> abrir) { abrirClasse_ = std::move(abrir); }

    int perguntar(const Ndialogs::Pergunta& pergunta) override;
    bool pedirTexto(const Ndialogs::Pergunta& pergunta, QString& valor) override;
    void mostrar(const Ndialogs::Pergunta& pergunta) override;

    // The dialogs as they are shown, not yet executed. The buttons of a question keep the order
    // of pergunta.botoes (so the index of the one clicked is the answer), the default button has
    // the focus, and closing the dialog clicks the last one.
    static std::unique_ptr<QMessageBox> criarMensagem(const Ndialogs::Pergunta& pergunta, QWidget* pai);
    static std::unique_ptr<QInputDialog> criarEntrada(const Ndialogs::Pergunta& pergunta, QWidget* pai);
    // The index of the button clicked in a message built by criarMensagem; the last one when the
    // dialog was closed without a choice.
    static int respostaMensagem(const QMessageBox& caixa);

    // The caption of a dialog of that kind: "Confirmação", "Atenção", "Informação", "Erro".
    static QString tituloTipo(Ndialogs::TipoDialogo tipo);

    // The text "Abrir" of the configuration notice's button.
    static const QString BotaoAbrir;

  private:
    QWidget* pai() const;

    QPointer<QWidget> janela_;
    std::function<void(const QString&)> abrirClasse_;
};

// A long text (lists of findings, file contents) in a dialog that scrolls, with "Copiar" (puts
// the text on the clipboard) and "Ok".
class TnFrmDlgScrollBox : public QDialog {
  public:
    TnFrmDlgScrollBox(const QString& titulo, const QString& texto, QWidget* pai = nullptr);

    QPlainTextEdit& Texto() const { return *texto_; }

  private:
    QPlainTextEdit* texto_;
};
