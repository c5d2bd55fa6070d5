#pragma once

#include <QString>

class QSqlDatabase;

// Runs one DDL statement on the Firebird attachment of db in a transaction of its own and
// commits it. Firebird checks some DDL only at commit (a unique index or key over duplicates, a
// foreign key over orphan rows); the Qt driver loses a failed commit's transaction, so the
// statement goes through the client library, which rolls it back and reports the failure.
// Raises EnError with the server's message.
void executarDdlFirebird(const QSqlDatabase& db, const QString& sql);
