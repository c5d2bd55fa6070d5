#include "framework/fiscal/ControleICMSOutros.h"

using namespace Qt::StringLiterals;

TnUtilICMSOutros::TnUtilICMSOutros()
    : LeitorOpcaoICMS(u"OUTROS"_s, {u"PERIODOAPUCIAP"_s, u"CODIGOTABCTBFIS"_s}) {}

TnUtilICMSOutros& ControleICMSOutros() {
    return LeitorCompartilhado<TnUtilICMSOutros>::instancia();
}

void ControleICMSOutrosDestroy() {
    LeitorCompartilhado<TnUtilICMSOutros>::destruir();
}
