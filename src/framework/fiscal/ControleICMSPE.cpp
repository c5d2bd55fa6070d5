#include "framework/fiscal/ControleICMSPE.h"

using namespace Qt::StringLiterals;

TnUtilICMSPE::TnUtilICMSPE()
    : LeitorOpcaoICMS(u"PE"_s, {u"TIPOAPURACAO"_s, u"INFORMAITENS"_s, u"BENEFPRODEPE"_s}) {}

TnUtilICMSPE& ControleICMSPE() {
    return LeitorCompartilhado<TnUtilICMSPE>::instancia();
}

void ControleICMSPEDestroy() {
    LeitorCompartilhado<TnUtilICMSPE>::destruir();
}
