#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

// The guard in front of a launch by the job scheduler. A scheduled run ("Jobs" true, an
// automatic execution and the switch "x") must carry in "ConfigJob" the token of the current
// half-hour slot; any other launch never looks at a token.
//
// The token is the CRC-32 of "<WORD>_<hh>_00_<WORD>" (minutes 0 to 30) or "<WORD>_<hh>_30_<WORD>"
// (minutes 31 to 59), written as an unsigned decimal number. WORD, the launcher word, is a
// setting the program shares with the scheduler (PalavraLancadorJobs in the [Config] group of
// the settings file); without a valid word no token is accepted.
namespace vorb::job {

// Key of the launcher word in the settings file.
inline constexpr const char* ChavePalavraLancador = "PalavraLancadorJobs";
// Exit code of a refused launch.
inline constexpr int CodigoSaidaRecusa = 666;

// Whether this launch is a scheduled job run.
bool EhExecucaoJob();
// The value of "ConfigJob" (empty when absent).
QString PegarConfigJob();
// The launcher word of the settings; empty when missing or not a word of capital letters.
QString PalavraLancador();
// The expected token at `agora` (local clock) for the word; empty when the word is empty.
QString GerarChaveJob(const QDateTime& agora, const QString& palavra);
// The expected token now.
QString GerarChaveJob();
// Whether "ConfigJob" (trimmed) is the token of the current slot; when not, the process exit
// code becomes 666.
bool ValidarChaveJob();
// True when the launch is not a job run, else ValidarChaveJob.
bool PodeExecutarProjeto();

// The suite's job switches ("-Jobs:true", "-x", "/ConfigJob:123", "-Automatico[:1]", with any of
// the switch characters "-", "/", "\\", names ignoring case): the program's own command line does
// not declare them, so they are taken out before it is read.
bool EhArgumentoJob(const QString& argumento);
QStringList SemArgumentosJob(const QStringList& argumentos);

// This version has no jobs executor: a job launch that passed the token check ends with this
// message on standard error and CodigoSaidaSemExecutor, never with success.
inline const QString MensagemSemExecutorJobs =
    QStringLiteral("Nenhum executor de jobs está disponível nesta versão.");
inline constexpr int CodigoSaidaSemExecutor = 3;

// What a launch does before anything else: nothing when it is not a job run; the exit code when
// it ends here (CodigoSaidaRecusa for a wrong token; CodigoSaidaSemExecutor, with the message
// written to `erro`, for an accepted one).
std::optional<int> EncerrarLancamentoJob(QTextStream& erro);

}  // namespace vorb::job
