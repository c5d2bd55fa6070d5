#pragma once

#include <QString>
#include <QStringList>

// The filter of rows fetched on demand for a web grid, read back by the modules that take their
// bounds from it (company, establishment, period, codes): a condition such as
//   CODIGOEMPRESA = 1 and (T_T.DATALCTOFIS = '2024-01-31') and DESCRICAO like 'A%'
namespace Vorbsfuncoes_u {

// The filter cut into its comparisons, in order: split at each "and" outside quotes and
// parentheses, each comparison trimmed and without the parentheses that enclose it whole. An
// empty filter has none.
QStringList LimparFiltroFetchCloud(const QString& filtro);

// One comparison as two texts: the column side and the value side, trimmed, split at its first
// operator outside quotes (=, <>, !=, >=, <=, >, <, like, in); a quoted value loses its quotes and
// its doubled quotes become one. A text without an operator is the column side with an empty value.
QStringList IndexarFiltroCloud(const QString& comparacao);

}  // namespace Vorbsfuncoes_u
