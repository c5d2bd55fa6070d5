#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "framework/process/Progresso.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The progress frame of a screen: a line of text, the total bar, the partial bar (shown with
// both bars) and the cancel button. Bound to a progress (ligar) it follows every change and
// pumps the pending window events between the process's steps, so the screen repaints and the
// cancel button is served while a long loop runs.
class TnFraProgressoQt : public QFrame {
  public:
    explicit TnFraProgressoQt(QWidget* parent = nullptr);
    ~TnFraProgressoQt() override;

    // Becomes the display of the progress (replacing its observer) until either goes; the
    // cancel button then cancels it.
    void ligar(TnFraProgresso& progresso);
    void desligar();
    TnFraProgresso* progresso() const { return progresso_; }

    // Shows the state of the progress: shown or hidden, one or two bars, texts and positions.
    void mostrar(const TnFraProgresso& progresso);
    // What the cancel button does; ligar sets it to cancel the bound progress.
    void setAoCancelar(std::function<void()> aoCancelar) { aoCancelar_ = std::move(aoCancelar); }

    QLabel& Texto() const { return *texto_; }
    QLabel& TextoTotal() const { return *textoTotal_; }
    QProgressBar& BarraTotal() const { return *barraTotal_; }
    QLabel& TextoParcial() const { return *textoParcial_; }
    QProgressBar& BarraParcial() const { return *barraParcial_; }
    QPushButton& BotaoCancelar() const { return *botaoCancelar_; }

  private:
    friend class ObservadorFrameProgresso;
    void esquecer() { progresso_ = nullptr; }

    TnFraProgresso* progresso_ = nullptr;
    std::function<void()> aoCancelar_;
    QLabel* texto_;
    QLabel* textoTotal_;
    QProgressBar* barraTotal_;
    QLabel* textoParcial_;
    QProgressBar* barraParcial_;
    QPushButton* botaoCancelar_;
};

namespace Nfraprogresso_u {

// The display of the progress of processes started without a screen of their own: a small
// window, modal over the program while the progress is shown, with the same frame. Given to
// Nfraprogresso_u::SetFabricaObservador at start.
std::unique_ptr<ObservadorProgresso> CriarObservadorDialogo(QWidget* janela = nullptr);

// Serves the pending window events: at once for a change of mode, text or cancel; for a
// step, at most every few milliseconds, since a loop over many rows calls it for each row.
void BombearEventos(ObservadorProgresso::Alteracao alteracao);

}  // namespace Nfraprogresso_u
