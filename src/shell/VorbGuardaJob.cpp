#include "shell/VorbGuardaJob.h"

#include <QRegularExpression>
#include <QTextStream>

#include "framework/app/LinhaComando.h"
#include "framework/core/Crc32.h"
#include "framework/core/TnConfig.h"
#include "framework/runner/Nutilprojeto.h"

using namespace Qt::StringLiterals;

namespace vorb::job {

bool EhExecucaoJob() {
    const QString jobs = Nutilarquivo::GetCmdLineArg(u"Jobs"_s, u"-/\\"_s, QLatin1Char(':'));
    if (!U_funcoes::TextoVerdadeiro(jobs)) return false;
    if (!U_funcoes::EhExecucaoAutomatica()) return false;
    return Nutilarquivo::FindCmdLineSwitch(u"x"_s, u"-/"_s, true);
}

QString PegarConfigJob() {
    return Nutilarquivo::GetCmdLineArg(u"ConfigJob"_s, u"-/\\"_s, QLatin1Char(':'));
}

QString PalavraLancador() {
    static const QRegularExpression palavraValida(u"^[A-Z]+$"_s);
    const QString palavra = TnConfig::value(QLatin1String(ChavePalavraLancador)).toString().trimmed();
    return palavraValida.match(palavra).hasMatch() ? palavra : QString();
}

QString GerarChaveJob(const QDateTime& agora, const QString& palavra) {
    if (palavra.isEmpty()) return QString();
    const QTime hora = agora.time();
    const QString marcador = hora.minute() <= 30 ? u"_00_"_s : u"_30_"_s;
    const QString texto =
        (palavra + u'_' + u"%1"_s.arg(hora.hour(), 2, 10, QLatin1Char('0')) + marcador + palavra).trimmed();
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
        u"^[-/\\\\](jobs:.*|configjob:.*|x|automatico(:.*)?)$"_s,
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
