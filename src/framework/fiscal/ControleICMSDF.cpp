#include "framework/fiscal/ControleICMSDF.h"

using namespace Qt::StringLiterals;

TnUtilICMSDF::TnUtilICMSDF()
    : LeitorOpcaoICMS(u"DF"_s,
                      {u"CONTRIBUINTEICMS"_s, u"REGIMEESPECIAL"_s, u"LEI5005"_s, u"ESTORNOCREDITO"_s,
                       u"CALCULAICMSPARCELAS"_s, u"CODIGOIMPOSTOSTFRETE"_s, u"VARIACAOIMPOSTOSTFRETE"_s}) {}

TnUtilICMSDF& ControleICMSDF() {
    return LeitorCompartilhado<TnUtilICMSDF>::instancia();
}

void ControleICMSDFDestroy() {
    LeitorCompartilhado<TnUtilICMSDF>::destruir();
}
