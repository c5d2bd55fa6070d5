#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The ECF option (OPCAOECF) in force for a company, establishment and date. The company's option
// lives on establishment 1; an SCP establishment keeps rows of its own. So an establishment
// without any ECF row answers with the company's option.
class TnUtilOpcaoECF : public LeitorOpcao {
  public:
    TnUtilOpcaoECF();

    bool EhOptanteECF() { return EhOptante(); }
    // 1 Lucro Real, 5 Lucro Presumido, 9 Imunes e Isentas; 0 when no option is in force.
    int GetFormaTribLucro() { return inteiro(QStringLiteral("FORMATRIBUTLUCRO")); }
    QDate GetDataECF() { return GetDataOpcaoVigente(); }
    int GetQualificacaoPJ() { return inteiro(QStringLiteral("QUALIFICACAOPJ")); }
    int GetCodigoPlanoRefer() { return inteiro(QStringLiteral("CODIGOPLANOREFER")); }
    // 0 normal ... 9 joined the Simples Nacional.
    int GetSituacaoEspecial() { return inteiro(QStringLiteral("SITUACAOESPECIAL")); }
    QDate GetDataSituacaoEspecial() { return data(QStringLiteral("DATASITUACAOESPECIAL")); }
    Bcd GetPatrimonioRemanescente() { return decimal(QStringLiteral("PATRIMONIOREMANESCENTE")); }

  protected:
    std::optional<vorb::fiscal::LinhaOpcao> lerLinha(const vorb::fiscal::PosicaoOpcao& posicao) override;
};

TnUtilOpcaoECF& ControleOpcaoECF();
void ControleOpcaoECFDestroy();
