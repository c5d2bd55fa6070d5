#include "shell/VorbGuardaJob.h"

#include <QRegularExpression>
#include <QTextStream>

#include "framework/app/LinhaComando.h"
#include "framework/core/Crc32.h"
#include "framework/core/TnConfig.h"
#include "framework/runner/Nutilprojeto.h"

namespace vorb::job {

bool EhExecucaoJob() {
    const QString jobs =
        Nutilarquivo::GetCmdLineArg(QStringLiteral("Jobs"), QStringLiteral("-/\\"), QLatin1Char(':'));
    if (!U_funcoes::TextoVerdadeiro(jobs)) return false;
    if (!U_funcoes::EhExecucaoAutomatica()) return false;
    return Nutilarquivo::FindCmdLineSwitch(QStringLiteral("x"), QStringLiteral("-/"), true);
}

QString PegarConfigJob() {
    return Nutilarquivo::GetCmdLineArg(QStringLiteral("ConfigJob"), QStringLiteral("-/\\"), QLatin1Char(':'));
}

QString PalavraLancador() {
    static const QRegularExpression palavraValida(QStringLiteral("^[A-Z]+$"));
    const QString palavra = TnConfig::value(QLatin1String(ChavePalavraLancador)).toString().trimmed();
    return palavraValida.match(palavra).hasMatch() ? palavra : QString();
}

QString GerarChaveJob(const QDateTime& agora, const QString& palavra) {
    if (palavra.isEmpty()) return QString();
    const QTime hora = agora.time();
    const QString marcador = hora.minute() <= 30 ? QStringLiteral("_00_") : QStringLiteral("_30_");
    const QString texto =
        (palavra + QLatin1Char('_') + QStringLiteral("%1").arg(hora.hour(), 2, 10, QLatin1Char('0')) +
         marcador + palavra)
            .trimmed();
    // quint32 keeps the number unsigned: a CRC with its top bit set is ten digits, never negative.
    return QString::number(Nutil::Crc32(texto.toLatin1()));
}

QString GerarChaveJob() {
    return GerarChaveJob(QDateTime::currentDateTime(), PalavraLancador());
}

bool ValidarChaveJob() {
    const QString esperada = GerarChaveJob().trimmed();
    if (!esperada.isEmpty() && PegarConfigJob().trimmed() == esperada) return true;
    Nutilprojeto::SetCodigoSaida(CodigoSaidaRecusa);
    return false;
}

bool PodeExecutarProjeto() {
    return !EhExecucaoJob() || ValidarChaveJob();
}

bool EhArgumentoJob(const QString& argumento) {
    static const QRegularExpression job(
        QStringLiteral("^[-/\\\\](jobs:.*|configjob:.*|x|automatico(:.*)?)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return job.match(argumento).hasMatch();
}

QStringList SemArgumentosJob(const QStringList& argumentos) {
    QStringList restantes;
    for (const QString& argumento : argumentos)
        if (!EhArgumentoJob(argumento)) restantes << argumento;
    return restantes;
}

std::optional<int> EncerrarLancamentoJob(QTextStream& erro) {
    if (!EhExecucaoJob()) return std::nullopt;
    if (!ValidarChaveJob()) return CodigoSaidaRecusa;
    erro << MensagemSemExecutorJobs << '\n';
    erro.flush();
    return CodigoSaidaSemExecutor;
}

}  // namespace vorb::job
