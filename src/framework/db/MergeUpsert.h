#pragma once

#include <QString>

#include "framework/db/TipoCon.h"

// One statement that inserts the source rows missing from a table and updates the ones it
// already has, written for the server: a MERGE on Firebird, an INSERT ... ON CONFLICT on
// PostgreSQL. The caller gives the parts of both forms; each server takes the parts it needs and
// the missing ones are derived from the others, so that both servers do the same:
//
//   TMergeUpsert m;
//   m.getComum("CFGIMPNFEIPI", "DEST", "CODIGOEMPRESA, SEQCFGIMPNFE, CST, IPIVALORENT, IPIVALORSAI",
//              "select cast(5 as integer) CODIGOEMPRESA, O.SEQCFGIMPNFE, ... from CFGIMPNFEIPI O where ...");
//   m.getMerge("ORI", "DEST.CODIGOEMPRESA = ORI.CODIGOEMPRESA and ...",
//              "ORI.CODIGOEMPRESA, ORI.SEQCFGIMPNFE, ORI.CST, ORI.IPIVALORENT, ORI.IPIVALORSAI",
//              "DEST.IPIVALORENT = ORI.IPIVALORENT, DEST.IPIVALORSAI = ORI.IPIVALORSAI");
//   m.getUpsert("IPIVALORENT = EXCLUDED.IPIVALORENT, IPIVALORSAI = EXCLUDED.IPIVALORSAI", "PKCFGIMPNFEIPI");
//   QString sql = m.toSQL(PegarTipoCon());
//
// Firebird: MERGE INTO table alias USING (source) sourceAlias ON (match)
//           [WHEN MATCHED THEN UPDATE SET ...] [WHEN NOT MATCHED THEN INSERT (columns) VALUES (values)]
// PostgreSQL: INSERT INTO table AS alias (columns) SELECT values FROM (source) sourceAlias
//           ON CONFLICT ON CONSTRAINT name DO UPDATE SET ... | DO NOTHING
//   or, when nothing is to be inserted: UPDATE table AS alias SET ... FROM (source) sourceAlias WHERE match.
// On PostgreSQL the key constraint decides what matches, not the match condition: the two must
// agree, as they do when the condition compares the key columns.
// The text has no parameters and no escapes: it runs as it is, with the conversion on or off.
class TMergeUpsert {
  public:
    // The target table, its alias (may be empty), the target columns joined by commas and the
    // SELECT that gives the source rows.
    void getComum(const QString& tabela, const QString& aliasDestino, const QString& colunas,
                  const QString& selectOrigem);
    // The alias of the source, the condition that matches a target row with a source row, the
    // values inserted for a source row without match (one per column, written over the source
    // alias; empty: insert nothing) and the assignments of a matched target row ("DEST.X =
    // ORI.X, ..."; empty: update nothing).
    void getMerge(const QString& aliasOrigem, const QString& condicao, const QString& valoresInsert,
                  const QString& atribuicoesUpdate);
    // The assignments of a matched row written over "EXCLUDED." (the row that the insert would
    // have written; empty: derived from the merge assignments, and nothing to update when both
    // are empty), the name of the key constraint, and optionally the key columns to name in its
    // place.
    void getUpsert(const QString& atribuicoesExcluded, const QString& nomeConstraint,
                   const QString& colunasConflito = QString());

    // The statement for the server. Throws SqlTextError when the parts make no statement (no
    // table, columns and values of different counts, nothing to insert nor update, an update on
    // PostgreSQL without a key constraint), and for servers other than Firebird and PostgreSQL.
    QString toSQL(TipoCon kind) const;

  private:
    QString tabela_;
    QString aliasDestino_;
    QString colunas_;
    QString selectOrigem_;
    QString aliasOrigem_;
    QString condicao_;
    QString valoresInsert_;
    QString atribuicoesUpdate_;
    QString atribuicoesExcluded_;
    QString nomeConstraint_;
    QString colunasConflito_;
};
