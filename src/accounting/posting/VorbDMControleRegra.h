#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "framework/fiscal/RegraBaseCalculo.h"

// The values of a fiscal record that the value rules of accounting-table lines read: the
// document's tax lines (those posted with the given table, or all of them when none names it),
// or the payment of a title. Positioning reads the record once per key.
class TVorbDMControleRegra {
  public:
    TVorbDMControleRegra();
    // Origin "A" entry, "B" exit, "C" withheld entry; false when the record has no values.
    bool ProcurarLcto(int empresa, const QString& origem, qint64 chave, int tabela);
    // A payment of a title payable ("E": by person) or receivable ("F": by establishment).
    bool ProcurarDuplicata(int empresa, const QString& origem, qint64 chaveDuplicata, int pessoaOuEstab,
                           const QString& parcela, int seqPgto);
    // Positions on a document group whose values the caller read: the accounting value and, per
    // tax kind (0 ICMS, 1 ISS), the accounting value, base, tax, exempt and other amounts.
    struct ValoresDocumento {
        double contabil = 0;
        double porTipo[2][5] = {};
    };
    void CarregarLcto(int empresa, const QString& origem, qint64 chave, int tabela,
                      const ValoresDocumento& valores);
    // Positions on a complement or annex line of a document: the document's values (as
    // ProcurarLcto) and the line's own amounts ("bsCompl", "vlrCompl", "vlrAnexo"); the line is
    // found even when the document has no tax line.
    void CarregarLinha(int empresa, const QString& origem, qint64 chave, int tabela,
                       const QList<std::pair<QString, double>>& valores);
    double ExecutarFormula(const QString& formula) const;
    // Overwrites one value of the positioned record (a name of the fiscal rule set); the record
    // stays positioned, so formulas read it until another one is positioned.
    void SetValor(const QString& nome, double valor) { regra_.SetValor(nome, valor); }
    void Limpar() { chave_.clear(); }

  private:
    void zerar();
    void aplicar(const ValoresDocumento& valores);

    TnDMRegraBaseCalculo regra_;
    QString chave_;
    bool achou_ = false;
    // The document and amounts of the last complement or annex line.
    QString chaveLinha_;
    QList<std::pair<QString, double>> valoresLinha_;
};

namespace Vorbdmcontroleregra_u {
TVorbDMControleRegra& ControleRegra();
}
