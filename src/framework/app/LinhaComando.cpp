#include "framework/app/LinhaComando.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <optional>

#include "framework/core/RunMode.h"

using namespace Qt::StringLiterals;

namespace {

struct EstadoLinhaComando {
    QMutex mutex;
    std::optional<QStringList> argumentos;
};

EstadoLinhaComando& estado() {
    static EstadoLinhaComando e;
    return e;
}

std::atomic<bool> execucaoAutomatica{false};

}  // namespace

namespace Nutilarquivo {

QStringList ArgumentosLinhaComando() {
    {
        EstadoLinhaComando& e = estado();
        QMutexLocker lock(&e.mutex);
        if (e.argumentos) return *e.argumentos;
    }
    QStringList argumentos = QCoreApplication::arguments();
    if (!argumentos.isEmpty()) argumentos.removeFirst();
    return argumentos;
}

void SetArgumentosLinhaComando(const QStringList& argumentos) {
    EstadoLinhaComando& e = estado();
    QMutexLocker lock(&e.mutex);
    e.argumentos = argumentos;
}

void RestaurarArgumentosLinhaComando() {
    EstadoLinhaComando& e = estado();
    QMutexLocker lock(&e.mutex);
    e.argumentos.reset();
}

QString GetCmdLineArg(const QString& nome, const QString& caracteresSwitch, QChar separador) {
    if (nome.isEmpty()) return QString();
    for (const QString& argumento : ArgumentosLinhaComando()) {
        QStringView resto(argumento);
        if (!resto.isEmpty() && caracteresSwitch.contains(resto.front())) resto = resto.mid(1);
        const qsizetype posicao = resto.indexOf(separador);
        if (posicao < 0) continue;
        if (resto.left(posicao).compare(nome, Qt::CaseInsensitive) == 0)
            return resto.mid(posicao + 1).toString();
    }
    return QString();
}

bool FindCmdLineSwitch(const QString& nome, const QString& caracteresSwitch, bool ignorarCaso) {
    if (nome.isEmpty()) return false;
    const Qt::CaseSensitivity caso = ignorarCaso ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const QString& argumento : ArgumentosLinhaComando()) {
        if (argumento.size() < 2 || !caracteresSwitch.contains(argumento.front())) continue;
        if (QStringView(argumento).mid(1).compare(nome, caso) == 0) return true;
    }
    return false;
}

}  // namespace Nutilarquivo

namespace U_funcoes {

bool TextoVerdadeiro(const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.compare(u"true"_s, Qt::CaseInsensitive) == 0) return true;
    bool numero = false;
    const double valor = limpo.toDouble(&numero);
    return numero && valor != 0;
}

bool EhExecucaoAutomatica() {
    if (execucaoAutomatica.load() || Nutil::EhExecutorJobs()) return true;
    if (TextoVerdadeiro(Nutilarquivo::GetCmdLineArg(u"Jobs"_s))) return true;
    return Nutilarquivo::FindCmdLineSwitch(u"Automatico"_s) ||
           TextoVerdadeiro(Nutilarquivo::GetCmdLineArg(u"Automatico"_s));
}

void SetExecucaoAutomatica(bool automatica) {
    execucaoAutomatica.store(automatica);
}

}  // namespace U_funcoes
