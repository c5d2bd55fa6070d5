#include "framework/fiscal/ControleICMSRS.h"

using namespace Qt::StringLiterals;

TnUtilICMSRS::TnUtilICMSRS()
    : LeitorOpcaoICMS(
          u"RS"_s, {u"TIPOSUBTRIBUT"_s, u"CREDPRESTRANSPORTES"_s, u"PERIODOAPUCIAP"_s, u"FORMALCTOANEXOV"_s,
                    u"FORMALCTOANEXOXIVXV"_s, u"GERANFG"_s, u"APURAREF"_s, u"AUTORIZACAOCREDITOREF"_s,
                    u"OPTANTEROT"_s, u"OPTANTEGIAAUT"_s, u"CODIGOTABCTBFIS"_s}) {}

TnUtilICMSRS& ControleICMSRS() {
    return LeitorCompartilhado<TnUtilICMSRS>::instancia();
}

void ControleICMSRSDestroy() {
    LeitorCompartilhado<TnUtilICMSRS>::destruir();
}
