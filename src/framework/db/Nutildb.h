#pragma once

#include <QString>
#include <QStringList>

#include "framework/db/ValoresSql.h"

// Statements without result on the process connection, in whatever transaction it has open.
// Queries that give a client dataset (ExecutarSQL and its family) live with the datasets.
namespace Nutildb {

// Runs one statement; raises EnErroBanco on failure.
void ExecutarSQLDireto(const QString& sql, const ValoresSql& valores = {});

// Runs the texts one by one, skipping blank ones.
void ExecuteDirect(const QStringList& sqls);

}  // namespace Nutildb
