#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Minas Gerais ICMS option (OPCAOICMSMG) in force for a company, establishment and date
// (SetDataFinal: the period's last day).
class TnUtilICMSMG : public LeitorOpcaoICMS {
  public:
    TnUtilICMSMG();

    bool EhOptanteICMSMG() { return EhOptante(); }
    // The automated special regime of withholding: 1 partial, 2 complete, any other value (0 when
    // no option is in force) none.
    int GetRegimeEspecialAutomatizado() { return inteiro(QStringLiteral("REGIMEESPECIALAUTOMATIZADO")); }
    // Whether some automated special regime (partial or complete) is in force.
    bool EhRegimeEspecialAutomatizado();
    bool GetEhOptCredPresTransporte() { return flag(QStringLiteral("CREDPRESTRANSPORTES")); }
    QString GetObservOpcaoICMSMG() { return texto(QStringLiteral("OBSERVOPCAOICMSMG")); }
    bool GetDesobricaDAPI() { return flag(QStringLiteral("DESOBRIGADAPI")); }
    // The other taxes typed under "others" are detailed in the state return.
    bool GetDetalhaOutrosImpostos() { return flag(QStringLiteral("DETALHAOUTROSIMPOSTOS")); }
    int GetPeriodoApuICMSMG() { return GetPeriodoApuracao(); }
    bool GetUtilizaDesconto() { return flag(QStringLiteral("UTILIZADESCONTO")); }
    Bcd GetPercentualDesconto() { return decimal(QStringLiteral("PERCENTUALDESCONTO")); }
    Bcd GetValorDesconto() { return decimal(QStringLiteral("VALORDESCONTO")); }
    int GetCodigoImpostoFem() { return inteiro(QStringLiteral("CODIGOIMPOSTOFEM")); }
    int GetVariacaoImpostoFem() { return inteiro(QStringLiteral("VARIACAOIMPOSTOFEM")); }
    int GetCodigoImpostoRECALIQ() { return inteiro(QStringLiteral("CODIGOIMPOSTORECALIQ")); }
    int GetVariacaoImpostoRECALIQ() { return inteiro(QStringLiteral("VARIACAOIMPOSTORECALIQ")); }
    int GetCodigoImpostoRecEfetivo() { return inteiro(QStringLiteral("CODIGOIMPOSTORECEFETIVO")); }
    int GetVariacaoImpostoRecEfetivo() { return inteiro(QStringLiteral("VARIACAOIMPOSTORECEFETIVO")); }
};

TnUtilICMSMG& ControleICMSMG();
void ControleICMSMGDestroy();
