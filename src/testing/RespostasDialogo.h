#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "framework/app/Ndialogs.h"

// Raised by RespostasDialogo at a question the test did not expect (after failing the test),
// so that the code under test stops there. Not an EnError: handlers that report EnError as a
// message do not swallow it.
class PerguntaInesperada : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The answers a test gives to the questions of the code it runs, in the order they come.
// While it lives it is the installed dialogs service; it records every question and notice,
// and fails the test on a question it has no answer for, on an answer of the wrong kind and,
// when it is destroyed, on answers left unused.
//
//     RespostasDialogo respostas;
//     respostas.responder("Sim", "Deseja realmente");
//     processo.Executar();
//     EXPECT_EQ(respostas.textosPerguntas(), QStringList{...});
class RespostasDialogo : public Ndialogs::ServicoDialogos {
  public:
    RespostasDialogo();
    ~RespostasDialogo() override;
    RespostasDialogo(const RespostasDialogo&) = delete;
    RespostasDialogo& operator=(const RespostasDialogo&) = delete;

    // Queues the next answer. `trechoEsperado`, when given, must appear in the question's text.
    RespostasDialogo& responder(const QString& botao, const QString& trechoEsperado = QString());
    RespostasDialogo& responderIndice(int indice, const QString& trechoEsperado = QString());
    RespostasDialogo& responderTexto(const QString& valor, const QString& trechoEsperado = QString());
    RespostasDialogo& cancelarTexto(const QString& trechoEsperado = QString());

    // Questions asked (nMessageDlg, nInputQuery) and notices shown, in order.
    const QList<Ndialogs::Pergunta>& perguntas() const { return perguntas_; }
    QStringList textosPerguntas() const;
    const QList<Ndialogs::Pergunta>& avisos() const { return avisos_; }
    QStringList textosAvisos() const;
    // Questions and notices that the no-question rule kept from the user.
    const QList<Ndialogs::Pergunta>& semPergunta() const { return semPergunta_; }

    int pendentes() const { return fila_.size(); }
    void descartarPendentes() { fila_.clear(); }

    int perguntar(const Ndialogs::Pergunta& pergunta) override;
    bool pedirTexto(const Ndialogs::Pergunta& pergunta, QString& valor) override;
    void mostrar(const Ndialogs::Pergunta& pergunta) override;
    void registrarSemPergunta(const Ndialogs::Pergunta& pergunta, int respostaTomada) override;

  private:
    struct Resposta {
        enum class Tipo { Botao, Indice, Texto, CancelarTexto };
        Tipo tipo;
        QString botaoOuTexto;
        int indice = -1;
        QString trechoEsperado;
    };

    Resposta proxima(const Ndialogs::Pergunta& pergunta);
    [[noreturn]] void falhar(const QString& motivo, const Ndialogs::Pergunta& pergunta);

    QList<Resposta> fila_;
    QList<Ndialogs::Pergunta> perguntas_;
    QList<Ndialogs::Pergunta> avisos_;
    QList<Ndialogs::Pergunta> semPergunta_;
    Ndialogs::ServicoDialogos* anterior_;
};
