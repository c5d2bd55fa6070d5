#include "framework/fiscal/ControleICMSDF.h"

TnUtilICMSDF::TnUtilICMSDF()
    : LeitorOpcaoICMS(
          QStringLiteral("DF"),
          {QStringLiteral("CONTRIBUINTEICMS"), QStringLiteral("REGIMEESPECIAL"), QStringLiteral("LEI5005"),
           QStringLiteral("ESTORNOCREDITO"), QStringLiteral("CALCULAICMSPARCELAS"),
           QStringLiteral("CODIGOIMPOSTOSTFRETE"), QStringLiteral("VARIACAOIMPOSTOSTFRETE")}) {}

TnUtilICMSDF& ControleICMSDF() {
    return LeitorCompartilhado<TnUtilICMSDF>::instancia();
}

void ControleICMSDFDestroy() {
    LeitorCompartilhado<TnUtilICMSDF>::destruir();
}
