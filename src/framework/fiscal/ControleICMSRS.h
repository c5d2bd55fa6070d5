#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Rio Grande do Sul ICMS option (OPCAOICMSRS) in force for a company, establishment and date
// (SetDataOpcao: the run's first day).
class TnUtilICMSRS : public LeitorOpcaoICMS {
  public:
    TnUtilICMSRS();

    bool EhOptanteICMSRS() { return EhOptante(); }
    // 0 none, 1 substitute, 2 substituted.
    int GetTipoSubTribut() { return inteiro(QStringLiteral("TIPOSUBTRIBUT")); }
    // Presumed credit of transport services.
    bool GetEhOptCredPresTransporte() { return flag(QStringLiteral("CREDPRESTRANSPORTES")); }
    // 1 "Final do Mês", 2 "Junto com ICMS".
    int GetPeriodoApuCIAP() { return inteiro(QStringLiteral("PERIODOAPUCIAP")); }
    QString GetFormaLctoAnexoV() { return texto(QStringLiteral("FORMALCTOANEXOV")); }
    QString GetFormaLctoAnexoXIVXV() { return texto(QStringLiteral("FORMALCTOANEXOXIVXV")); }
    bool GetGeraNFG() { return flag(QStringLiteral("GERANFG")); }
    bool GetApuraREF() { return flag(QStringLiteral("APURAREF")); }
    int GetAutorizacaoCreditoREF() { return inteiro(QStringLiteral("AUTORIZACAOCREDITOREF")); }
    bool GetOptanteROT() { return flag(QStringLiteral("OPTANTEROT")); }
    bool GetOptanteGIAAut() { return flag(QStringLiteral("OPTANTEGIAAUT")); }
    int GetCodigoTabCtbFis() { return inteiro(QStringLiteral("CODIGOTABCTBFIS")); }
};

TnUtilICMSRS& ControleICMSRS();
void ControleICMSRSDestroy();
