#include "framework/fiscal/ControleICMSMG.h"

using namespace Qt::StringLiterals;

TnUtilICMSMG::TnUtilICMSMG()
    : LeitorOpcaoICMS(
          u"MG"_s,
          {u"REGIMEESPECIALAUTOMATIZADO"_s, u"CREDPRESTRANSPORTES"_s, u"OBSERVOPCAOICMSMG"_s,
           u"DESOBRIGADAPI"_s, u"DETALHAOUTROSIMPOSTOS"_s, u"UTILIZADESCONTO"_s, u"PERCENTUALDESCONTO"_s,
           u"VALORDESCONTO"_s, u"CODIGOIMPOSTOFEM"_s, u"VARIACAOIMPOSTOFEM"_s, u"CODIGOIMPOSTORECALIQ"_s,
           u"VARIACAOIMPOSTORECALIQ"_s, u"CODIGOIMPOSTORECEFETIVO"_s, u"VARIACAOIMPOSTORECEFETIVO"_s}) {}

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
