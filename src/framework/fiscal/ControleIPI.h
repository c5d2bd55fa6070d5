#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The IPI option (OPCAOIPI) in force for a company, establishment and date (SetDataInicial).
class TnUtilIPI : public LeitorOpcao {
  public:
    TnUtilIPI();

    // Whether the option in force assesses IPI.
    bool GetApuraIPI() { return EhOptante(); }
    int GetTipoApuracao() { return inteiro(QStringLiteral("TIPOAPURACAO")); }
    // 1 ten days, 2 fortnight, 3 month.
    int GetPeriodoApuIPI() { return inteiro(QStringLiteral("PERIODOAPUIPI")); }
    // 0 single, 1 centralised, 2 centralising.
    int GetTipoEstabelecimento() { return inteiro(QStringLiteral("TIPOESTABELECIMENTO")); }
    int GetCodigoImposto() { return inteiro(QStringLiteral("CODIGOIMPOSTO")); }
    int GetVariacaoImposto() { return inteiro(QStringLiteral("VARIACAOIMPOSTO")); }
    int GetTipoEmpDIPI() { return inteiro(QStringLiteral("TIPOEMPDIPI")); }
    int GetTipoLivro() { return inteiro(QStringLiteral("TIPOLIVRO")); }
};

TnUtilIPI& ControleIPI();
void ControleIPIDestroy();
