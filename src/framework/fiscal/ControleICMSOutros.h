#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The other-states ICMS option (OPCAOICMSOUTROS) in force for a company, establishment and date:
// the generic assessment of establishments whose state has no option of its own in force. An
// establishment with an open other-states option may not open its own state's option.
class TnUtilICMSOutros : public LeitorOpcaoICMS {
  public:
    TnUtilICMSOutros();

    bool EhOptanteICMSOutros() { return EhOptante(); }
    int GetPeriodoApuCIAP() { return inteiro(QStringLiteral("PERIODOAPUCIAP")); }
    int GetCodigoTabCtbFis() { return inteiro(QStringLiteral("CODIGOTABCTBFIS")); }
};

TnUtilICMSOutros& ControleICMSOutros();
void ControleICMSOutrosDestroy();
