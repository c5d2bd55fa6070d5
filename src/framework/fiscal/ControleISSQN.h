#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The ISSQN option (OPCAOISSQN) in force for a company, establishment and date.
class TnUtilISSQN : public LeitorOpcao {
  public:
    TnUtilISSQN();

    bool EhOptanteISSQN() { return EhOptante(); }
    Bcd GetAliqISSQN() { return decimal(QStringLiteral("ALIQISSQN")); }
    int GetCodigoImpostoISSQN() { return inteiro(QStringLiteral("CODIGOIMPOSTO")); }
    int GetCodigoVariacaoISSQN() { return inteiro(QStringLiteral("VARIACAOIMPOSTO")); }
    int GetCodigoImpostoUniProf() { return inteiro(QStringLiteral("CODIGOIMPOSTOUNIPROF")); }
    int GetCodigoVariacaoUniProf() { return inteiro(QStringLiteral("VARIACAOIMPOSTOUNIPROF")); }
    int CodigoImpostoEntradaRet() { return inteiro(QStringLiteral("CODIGOIMPOSTOENTRET")); }
    int VariacaoImpostoEntradaRet() { return inteiro(QStringLiteral("VARIACAOIMPOSTOENTRET")); }
    int ApuracaoEntradaRetida() { return inteiro(QStringLiteral("ENTRADARETIDA")); }
    bool ControlaRecebimento() { return flag(QStringLiteral("CONTROLARECEBIMENTO")); }
    int GetTabCtbOpcaoEstimativa() { return inteiro(QStringLiteral("CODIGOTABCTBFIS")); }
    // Fixed estimate regime.
    bool GetRegimeEstimaFixa() { return flag(QStringLiteral("REGIMEESTIMAFIXA")); }
    Bcd GetValorRegimeEstimaFixa() { return decimal(QStringLiteral("VALORREGIMEESTIMAFIXA")); }
    int GetPeriodoApuISSQN() { return inteiro(QStringLiteral("PERIODOAPUISSQN")); }
    bool GetDetalharNF() { return flag(QStringLiteral("DETALHARNF")); }
};

TnUtilISSQN& ControleISSQN();
void ControleISSQNDestroy();
