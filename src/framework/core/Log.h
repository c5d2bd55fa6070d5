#pragma once

#include <QString>
#include <QVariantList>

class QObject;

// The program's log: one file, "vorb.log" in the data folder (Nutil::PegarDirDados()), lines
// appended as "dd/mm/yyyy hh:nn:ss KIND [sender: ]text", a text of several lines continued on
// indented lines. Thread-safe; a failure to write is ignored (logging never stops the work).
// Only its owner may read the file. When it passes TamanhoMaximoLog bytes it becomes
// "vorb.log.1" (the older ones move to .2 and .3; the oldest goes) and a new file starts.
//
// - Logar: step lines, written while step logging is on (LigarLogar / DesligarLogar).
// - LogDebug / LogDebugV: debug traces (SQL texts, values), written while debug logging is on.
// - LogarSumario: run summaries, always written.
// Both switches start as the settings file says (switches "Logar" and "LogDebug", off by default).
namespace Nutil {

void Logar(const QString& text);
void Logar(const QObject* sender, const QString& text);
void Logar(const QString& sender, const QString& text);
bool EhLogar();
void LigarLogar();
void DesligarLogar();

void LogDebug(const QString& text);
// The values' texts joined by "|" (a null value gives an empty piece).
void LogDebugV(const QVariantList& values);
bool EhLogDebug();
void setLogDebug(bool on);

void LogarSumario(const QString& text);

inline constexpr qint64 TamanhoMaximoLog = 10 * 1024 * 1024;
inline constexpr int ArquivosAntigosLog = 3;

QString logFilePath();

}  // namespace Nutil
