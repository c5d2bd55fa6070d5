#include "framework/fiscal/ControleICMSPE.h"

TnUtilICMSPE::TnUtilICMSPE()
    : LeitorOpcaoICMS(QStringLiteral("PE"), {QStringLiteral("TIPOAPURACAO"), QStringLiteral("INFORMAITENS"),
                                             QStringLiteral("BENEFPRODEPE")}) {}

TnUtilICMSPE& ControleICMSPE() {
    return LeitorCompartilhado<TnUtilICMSPE>::instancia();
}

void ControleICMSPEDestroy() {
    LeitorCompartilhado<TnUtilICMSPE>::destruir();
}
