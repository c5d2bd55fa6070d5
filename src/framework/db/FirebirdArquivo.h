#pragma once

#include <QString>

// Creates an empty Firebird database file (UTF8, page size 8192) through the client library;
// the Qt driver can only open existing databases. Raises EnError naming the file on failure.
void criarBancoFirebird(const QString& arquivo, const QString& usuario);
