#pragma once

#include <QDate>

#include "cfop/generation/LctoFisProdutoGerarCFOP.h"

// Rebuilds the CFOP lines and the IPI and expense header values of a stored document from its
// items, after the items were changed: the items are read, the generators compute lines and
// totals, and both are written in one write transaction. The establishment and the date given are
// written into every line. One instance per process (ServicoNatureza()); main thread only.
class TVorbServicoNatureza {
  public:
    static TVorbServicoNatureza& GetInstance();

    void RecalcularCFOPLancamentoEnt(int codigoEmpresa, qint64 chaveLctoFisEnt, int codigoEstab,
                                     const QDate& dataLctoFis);
    void RecalcularCFOPLancamentoSai(int codigoEmpresa, qint64 chaveLctoFisSai, int codigoEstab,
                                     const QDate& dataLctoFis);

    // The item columns the generators read, as a select list. Only these are read: the engines
    // describe every column of a result for each query, which costs more than the rows of a
    // small document (about ten times as much for all the item columns on Firebird).
    static const QString& ColunasItemLidas();

  private:
    // `sufixo` is "ENT" or "SAI", the book's infix in table and key names.
    void RecalcularCFOPLancamento(int codigoEmpresa, qint64 chaveLctoFis, int codigoEstab,
                                  const QDate& dataLctoFis, const char* sufixo);

    TListaProdutos FListaProdutos;
};

TVorbServicoNatureza& ServicoNatureza();
