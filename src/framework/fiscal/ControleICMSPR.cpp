#include "framework/fiscal/ControleICMSPR.h"

TnUtilICMSPR::TnUtilICMSPR()
    : LeitorOpcaoICMS(QStringLiteral("PR"),
                      {QStringLiteral("UTILIZAAUTOCOD"), QStringLiteral("PERIODOAPUCIAP"),
                       QStringLiteral("CODIGOAJUSTECIAP"), QStringLiteral("GERASISCRED"),
                       QStringLiteral("CREDPRESTRANSPORTES"), QStringLiteral("CODIGOAJUSTECREDPRESTRANSP"),
                       QStringLiteral("APURAADRCST"), QStringLiteral("TIPOREAVERIMPOSTO"),
                       QStringLiteral("CODIGOAJUSTEADRCST"), QStringLiteral("REGIMEESPECIAL"),
                       QStringLiteral("CENTRODISTRIBUICAO"), QStringLiteral("CODIGOTABCTBFIS")}) {}

TnUtilICMSPR& ControleICMSPR() {
    return LeitorCompartilhado<TnUtilICMSPR>::instancia();
}

void ControleICMSPRDestroy() {
    LeitorCompartilhado<TnUtilICMSPR>::destruir();
}
