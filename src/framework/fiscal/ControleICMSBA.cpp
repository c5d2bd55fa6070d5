#include "framework/fiscal/ControleICMSBA.h"

TnUtilICMSBA::TnUtilICMSBA()
    : LeitorOpcaoICMS(QStringLiteral("BA"),
                      {QStringLiteral("ENTREGACSDMA"), QStringLiteral("ANTECIPACAOTRIB"),
                       QStringLiteral("CREDPRESTRANSPORTES"), QStringLiteral("CLASSEPERCICMSINCENTIVO"),
                       QStringLiteral("CODIGOPERCDESCANTEC"), QStringLiteral("DATAFIMDESENV"),
                       QStringLiteral("CODIGOIMPOSTOFUNDOPOB"), QStringLiteral("VARIACAOIMPOSTOFUNDOPOB"),
                       QStringLiteral("CODIGOIMPOSTODESENV"), QStringLiteral("VARIACAOIMPOSTODESENV")}) {}

TnUtilICMSBA& ControleICMSBA() {
    return LeitorCompartilhado<TnUtilICMSBA>::instancia();
}

void ControleICMSBADestroy() {
    LeitorCompartilhado<TnUtilICMSBA>::destruir();
}
