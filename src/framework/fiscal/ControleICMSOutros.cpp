#include "framework/fiscal/ControleICMSOutros.h"

TnUtilICMSOutros::TnUtilICMSOutros()
    : LeitorOpcaoICMS(QStringLiteral("OUTROS"),
                      {QStringLiteral("PERIODOAPUCIAP"), QStringLiteral("CODIGOTABCTBFIS")}) {}

TnUtilICMSOutros& ControleICMSOutros() {
    return LeitorCompartilhado<TnUtilICMSOutros>::instancia();
}

void ControleICMSOutrosDestroy() {
    LeitorCompartilhado<TnUtilICMSOutros>::destruir();
}
