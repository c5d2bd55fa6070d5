#include "framework/fiscal/ControleIPI.h"

using namespace Qt::StringLiterals;

TnUtilIPI::TnUtilIPI()
    : LeitorOpcao({u"OPCAOIPI"_s, u"APURAIPI"_s, u"DATAIPI"_s, true},
                  {u"TIPOAPURACAO"_s, u"PERIODOAPUIPI"_s, u"TIPOESTABELECIMENTO"_s, u"CODIGOIMPOSTO"_s,
                   u"VARIACAOIMPOSTO"_s, u"TIPOEMPDIPI"_s, u"TIPOLIVRO"_s}) {}

TnUtilIPI& ControleIPI() {
    return LeitorCompartilhado<TnUtilIPI>::instancia();
}

void ControleIPIDestroy() {
    LeitorCompartilhado<TnUtilIPI>::destruir();
}
