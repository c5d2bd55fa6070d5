#include "framework/fiscal/ControleICMSPA.h"

TnUtilICMSPA::TnUtilICMSPA()
    : LeitorOpcaoICMS(
          QStringLiteral("PA"),
          {QStringLiteral("TIPOTRIBUTACAO"), QStringLiteral("TIPOESCRITURACAO"), QStringLiteral("ANEXOI"),
           QStringLiteral("CREDPRESTRANSPORTES"), QStringLiteral("REGRAOUTRASRECEITAS")}) {}

TnUtilICMSPA& ControleICMSPA() {
    return LeitorCompartilhado<TnUtilICMSPA>::instancia();
}

void ControleICMSPADestroy() {
    LeitorCompartilhado<TnUtilICMSPA>::destruir();
}
