#include "framework/fiscal/ControleICMSSC.h"

using namespace Qt::StringLiterals;

TnUtilICMSSC::TnUtilICMSSC()
    : LeitorOpcaoICMS(u"SC"_s,
                      {u"CREDPRESUMIDO"_s, u"CREDPRESUMIDOTTD"_s, u"CONSOLIDACAOAUTOMATICA"_s,
                       u"AUTOMATIZACAOFUNDOS"_s, u"APURARDRCST"_s, u"APURARPRODEC"_s, u"FRACIONARICMSDEZ"_s,
                       u"NUMEROACORDOICMSFRAC"_s, u"TIPOSUBTRIBUT"_s, u"VALORMENSALESTFISCAL"_s}) {}

bool TnUtilICMSSC::EhReferenciaAgosto2013() const {
    return GetDataOpcao() >= QDate(2013, 8, 1);
}

bool TnUtilICMSSC::EhReferenciaJaneiro2014() const {
    return GetDataOpcao() >= QDate(2014, 1, 1);
}

TnUtilICMSSC& ControleICMSSC() {
    return LeitorCompartilhado<TnUtilICMSSC>::instancia();
}

void ControleICMSSCDestroy() {
    LeitorCompartilhado<TnUtilICMSSC>::destruir();
}
