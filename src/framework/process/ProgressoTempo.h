#pragma once

#include <QElapsedTimer>
#include <QString>

// Elapsed time of a run, for the closing messages ("Tempo decorrido: " + TempoFinal()).
// The text is hours, minutes and seconds, "hh:mm:ss" ("00:01:05"); hours go past 24 when
// they must ("27:00:00").
QString TextoTempoDecorrido(qint64 milissegundos);

// A clock of its own, for a process whose workers run their own clocks.
class Cronometro {
  public:
    Cronometro() { relogio_.start(); }
    void iniciar() { relogio_.restart(); }
    qint64 milissegundos() const { return relogio_.elapsed(); }
    QString decorrido() const { return TextoTempoDecorrido(milissegundos()); }

  private:
    QElapsedTimer relogio_;
};

// The program's clock, one per thread: TempoInicio starts it again, TempoFinal answers the time
// since then (since the thread's first use of the clock when it was never started) and leaves it
// running. A worker that calls TempoInicio restarts its driver's clock too; a driver that must
// time its whole run keeps a Cronometro of its own.
namespace Nutil {
void TempoInicio();
QString TempoFinal();
}  // namespace Nutil
