#pragma once

#include <QString>

class TnClientDataSet;

// Which book's tables a totaliser reads.
enum class TTipoMovTotal { tmvEntrada, tmvSaida };

// Compares the items of one fiscal document with its per-CFOP tax lines. It fills the caller's
// totals dataset (fields TipoRegistro, CodigoCFOP, Itens, ValorContabil, BaseCalculo, Imposto,
// Isentas, Outras, ValorDesconto, ValorDespesaAcessoria, Frete, Seguro, IPI, SubTribut,
// SaldoValorContabil) with one row per CFOP of the tax lines (TipoRegistro 1: its items' sums and
// the balance against the CFOP's accounting value) and a last row with the document's totals
// brought to cents (TipoRegistro 2). The dataset is referenced, not owned; the caller indexes it.
class TnTotalizadorItensLctoNota {
  public:
    TnTotalizadorItensLctoNota(TTipoMovTotal tipoMovTotal, TnClientDataSet& cdsTotal);

    // Replaces the dataset's rows with the totals of the document (one query).
    void CalcularTotais(int codigoEmpresa, qint64 chaveLctoFis);

    TTipoMovTotal TipoMovTotal() const { return FTipoMovTotal; }
    // Whether the last computation left a balance between items and tax lines.
    bool TemDiferencaComNota() const { return FTemDiferencaComNota; }

    // How the totals grid paints a cell: the balance column and the total row stand out, and the
    // total row's CFOP cell reads "Diferença".
    struct EstiloCelula {
        bool destaque = false;
        QString texto;  // empty: the value itself
    };
    static EstiloCelula EstiloDaCelula(const QString& nomeCampo, int tipoRegistro);

  private:
    TTipoMovTotal FTipoMovTotal;
    TnClientDataSet& FCdsTotal;
    bool FTemDiferencaComNota = false;
};

// Defines the totals dataset's fields (closed dataset) and opens it empty, for callers and tests
// that have no screen resource declaring it.
void CriarDataSetTotaisItens(TnClientDataSet& cdsTotal);
