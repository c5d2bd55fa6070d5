#pragma once

#include <QString>
#include <QStringList>

// The program's command line as the suite reads it: arguments written as a switch character, a
// name, a separator and a value ("-Jobs:true", "/ConfigJob:1234567890") and plain switches
// ("-x", "/X"). Names ignore case.
namespace Nutilarquivo {

// The arguments after the program's name (QCoreApplication::arguments()); a test or an embedding
// program may replace them. SetArgumentosLinhaComando with nothing goes back to the real ones.
QStringList ArgumentosLinhaComando();
void SetArgumentosLinhaComando(const QStringList& argumentos);
void RestaurarArgumentosLinhaComando();

// The value of the first argument written as one of `caracteresSwitch`, `nome`, `separador` and
// the value ("-Jobs:true" gives "true"); an argument without a switch character ("Jobs:true") is
// read too. Empty when no argument has that name.
QString GetCmdLineArg(const QString& nome, const QString& caracteresSwitch = QStringLiteral("-/\\"),
                      QChar separador = QLatin1Char(':'));

// Whether a plain switch is present: one of `caracteresSwitch` and the name alone ("-x", "/X").
bool FindCmdLineSwitch(const QString& nome, const QString& caracteresSwitch = QStringLiteral("-/"),
                       bool ignorarCaso = true);

}  // namespace Nutilarquivo

namespace U_funcoes {

// Whether the program was started by another program rather than a person: the job runner
// (Nutil::EhExecutorJobs), a command line that says so ("Jobs" with a true value, or the switch
// "Automatico" / "Automatico:true"), or a headless run that declared itself automatic
// (SetExecucaoAutomatica). Questions are then left to the rules of the dialogs service.
bool EhExecucaoAutomatica();
void SetExecucaoAutomatica(bool automatica);

// A text read as true or false the way the command line's values are: a number (not zero is
// true) or the words true / false in any case; anything else is false.
bool TextoVerdadeiro(const QString& texto);

}  // namespace U_funcoes
