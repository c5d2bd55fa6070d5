#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/ValoresSql.h"

class SqlCursor;

// How a query fills its dataset.
struct OpcoesSQL {
    // Component name used in messages ("cdsDadosDup").
    QString Nome{};
    // Reads inside the read-only transaction 1 (started and committed around the read, also when
    // the read fails), for reads that must be consistent across tables.
    bool LeituraConsistente = false;
    // The fields refuse edits: the rows are only to be read.
    bool SomenteLeitura = false;
    // Order of the view once loaded (IndexFieldNames); empty keeps the query's order.
    QString IndexFieldNames{};
};

// Appends every row of the cursor to the dataset through the dataset's bulk load (no events, no
// change log: the rows count as loaded). When the dataset has no fields yet they are made from
// the columns: names upper-case, types from the column types (SMALLINT, INTEGER, BIGINT, DOUBLE,
// NUMERIC(p,s) as an exact decimal of scale s, VARCHAR/CHAR(n) as a text of n, BLOB/TEXT as a
// memo, DATE, TIMESTAMP). When it has fields, each column fills the field of its name and columns
// without a field are left out. Answers the number of rows loaded. Usable while the dataset opens
// (TnProvedorDados::FornecerDados) or on an open dataset in browse state.
qsizetype CarregarCursor(TnClientDataSet& dataSet, SqlCursor& cursor);

// Runs `leitura` inside the read-only transaction 1 and commits that transaction in every case.
void NaTransacaoLeitura(const std::function<void()>& leitura);

// Runs `trabalho` in write transaction 1. Alone, it commits, or rolls back when `trabalho` raises.
// Inside the caller's transaction it runs under a savepoint: a failure undoes only this work and
// leaves the caller's transaction usable (the caller decides whether to go on or roll back).
void NaTransacaoEscrita(const std::function<void()>& trabalho);

// The column names (upper-case) of a table, read from the server.
QStringList ColunasDaTabela(const QString& tabela);

// Raises EnError unless `nome` is a plain SQL identifier (letters, digits, "_", "$"), so that a
// name that goes into a statement's text can never change what the statement does. `oQue` names
// it in the message ("tabela", "campo").
void ConferirIdentificador(const QString& nome, const QString& oQue);

// The rows of one query, kept with its text and values so that it can run again (RefreshSQL, the
// query cache). Refresh re-reads with the same values and keeps the position by row number;
// Reexecutar runs with new values and goes to the first row.
class TnClientDataSetSQL : public TnClientDataSet {
  public:
    TnClientDataSetSQL(const QString& sql, const ValoresSql& valores, const OpcoesSQL& opcoes = {});
    ~TnClientDataSetSQL() override;

    const QString& SQL() const;
    const ValoresSql& Valores() const;
    const OpcoesSQL& Opcoes() const;

    // Runs the query with new values: the rows are replaced (pending changes dropped), the fields
    // stay, and the dataset is on its first row. A new text makes new fields from its columns.
    void Reexecutar(const ValoresSql& valores);
    void Reexecutar(const QString& sql, const ValoresSql& valores);

  private:
    class Provedor;
    std::unique_ptr<Provedor> consulta_;
};
