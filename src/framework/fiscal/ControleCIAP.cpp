#include "framework/fiscal/ControleCIAP.h"

using namespace Qt::StringLiterals;

TnUtilCIAP::TnUtilCIAP()
    : LeitorOpcao({u"OPCAOCIAP"_s, u"OPTANTECIAP"_s, u"DATAOPCAO"_s, true},
                  {u"LANCAMENTOCIAPBEMITEM"_s, u"FORMACONTROLE"_s, u"GERACREDITOCIAPCOMPONENTE"_s,
                   u"CALCULACIAPAQUISICAO"_s, u"REGRACALCULO"_s}) {}

TnUtilCIAP& ControleCIAP() {
    return LeitorCompartilhado<TnUtilCIAP>::instancia();
}

void ControleCIAPDestroy() {
    LeitorCompartilhado<TnUtilCIAP>::destruir();
}
