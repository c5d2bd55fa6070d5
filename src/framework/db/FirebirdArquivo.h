#pragma once

#include <ibase.h>

#include <QString>

class QSqlDatabase;

// Creates an empty Firebird database file (UTF8, page size 8192) through the client library;
// the Qt driver can only open existing databases. Raises EnError naming the file on failure.
void criarBancoFirebird(const QString& arquivo, const QString& usuario);

// The client library's message for a status vector, its lines joined by " - ".
QString textoStatusFirebird(const ISC_STATUS* status);

// The client library's handle of the attachment behind a Qt Firebird connection, for the work
// the layer does through the client library itself. Raises EnError when the connection is not
// a Firebird one.
isc_db_handle handleFirebird(const QSqlDatabase& db);
