#include "framework/fiscal/ControleICMSGO.h"

using namespace Qt::StringLiterals;

TnUtilICMSGO::TnUtilICMSGO()
    : LeitorOpcaoICMS(u"GO"_s, {u"INCENTIVOSFISCAIS"_s, u"TIPOESCRITA"_s, u"PROTEGE"_s, u"ALIQUOTAPROTEGE"_s,
                                u"AJUSTEE115PROTEGE"_s, u"CREDPRESTRANSPORTES"_s, u"CODIGOADICPROTEGE"_s,
                                u"VARIACAOIMPPROTEGE"_s, u"CODIGOANTECIPACAO"_s, u"VARIACAOANTECIPACAO"_s}) {}

TnUtilICMSGO& ControleICMSGO() {
    return LeitorCompartilhado<TnUtilICMSGO>::instancia();
}

void ControleICMSGODestroy() {
    LeitorCompartilhado<TnUtilICMSGO>::destruir();
}
