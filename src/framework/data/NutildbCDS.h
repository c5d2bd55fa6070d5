#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/data/ConsultaSQL.h"
#include "framework/db/ValoresSql.h"

class TnClientDataSet;

// Queries into client datasets. Values are bound to the named parameters of the text by position
// (the order in which each distinct name first appears) or by name (ValoresSql::porNome). Every
// dataset given here is open, on its first row, owned by the caller and released with DestruirSQL
// (or by its unique_ptr going). The rows count as loaded: edits made afterwards are logged.
// CloneCDS and LimparCDS live with the client dataset (TnClientDataSet.h).
namespace Nutildb {

// Runs the query in whatever transaction the connection has open.
std::unique_ptr<TnClientDataSet> ExecutarSQL(const QString& sql, const ValoresSql& valores = {},
                                             const OpcoesSQL& opcoes = {});
// Reads inside the read-only transaction 1, committed in every case.
std::unique_ptr<TnClientDataSet> ExecutarSQLRO(const QString& sql, const ValoresSql& valores = {});
// The same: every dataset given here already holds all its rows.
std::unique_ptr<TnClientDataSet> ExecutarSQLROnCDS(const QString& sql, const ValoresSql& valores = {});

// Runs the query of a dataset given by ExecutarSQL again with new values: the rows are replaced,
// the dataset is on its first row. EnError when the dataset did not come from a query.
void RefreshSQL(TnClientDataSet& dataSet, const ValoresSql& valores);
// The cursor pattern: opens the query into `cursor` on first use, runs it again afterwards.
void RefreshSQL(std::unique_ptr<TnClientDataSet>& cursor, const QString& sql, const ValoresSql& valores,
                const OpcoesSQL& opcoes = {});

// Releases a query dataset and clears the variable; an empty variable is left as it is.
void DestruirSQL(std::unique_ptr<TnClientDataSet>& dataSet);

// A client-dataset filter turned into SQL: comparisons with null ("X = NULL", "X <> NULL",
// "X != NULL", any case) become "X is null" / "X is not null". Quoted texts are left alone.
QString ArrumarIsNull(const QString& filtro);

// Adds the lookup fields that the fields' definitions describe: for every field whose definition
// names a lookup (LinkLookupDataSetNome) and its result fields (LinkLookupResultField, "A;B"),
// each result field the dataset does not have yet becomes a lookup field of the same name and
// type, keyed by ChavesLigacao/ChavesLookup of the definition. The lookup's dataset comes from
// the resolver the data modules install; a lookup it does not give (absent or not allowed) adds
// nothing. Answers how many fields were added.
int AddFieldLookup(TnClientDataSet& dataSet);

// Gives the open dataset of a lookup by its data-set name ("VorbDCEstado"), or null.
using TResolvedorLookup = std::function<TnClientDataSet*(const QString& nomeDataSet)>;
void SetResolvedorLookup(TResolvedorLookup resolvedor);

}  // namespace Nutildb
