#pragma once

#include <QString>

#include "framework/db/TipoCon.h"

// Where the connection goes. The default is an embedded Firebird database file in the user's
// data folder; the settings file may switch to a Firebird server ("host:path" or
// "host/port:path") or to PostgreSQL. No password is ever kept here: a Firebird server uses the
// ISC_PASSWORD of the environment of the machine's service account or trusted authentication,
// PostgreSQL reads its own password file (~/.pgpass) or service file (pg_service.conf).
struct ConexaoConfig {
    TipoCon tipo = TipoCon::Firebird;
    QString arquivo;  // Firebird: local file (embedded) or "host:path" (server)
    QString usuario;  // Firebird: SYSDBA by default; PostgreSQL: the login role
    QString host;     // PostgreSQL: host name or socket folder
    int porta = 0;    // PostgreSQL: port (0: the server's default)
    QString banco;    // PostgreSQL: database name
    QString servico;  // PostgreSQL: service name of pg_service.conf (host, port and database come from it)

    // Whether a missing embedded file may be created: only the default database (nothing
    // configured) allows it by itself; "vorb banco" and --criar allow it explicitly. A path
    // that someone configured and that is missing is a mistake to report, not a new database.
    bool podeCriar = false;
    // Where the place came from, for the message about a missing database: the settings file,
    // its section and key, and how a relative path was resolved. Empty: the command line.
    QString origem;

    // The place named in messages: the file, "host:path" or "host:port/database".
    QString descricao() const;
    bool embutido() const;

    // The default embedded database file of this user.
    static ConexaoConfig padrao();
    // Reads the "Banco" section of the settings file; the default when the file names nothing.
    // The settings are checked: a file that cannot be read (a folder, not text, not in the INI
    // format), an unknown engine kind or a port that is not a number from 1 to 65535 raises
    // EnError naming the file, the section and the key. A relative Arquivo is taken from the
    // settings file's folder.
    static ConexaoConfig lerDasConfiguracoes();
    static ConexaoConfig lerDasConfiguracoes(const QString& arquivoConfiguracao);
};
