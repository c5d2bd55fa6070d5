#include "framework/fiscal/ControleICMSSP.h"

using namespace Qt::StringLiterals;

TnUtilICMSSP::TnUtilICMSSP()
    : LeitorOpcaoICMS(u"SP"_s,
                      {u"SUBSTITUTOTRIBUTARIO"_s, u"MODELOAPURACAOECREDAC"_s, u"REGIMEAPURACAOECREDAC"_s,
                       u"DETALHAOUTROSIMPOSTOS"_s, u"LIVROSOBSERVACAOOUTROS"_s, u"DETALHARPAGAMENTOSGIA"_s,
                       u"CREDPRESTRANSPORTES"_s, u"UTILIZAAUTOCOD"_s, u"CONSIDERARSTRETIDOANTERIOR"_s,
                       u"CODIGOAJUSTECAT42"_s, u"CODIGOAJUSTEST"_s, u"CODIGOAJUSTEOUTRAS"_s,
                       u"VALORMENSALESTFISCAL"_s, u"CODIGOCPRICMS"_s, u"CODIGOCPRSUBTRIBUT"_s}) {}

TnUtilICMSSP& ControleICMSSP() {
    return LeitorCompartilhado<TnUtilICMSSP>::instancia();
}

void ControleICMSSPDestroy() {
    LeitorCompartilhado<TnUtilICMSSP>::destruir();
}
