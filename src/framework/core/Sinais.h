#pragma once

// The program ends cleanly on SIGTERM and SIGINT, also while it waits for a person (a login or
// error dialog, a password typed on the terminal). The handler only writes the signal's number
// to a pipe; in the main thread a notifier reads it, remembers the signal and leaves every event
// loop (QCoreApplication::exit), so dialogs close, the running flow ends as if the person gave
// up, and the connections close on the way out. A blocking read of the terminal waits on the
// pipe too (AguardarEntrada). A second signal ends the program at once.
namespace Nsinais {

// Installs the handlers; needs the application object. Called once by the program (tests do not).
void Instalar();
// Installs them again after a library that sets its own handlers was loaded (the Firebird
// client does on its first attachment); nothing when Instalar was not called.
void Reinstalar();
// The signal received (SIGTERM, SIGINT), or 0.
int SinalRecebido();
// The exit code of a run that a signal ended: 128 + the signal, as shells report it.
int CodigoSaidaSinal();
// Waits until the file descriptor has something to read; false when a signal came first.
bool AguardarEntrada(int descritor);

}  // namespace Nsinais
