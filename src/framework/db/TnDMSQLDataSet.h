#pragma once

#include <QString>
#include <QVariant>

// Single-value helpers over the connection. `tabela` may be a table or a join ("LCTOFISENTCFOP C
// join CFOP F on ..."); `condicao` is a condition built with ValorParaSQL (empty: every row).
// They run in whatever transaction the connection has open.
class TnDMSQLDataSet {
  public:
    // The value of the first matching row; a list of columns (separated by ';' or ',') gives a
    // QVariantList with one value per column. Null when no row matches.
    static QVariant PegarValorCampo(const QString& tabela, const QString& campos, const QString& condicao);
    static bool PegarTemRegistro(const QString& tabela, const QString& campo, const QString& condicao);
    static int PegarQtdRegistro(const QString& tabela, const QString& campo, const QString& condicao);
    // Next free value (highest + passo, or inicio + passo when there is none); no reservation.
    static qint64 PegarProximoCodigo(const QString& tabela, const QString& campo, const QString& condicao,
                                     qint64 inicio = 0, qint64 passo = 1);
    static int PegarProximoCodigoInt(const QString& tabela, const QString& campo, const QString& condicao,
                                     int inicio = 0, int passo = 1);
    // The lowest value of the column under the condition; 0 when none.
    static qint64 PegarPrimeiroCodigo(const QString& tabela, const QString& campo, const QString& condicao);
    // Deletes the rows of the condition; gives how many went.
    static int LimpaRegistro(const QString& tabela, const QString& condicao);
    // Sets one column of the rows of the condition; gives how many changed.
    static int UpDateValorCampo(const QString& tabela, const QString& campo, const QVariant& valor,
                                const QString& condicao);
};

// The shared instance the code reaches by name.
TnDMSQLDataSet& nDMSQLDataSet();
