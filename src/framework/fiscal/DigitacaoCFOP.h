#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include "framework/data/TnDM.h"

// The per-CFOP typing configuration of every establishment, shared by the books, the CFOP
// generation and the field expressions: the columns of the establishment's CFOP row (register
// CFOP: "ApuraICMS", "DESCRCFOP", "CODIGOTABCTBFISVLRCONTABIL" ...) and of its CFGCFOP row, these
// named with the prefix "Cfg" ("CfgRegraBaseIPI"), and "ApuraCOMPL": whether complementary
// operations are configured for the CFOP (CFOPCOMPL). Names ignore case. A CFOP is read once and kept
// until CarregarCFOP reloads it or Refresh drops everything; a CFOP without rows answers empty.
// Created once by name ("TVorbDMDigitacaoCFOP"); reach it through ControleCFOP(). Main thread only.
class TVorbDMDigitacaoCFOP : public TnDM {
  public:
    QVariant AsVariant(int codigoEmpresa, int codigoEstab, int codigoCFOP, const QString& nome);
    // '1', true or a non-zero number.
    bool AsBoolean(int codigoEmpresa, int codigoEstab, int codigoCFOP, const QString& nome);
    // 0 for an empty value or one that is not a number.
    int AsInteger(int codigoEmpresa, int codigoEstab, int codigoCFOP, const QString& nome);
    double AsFloat(int codigoEmpresa, int codigoEstab, int codigoCFOP, const QString& nome);
    // Trimmed text; empty for an empty value.
    QString AsString(int codigoEmpresa, int codigoEstab, int codigoCFOP, const QString& nome);

    // The accounting table the CFOP configures in `nomeCampo` ("CODIGOTABCTBFISVLRCONTABIL"), or 0.
    int ProcurarTabCtbCFOP(int codigoEmpresa, int codigoEstab, int codigoCFOP, const QString& nomeCampo);

    // Reads the CFOP again when `forcar` or when it was never read (after its rows changed).
    void CarregarCFOP(int codigoEmpresa, int codigoEstab, int codigoCFOP, bool forcar);

    void Refresh() override;
    void LimparChaveConfig() override;

  private:
    using Valores = QHash<QString, QVariant>;  // upper-case name -> value
    const Valores& valores(int codigoEmpresa, int codigoEstab, int codigoCFOP);
    static qint64 chave(int codigoEmpresa, int codigoEstab, int codigoCFOP);

    QHash<qint64, Valores> cache_;
};
