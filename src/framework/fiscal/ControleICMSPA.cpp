#include "framework/fiscal/ControleICMSPA.h"

using namespace Qt::StringLiterals;

TnUtilICMSPA::TnUtilICMSPA()
    : LeitorOpcaoICMS(u"PA"_s, {u"TIPOTRIBUTACAO"_s, u"TIPOESCRITURACAO"_s, u"ANEXOI"_s,
                                u"CREDPRESTRANSPORTES"_s, u"REGRAOUTRASRECEITAS"_s}) {}

TnUtilICMSPA& ControleICMSPA() {
    return LeitorCompartilhado<TnUtilICMSPA>::instancia();
}

void ControleICMSPADestroy() {
    LeitorCompartilhado<TnUtilICMSPA>::destruir();
}
