#pragma once

#include <QString>
#include <functional>

#include "framework/process/Progresso.h"

// The progress of a headless run, printed as lines ("3/10 (30%) Apurando 0001 - ALFA"; the
// partial bar indented by two blanks; a circular bar as "... texto"). Steps are printed at most
// once per `intervaloMs` (the last step of a bar always), everything else at once, so a loop
// over many rows does not flood the terminal or the job's log.
class ProgressoConsole : public ObservadorProgresso {
  public:
    using Saida = std::function<void(const QString& linha)>;
    using Relogio = std::function<qint64()>;  // milliseconds, monotonic

    // Without a `saida` the lines go to the standard error; without a `relogio` the monotonic
    // clock of the machine is used.
    explicit ProgressoConsole(Saida saida = {}, qint64 intervaloMs = 1000, Relogio relogio = {});

    void alterado(const TnFraProgresso& progresso, Alteracao alteracao) override;

    // The line of a bar as printed.
    static QString linhaBarra(const TnFraProgresso::Barra& barra);

  private:
    void escrever(const QString& linha);

    Saida saida_;
    qint64 intervaloMs_;
    Relogio relogio_;
    qint64 ultimaLinha_ = -1;
};
