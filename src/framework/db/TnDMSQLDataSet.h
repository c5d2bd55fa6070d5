#pragma once

#include <QString>
#include <QVariant>

#include "framework/db/ValoresSql.h"

// Single-value helpers over the connection. `tabela` may be a table or a join ("LCTOFISENTCFOP C
// join CFOP F on ..."); `condicao` is a condition (empty: every row) whose values come as named
// parameters (":pCodigoEmpresa") in `valores`, so that the text is the same on every call and its
// prepared statement is reused within the transaction. A condition with values written into it
// (ValorParaSQL) still works, but is a new text, prepared again, on each call.
// They run in whatever transaction the connection has open.
class TnDMSQLDataSet {
  public:
    // The value of the first matching row; a list of columns (separated by ';' or ',') gives a
    // QVariantList with one value per column. Null when no row matches.
    static QVariant PegarValorCampo(const QString& tabela, const QString& campos, const QString& condicao,
                                    const ValoresSql& valores = {});
    static bool PegarTemRegistro(const QString& tabela, const QString& campo, const QString& condicao,
                                 const ValoresSql& valores = {});
    static int PegarQtdRegistro(const QString& tabela, const QString& campo, const QString& condicao,
                                const ValoresSql& valores = {});
    // Next free value (highest + passo, or inicio + passo when there is none); no reservation.
    static qint64 PegarProximoCodigo(const QString& tabela, const QString& campo, const QString& condicao,
                                     qint64 inicio = 0, qint64 passo = 1);
    static qint64 PegarProximoCodigo(const QString& tabela, const QString& campo, const QString& condicao,
                                     const ValoresSql& valores, qint64 inicio = 0, qint64 passo = 1);
    static int PegarProximoCodigoInt(const QString& tabela, const QString& campo, const QString& condicao,
                                     int inicio = 0, int passo = 1);
    static int PegarProximoCodigoInt(const QString& tabela, const QString& campo, const QString& condicao,
                                     const ValoresSql& valores, int inicio = 0, int passo = 1);
    // The lowest value of the column under the condition; 0 when none.
    static qint64 PegarPrimeiroCodigo(const QString& tabela, const QString& campo, const QString& condicao,
                                      const ValoresSql& valores = {});
    // Deletes the rows of the condition; gives how many went.
    static int LimpaRegistro(const QString& tabela, const QString& condicao, const ValoresSql& valores = {});
    // Sets one column of the rows of the condition; gives how many changed. The new value is bound
    // as :pValorCampo, a name the condition must not use.
    static int UpDateValorCampo(const QString& tabela, const QString& campo, const QVariant& valor,
                                const QString& condicao, const ValoresSql& valores = {});
};

// The shared instance the code reaches by name.
TnDMSQLDataSet& nDMSQLDataSet();
