#include "framework/fiscal/ControleICMSMG.h"

TnUtilICMSMG::TnUtilICMSMG()
    : LeitorOpcaoICMS(
          QStringLiteral("MG"),
          {QStringLiteral("REGIMEESPECIALAUTOMATIZADO"), QStringLiteral("CREDPRESTRANSPORTES"),
           QStringLiteral("OBSERVOPCAOICMSMG"), QStringLiteral("DESOBRIGADAPI"),
           QStringLiteral("DETALHAOUTROSIMPOSTOS"), QStringLiteral("UTILIZADESCONTO"),
           QStringLiteral("PERCENTUALDESCONTO"), QStringLiteral("VALORDESCONTO"),
           QStringLiteral("CODIGOIMPOSTOFEM"), QStringLiteral("VARIACAOIMPOSTOFEM"),
           QStringLiteral("CODIGOIMPOSTORECALIQ"), QStringLiteral("VARIACAOIMPOSTORECALIQ"),
           QStringLiteral("CODIGOIMPOSTORECEFETIVO"), QStringLiteral("VARIACAOIMPOSTORECEFETIVO")}) {}

bool TnUtilICMSMG::EhRegimeEspecialAutomatizado() {
    const int regime = GetRegimeEspecialAutomatizado();
    return regime == 1 || regime == 2;
}

TnUtilICMSMG& ControleICMSMG() {
    return LeitorCompartilhado<TnUtilICMSMG>::instancia();
}

void ControleICMSMGDestroy() {
    LeitorCompartilhado<TnUtilICMSMG>::destruir();
}
