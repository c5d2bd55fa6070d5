#include "framework/fiscal/ControleICMSBA.h"

using namespace Qt::StringLiterals;

TnUtilICMSBA::TnUtilICMSBA()
    : LeitorOpcaoICMS(u"BA"_s, {u"ENTREGACSDMA"_s, u"ANTECIPACAOTRIB"_s, u"CREDPRESTRANSPORTES"_s,
                                u"CLASSEPERCICMSINCENTIVO"_s, u"CODIGOPERCDESCANTEC"_s, u"DATAFIMDESENV"_s,
                                u"CODIGOIMPOSTOFUNDOPOB"_s, u"VARIACAOIMPOSTOFUNDOPOB"_s,
                                u"CODIGOIMPOSTODESENV"_s, u"VARIACAOIMPOSTODESENV"_s}) {}

TnUtilICMSBA& ControleICMSBA() {
    return LeitorCompartilhado<TnUtilICMSBA>::instancia();
}

void ControleICMSBADestroy() {
    LeitorCompartilhado<TnUtilICMSBA>::destruir();
}
