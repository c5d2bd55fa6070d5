#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Pernambuco ICMS option (OPCAOICMSPE) in force for a company, establishment and date
// (SetDataOpcao: the document date).
class TnUtilICMSPE : public LeitorOpcaoICMS {
  public:
    TnUtilICMSPE();

    bool EhOptanteICMSPE() { return EhOptante(); }
    // Statement kind: 1 SEF I, 2 SEF II.
    int GetTipoApuracao() { return inteiro(QStringLiteral("TIPOAPURACAO")); }
    // The books detail the items of the documents.
    bool GetInformaItens() { return flag(QStringLiteral("INFORMAITENS")); }
    // The PRODEPE benefit.
    bool GetBenefProdepe() { return flag(QStringLiteral("BENEFPRODEPE")); }
};

TnUtilICMSPE& ControleICMSPE();
void ControleICMSPEDestroy();
