#pragma once

#include <QStringList>

class TnClientDataSet;
class TnDMClientDataSet;

// What the company and establishment configuration modules share: one row per selection, never
// deleted, and positioned on the general-registers module's selection.
namespace vorb::fiscal_config {

// Before an insert: a second row of the selection is refused silently (outside the
// general-registers mode, where the module shows every row).
void recusarSegundaLinha(const TnClientDataSet& dataSet);
// Before a delete: configuration rows are never deleted from these screens.
[[noreturn]] void recusarExclusao();
// In the general-registers mode, moves to the row of the selected keys (the external variables
// "gCodigoEmpresa", "gCodigoEstab" ..., in key order) when all are set and no row is being edited.
void posicionarNaSelecao(TnDMClientDataSet& modulo, const QStringList& variaveis);
// Fills the new row's keys from the selection (fields and variables in the same order).
void preencherChavesDaSelecao(TnClientDataSet& dataSet, const QStringList& campos,
                              const QStringList& variaveis);
// After a post: open modules that read the company selection read their rows again, except in
// an import and in the cloud edition.
void reconfigurarModulosDaEmpresa(const TnDMClientDataSet& modulo);

}  // namespace vorb::fiscal_config
