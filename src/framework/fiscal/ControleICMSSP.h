#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Sao Paulo ICMS option (OPCAOICMSSP) in force for a company, establishment and date
// (SetDataOpcao).
class TnUtilICMSSP : public LeitorOpcaoICMS {
  public:
    TnUtilICMSSP();

    bool EhOptanteICMSSP() { return EhOptante(); }
    int GetSubstitutoTributario() { return inteiro(QStringLiteral("SUBSTITUTOTRIBUTARIO")); }
    // The e-CredAc model; 1 when the establishment uses it.
    int GetModeloApuracaoECredAc() { return inteiro(QStringLiteral("MODELOAPURACAOECREDAC")); }
    int GetRegimeApuracaoECredAc() { return inteiro(QStringLiteral("REGIMEAPURACAOECREDAC")); }
    bool GetDetalhaOutrosImpostos() { return flag(QStringLiteral("DETALHAOUTROSIMPOSTOS")); }
    bool GetLivrosObservacaoOutros() { return flag(QStringLiteral("LIVROSOBSERVACAOOUTROS")); }
    bool GetDetalharPagamentosGIA() { return flag(QStringLiteral("DETALHARPAGAMENTOSGIA")); }
    // Presumed credit of transport services.
    bool GetEhOptCredPresTransporte() { return flag(QStringLiteral("CREDPRESTRANSPORTES")); }
    // Automatic adjustment codes.
    bool GetUtilizaAutCod() { return flag(QStringLiteral("UTILIZAAUTOCOD")); }
    bool GetConsiderarSTRetidoAnterior() { return flag(QStringLiteral("CONSIDERARSTRETIDOANTERIOR")); }
    QString GetCodigoAjusteCat42() { return texto(QStringLiteral("CODIGOAJUSTECAT42")); }
    QString GetCodigoAjusteST() { return texto(QStringLiteral("CODIGOAJUSTEST")); }
    QString GetCodigoAjusteOutras() { return texto(QStringLiteral("CODIGOAJUSTEOUTRAS")); }
    Bcd GetValorMensalEstFiscal() { return decimal(QStringLiteral("VALORMENSALESTFISCAL")); }
    int GetCodigoCPRICMS() { return inteiro(QStringLiteral("CODIGOCPRICMS")); }
    int GetCodigoCPRSubTribut() { return inteiro(QStringLiteral("CODIGOCPRSUBTRIBUT")); }
};

TnUtilICMSSP& ControleICMSSP();
void ControleICMSSPDestroy();
