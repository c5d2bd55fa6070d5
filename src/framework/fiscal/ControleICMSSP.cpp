#include "framework/fiscal/ControleICMSSP.h"

TnUtilICMSSP::TnUtilICMSSP()
    : LeitorOpcaoICMS(QStringLiteral("SP"),
                      {QStringLiteral("SUBSTITUTOTRIBUTARIO"), QStringLiteral("MODELOAPURACAOECREDAC"),
                       QStringLiteral("REGIMEAPURACAOECREDAC"), QStringLiteral("DETALHAOUTROSIMPOSTOS"),
                       QStringLiteral("LIVROSOBSERVACAOOUTROS"), QStringLiteral("DETALHARPAGAMENTOSGIA"),
                       QStringLiteral("CREDPRESTRANSPORTES"), QStringLiteral("UTILIZAAUTOCOD"),
                       QStringLiteral("CONSIDERARSTRETIDOANTERIOR"), QStringLiteral("CODIGOAJUSTECAT42"),
                       QStringLiteral("CODIGOAJUSTEST"), QStringLiteral("CODIGOAJUSTEOUTRAS"),
                       QStringLiteral("VALORMENSALESTFISCAL"), QStringLiteral("CODIGOCPRICMS"),
                       QStringLiteral("CODIGOCPRSUBTRIBUT")}) {}

TnUtilICMSSP& ControleICMSSP() {
    return LeitorCompartilhado<TnUtilICMSSP>::instancia();
}

void ControleICMSSPDestroy() {
    LeitorCompartilhado<TnUtilICMSSP>::destruir();
}
