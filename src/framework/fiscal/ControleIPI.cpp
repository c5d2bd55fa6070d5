#include "framework/fiscal/ControleIPI.h"

TnUtilIPI::TnUtilIPI()
    : LeitorOpcao(
          {QStringLiteral("OPCAOIPI"), QStringLiteral("APURAIPI"), QStringLiteral("DATAIPI"), true},
          {QStringLiteral("TIPOAPURACAO"), QStringLiteral("PERIODOAPUIPI"),
           QStringLiteral("TIPOESTABELECIMENTO"), QStringLiteral("CODIGOIMPOSTO"),
           QStringLiteral("VARIACAOIMPOSTO"), QStringLiteral("TIPOEMPDIPI"), QStringLiteral("TIPOLIVRO")}) {}

TnUtilIPI& ControleIPI() {
    return LeitorCompartilhado<TnUtilIPI>::instancia();
}

void ControleIPIDestroy() {
    LeitorCompartilhado<TnUtilIPI>::destruir();
}
