#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Goias ICMS option (OPCAOICMSGO) in force for a company, establishment and date
// (SetDataFinal; the selection's first day for the field expressions).
class TnUtilICMSGO : public LeitorOpcaoICMS {
  public:
    TnUtilICMSGO();

    bool EhOptanteICMSGO() { return EhOptante(); }
    // Fiscal incentive in force; 0 none.
    int GetINCENTIVOSFISCAIS() { return inteiro(QStringLiteral("INCENTIVOSFISCAIS")); }
    int GetTipoEscrita() { return inteiro(QStringLiteral("TIPOESCRITA")); }
    // PROTEGE fund contribution.
    bool GetProtege() { return flag(QStringLiteral("PROTEGE")); }
    int GetAliquotaProtege() { return inteiro(QStringLiteral("ALIQUOTAPROTEGE")); }
    QString GetAjusteE115Protege() { return texto(QStringLiteral("AJUSTEE115PROTEGE")); }
    // Presumed credit of transport services.
    bool GetEhOptCredPresTransporte() { return flag(QStringLiteral("CREDPRESTRANSPORTES")); }
    int GetCodigoAdicProtege() { return inteiro(QStringLiteral("CODIGOADICPROTEGE")); }
    int GetVariacaoImpProtege() { return inteiro(QStringLiteral("VARIACAOIMPPROTEGE")); }
    int GetCodigoAntecipacao() { return inteiro(QStringLiteral("CODIGOANTECIPACAO")); }
    int GetVariacaoAntecipacao() { return inteiro(QStringLiteral("VARIACAOANTECIPACAO")); }
};

TnUtilICMSGO& ControleICMSGO();
void ControleICMSGODestroy();
