#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Parana ICMS option (OPCAOICMSPR) in force for a company, establishment and date
// (SetDataOpcao: the document date).
class TnUtilICMSPR : public LeitorOpcaoICMS {
  public:
    TnUtilICMSPR();

    bool EhOptanteICMSPR() { return EhOptante(); }
    // Automatic adjustment codes of the state.
    bool GetEhUtilizaAutCodigosPR() { return flag(QStringLiteral("UTILIZAAUTOCOD")); }
    int GetPeriodoApuCIAP() { return inteiro(QStringLiteral("PERIODOAPUCIAP")); }
    QString GetCodigoAjusteCIAP() { return texto(QStringLiteral("CODIGOAJUSTECIAP")); }
    bool GetGeraSiscred() { return flag(QStringLiteral("GERASISCRED")); }
    // Presumed credit of transport services.
    bool GetEhOptCredPresTransporte() { return flag(QStringLiteral("CREDPRESTRANSPORTES")); }
    QString GetCodigoAjusteCredPresTransp() { return texto(QStringLiteral("CODIGOAJUSTECREDPRESTRANSP")); }
    bool GetApuraADRCST() { return flag(QStringLiteral("APURAADRCST")); }
    QString GetTipoReaverImposto() { return texto(QStringLiteral("TIPOREAVERIMPOSTO")); }
    QString GetCodigoAjusteADRCST() { return texto(QStringLiteral("CODIGOAJUSTEADRCST")); }
    QString GetRegimeEspecial() { return texto(QStringLiteral("REGIMEESPECIAL")); }
    bool GetCentroDistribuicao() { return flag(QStringLiteral("CENTRODISTRIBUICAO")); }
    int GetCodigoTabCtbFis() { return inteiro(QStringLiteral("CODIGOTABCTBFIS")); }
};

TnUtilICMSPR& ControleICMSPR();
void ControleICMSPRDestroy();
