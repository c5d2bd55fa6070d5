#include "framework/fiscal/UtilControlePatronal.h"

TnUtilContPatronal::TnUtilContPatronal()
    : LeitorOpcao({QStringLiteral("OPCAOCONTPATRONAL"), QStringLiteral("APURACONTPATRONAL"),
                   QStringLiteral("DATACONTPATRONAL"), false},
                  {QStringLiteral("APURAEFDREINF"), QStringLiteral("TIPOAPURACAO"),
                   QStringLiteral("TRIBUTAROUTRASATIVIDADES"), QStringLiteral("DEDUZIRDEVOLUCAORECEITA"),
                   QStringLiteral("AGRUPANCMCAPITULO"), QStringLiteral("CODIGOIMPOSTOTIC"),
                   QStringLiteral("VARIACAOIMPOSTOTIC"), QStringLiteral("CODIGOIMPOSTOCOMERCIO"),
                   QStringLiteral("VARIACAOIMPOSTOCOMERCIO"), QStringLiteral("CODIGOIMPOSTOOUTROS"),
                   QStringLiteral("VARIACAOIMPOSTOOUTROS"), QStringLiteral("ATIVIDADEPRINCIPAL")}) {}

TnUtilContPatronal& UtilControlePatronal() {
    return LeitorCompartilhado<TnUtilContPatronal>::instancia();
}

void UtilControlePatronalDestroy() {
    LeitorCompartilhado<TnUtilContPatronal>::destruir();
}
