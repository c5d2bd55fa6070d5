#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Bahia ICMS option (OPCAOICMSBA) in force for a company, establishment and date
// (SetDataFinal: the document date).
class TnUtilICMSBA : public LeitorOpcaoICMS {
  public:
    TnUtilICMSBA();

    bool EhOptanteICMSBA() { return EhOptante(); }
    bool GetEntregaCSDMA() { return flag(QStringLiteral("ENTREGACSDMA")); }
    // Partial anticipation regime; 0 none.
    int GetAntecipacaoTrib() { return inteiro(QStringLiteral("ANTECIPACAOTRIB")); }
    // Presumed credit of transport services.
    bool GetEhOptCredPresTransporte() { return flag(QStringLiteral("CREDPRESTRANSPORTES")); }
    int GetClassePercICMSIncentivo() { return inteiro(QStringLiteral("CLASSEPERCICMSINCENTIVO")); }
    int GetCodigoPercDescAntec() { return inteiro(QStringLiteral("CODIGOPERCDESCANTEC")); }
    QDate GetDataFimDesenv() { return data(QStringLiteral("DATAFIMDESENV")); }
    int GetCodigoImpostoFundoPob() { return inteiro(QStringLiteral("CODIGOIMPOSTOFUNDOPOB")); }
    int GetVariacaoImpostoFundoPob() { return inteiro(QStringLiteral("VARIACAOIMPOSTOFUNDOPOB")); }
    int GetCodigoImpostoDesenv() { return inteiro(QStringLiteral("CODIGOIMPOSTODESENV")); }
    int GetVariacaoImpostoDesenv() { return inteiro(QStringLiteral("VARIACAOIMPOSTODESENV")); }
};

TnUtilICMSBA& ControleICMSBA();
void ControleICMSBADestroy();
