#include "framework/fiscal/ControleICMSGO.h"

TnUtilICMSGO::TnUtilICMSGO()
    : LeitorOpcaoICMS(QStringLiteral("GO"),
                      {QStringLiteral("INCENTIVOSFISCAIS"), QStringLiteral("TIPOESCRITA"),
                       QStringLiteral("PROTEGE"), QStringLiteral("ALIQUOTAPROTEGE"),
                       QStringLiteral("AJUSTEE115PROTEGE"), QStringLiteral("CREDPRESTRANSPORTES"),
                       QStringLiteral("CODIGOADICPROTEGE"), QStringLiteral("VARIACAOIMPPROTEGE"),
                       QStringLiteral("CODIGOANTECIPACAO"), QStringLiteral("VARIACAOANTECIPACAO")}) {}

TnUtilICMSGO& ControleICMSGO() {
    return LeitorCompartilhado<TnUtilICMSGO>::instancia();
}

void ControleICMSGODestroy() {
    LeitorCompartilhado<TnUtilICMSGO>::destruir();
}
