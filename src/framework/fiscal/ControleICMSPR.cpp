#include "framework/fiscal/ControleICMSPR.h"

using namespace Qt::StringLiterals;

TnUtilICMSPR::TnUtilICMSPR()
    : LeitorOpcaoICMS(u"PR"_s, {u"UTILIZAAUTOCOD"_s, u"PERIODOAPUCIAP"_s, u"CODIGOAJUSTECIAP"_s,
                                u"GERASISCRED"_s, u"CREDPRESTRANSPORTES"_s, u"CODIGOAJUSTECREDPRESTRANSP"_s,
                                u"APURAADRCST"_s, u"TIPOREAVERIMPOSTO"_s, u"CODIGOAJUSTEADRCST"_s,
                                u"REGIMEESPECIAL"_s, u"CENTRODISTRIBUICAO"_s, u"CODIGOTABCTBFIS"_s}) {}

TnUtilICMSPR& ControleICMSPR() {
    return LeitorCompartilhado<TnUtilICMSPR>::instancia();
}

void ControleICMSPRDestroy() {
    LeitorCompartilhado<TnUtilICMSPR>::destruir();
}
