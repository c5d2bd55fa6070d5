#pragma once

// The program ends cleanly on SIGTERM and SIGINT, also while it waits for a person (a login or
// error dialog, a password typed on the terminal). Both signals are blocked in every thread of
// the program (the database clients' threads are never interrupted in the middle of their own
// waits) and taken by one thread of ours, which passes them through a pipe: in the main thread
// a notifier remembers the signal and leaves every event loop (QCoreApplication::exit), so
// dialogs close, the running flow ends as if the person gave up, and the connections close on
// the way out. A blocking read of the terminal waits on the pipe too (AguardarEntrada). A
// second signal ends the program at once.
namespace vorb::os_signals {

// Installs the handling: first thing in the program, before any other thread is started.
// Called once by the program (tests do not).
void Instalar();
// Once the application object exists: a signal leaves its event loops.
void EncerrarLacosAoReceber();
// Whether Instalar ran.
bool Instalado();
// The signal received (SIGTERM, SIGINT), or 0.
int SinalRecebido();
// The exit code of a run that a signal ended: 128 + the signal, as shells report it.
int CodigoSaidaSinal();
// Waits until the file descriptor has something to read; false when a signal came first.
bool AguardarEntrada(int descritor);

}  // namespace vorb::os_signals
