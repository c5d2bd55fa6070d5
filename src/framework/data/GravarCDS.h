#pragma once

#include <QString>

class TnClientDataSet;

namespace Nutildb {

// Writes the rows of the dataset's view (its filter and range apply) into `tabela` by the key
// fields `camposChave` ("CODIGOEMPRESA;CODIGOCFOP;", a trailing ";" allowed), which must be
// fields of the dataset and columns of the table. Only the dataset's stored fields that are
// columns of the table are written.
// - A row whose key is in the table is updated when `atualizarExistentes`: its columns take the
//   row's values (nulls included); columns the dataset does not have keep theirs.
// - A row whose key is not there is inserted when `inserirNovos`, with the row's non-null values
//   (the table's defaults fill the rest).
// Everything runs in write transaction 1 (NaTransacaoEscrita): alone it commits or rolls back;
// inside the caller's transaction a failure undoes only what this call wrote. The database error
// is raised as it came (EnErroBanco keeps its kind). The dataset's position and
// view are kept. Answers how many rows were inserted or updated.
int GravarCDS(const QString& tabela, TnClientDataSet& dataSet, bool atualizarExistentes,
              const QString& camposChave, bool inserirNovos = true);

}  // namespace Nutildb

namespace Trusksfuncoes_u {
using Nutildb::GravarCDS;
}
