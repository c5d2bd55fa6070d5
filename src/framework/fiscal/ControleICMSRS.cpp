#include "framework/fiscal/ControleICMSRS.h"

TnUtilICMSRS::TnUtilICMSRS()
    : LeitorOpcaoICMS(
          QStringLiteral("RS"),
          {QStringLiteral("TIPOSUBTRIBUT"), QStringLiteral("CREDPRESTRANSPORTES"),
           QStringLiteral("PERIODOAPUCIAP"), QStringLiteral("FORMALCTOANEXOV"),
           QStringLiteral("FORMALCTOANEXOXIVXV"), QStringLiteral("GERANFG"), QStringLiteral("APURAREF"),
           QStringLiteral("AUTORIZACAOCREDITOREF"), QStringLiteral("OPTANTEROT"),
           QStringLiteral("OPTANTEGIAAUT"), QStringLiteral("CODIGOTABCTBFIS")}) {}

TnUtilICMSRS& ControleICMSRS() {
    return LeitorCompartilhado<TnUtilICMSRS>::instancia();
}

void ControleICMSRSDestroy() {
    LeitorCompartilhado<TnUtilICMSRS>::destruir();
}
