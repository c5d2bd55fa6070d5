#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Para ICMS option (OPCAOICMSPA) in force for a company, establishment and date
// (SetDataOpcao: the document date).
class TnUtilICMSPA : public LeitorOpcaoICMS {
  public:
    TnUtilICMSPA();

    bool EhOptanteICMSPA() { return EhOptante(); }
    int GetTipoTributacao() { return inteiro(QStringLiteral("TIPOTRIBUTACAO")); }
    int GetTipoEscrituracao() { return inteiro(QStringLiteral("TIPOESCRITURACAO")); }
    // Activity of annex I; 0 none.
    int GetAnexoI() { return inteiro(QStringLiteral("ANEXOI")); }
    // Presumed credit of transport services.
    bool GetEhOptCredPresTransporte() { return flag(QStringLiteral("CREDPRESTRANSPORTES")); }
    QString GetRegraOutrasReceitas() { return texto(QStringLiteral("REGRAOUTRASRECEITAS")); }
};

TnUtilICMSPA& ControleICMSPA();
void ControleICMSPADestroy();
