#include "framework/fiscal/ControleCIAP.h"

TnUtilCIAP::TnUtilCIAP()
    : LeitorOpcao(
          {QStringLiteral("OPCAOCIAP"), QStringLiteral("OPTANTECIAP"), QStringLiteral("DATAOPCAO"), true},
          {QStringLiteral("LANCAMENTOCIAPBEMITEM"), QStringLiteral("FORMACONTROLE"),
           QStringLiteral("GERACREDITOCIAPCOMPONENTE"), QStringLiteral("CALCULACIAPAQUISICAO"),
           QStringLiteral("REGRACALCULO")}) {}

TnUtilCIAP& ControleCIAP() {
    return LeitorCompartilhado<TnUtilCIAP>::instancia();
}

void ControleCIAPDestroy() {
    LeitorCompartilhado<TnUtilCIAP>::destruir();
}
