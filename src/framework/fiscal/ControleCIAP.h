#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The CIAP option (OPCAOCIAP) in force for a company, establishment and date: whether the
// establishment keeps the fixed-asset ICMS credit sheet.
class TnUtilCIAP : public LeitorOpcao {
  public:
    TnUtilCIAP();

    bool EhOptanteCIAP() { return EhOptante(); }
    // One asset per document item.
    bool GetLancamentoCIAPBemItem() { return flag(QStringLiteral("LANCAMENTOCIAPBEMITEM")); }
    // "0" automatic, "1" by entry document.
    QString GetFormaControle() { return texto(QStringLiteral("FORMACONTROLE")); }
    bool GetGeraCreditoCIAPComponente() { return flag(QStringLiteral("GERACREDITOCIAPCOMPONENTE")); }
    bool GetCalculaCIAPAquisicao() { return flag(QStringLiteral("CALCULACIAPAQUISICAO")); }
    QString GetRegraCalculo() { return texto(QStringLiteral("REGRACALCULO")); }
};

TnUtilCIAP& ControleCIAP();
void ControleCIAPDestroy();
