#include "framework/fiscal/ControleICMSSC.h"

TnUtilICMSSC::TnUtilICMSSC()
    : LeitorOpcaoICMS(QStringLiteral("SC"),
                      {QStringLiteral("CREDPRESUMIDO"), QStringLiteral("CREDPRESUMIDOTTD"),
                       QStringLiteral("CONSOLIDACAOAUTOMATICA"), QStringLiteral("AUTOMATIZACAOFUNDOS"),
                       QStringLiteral("APURARDRCST"), QStringLiteral("APURARPRODEC"),
                       QStringLiteral("FRACIONARICMSDEZ"), QStringLiteral("NUMEROACORDOICMSFRAC"),
                       QStringLiteral("TIPOSUBTRIBUT"), QStringLiteral("VALORMENSALESTFISCAL")}) {}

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
