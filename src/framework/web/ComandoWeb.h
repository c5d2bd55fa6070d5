#pragma once

#include <QString>
#include <QStringList>

// The sub-command "web": the program's HTTP executable.
//   vorb web [--porta N] [--arquivo banco.fdb]
// Opens and converts the configured database (or the embedded file given), builds the actions of
// the registered classes as the desktop does (the main form `classeMenu` chooses the libraries),
// and serves the web edition on 127.0.0.1 at the port of the [Web] settings (or --porta; 0 takes
// a free port). Prints "Servidor web em http://127.0.0.1:<porta>/" once it listens, and stops
// cleanly on SIGINT or SIGTERM. Inside it EhHttpExe() is true and EhCloud() follows the setting.
namespace vorb::web {

inline const QString ComandoWeb = QStringLiteral("web");

int ExecutarComandoWeb(const QStringList& argumentos, const QString& classeMenu = QString());

}  // namespace vorb::web
