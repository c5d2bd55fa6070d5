#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// Rows of one table written in bulk: a reference-data load, a conversion or an assessment's mass
// write. On PostgreSQL the rows go as multi-row inserts of up to `linhasPorComando` rows (one
// round trip each instead of one per row); on Firebird as EXECUTE BLOCKs of as many rows as its
// input message holds (one prepare and one execute per block).
// Gravar writes every row collected or none: it joins the caller's write transaction (or runs in
// one of its own), and a failed row rolls the whole back and raises the server's error with the
// row's number (counted from 1 in the order added) and kind (duplicate key, reference).
class InsercaoEmMassa {
  public:
    InsercaoEmMassa(QString tabela, QStringList colunas, int linhasPorComando = 1000);

    // One row: a value per column, in the order of the columns.
    void Adicionar(QVariantList linha);
    int Count() const { return linhas_.size(); }
    // Writes the rows added and clears them.
    void Gravar();

  private:
    void gravarBloco(int inicio, int quantidade);
    [[noreturn]] void localizarFalha(int inicio, int quantidade);
    QString textoInsercao(int quantidade) const;
    QString textoBlocoFirebird(int quantidade) const;

    QString tabela_;
    QStringList colunas_;
    int linhasPorComando_;
    QVector<QVariantList> linhas_;
};
