#include "framework/process/ProgressoTempo.h"

using namespace Qt::StringLiterals;

QString TextoTempoDecorrido(qint64 milissegundos) {
    const qint64 segundos = milissegundos > 0 ? milissegundos / 1000 : 0;
    return u"%1:%2:%3"_s.arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

namespace Nutil {

namespace {

Cronometro& relogioPrograma() {
    thread_local Cronometro cronometro;
    return cronometro;
}

}  // namespace

void TempoInicio() {
    relogioPrograma().iniciar();
}

QString TempoFinal() {
    return relogioPrograma().decorrido();
}

}  // namespace Nutil
