#pragma once

#include <QDate>

#include "framework/fiscal/VorbAquisicaoProducaoRuralAliquotas.h"

// The producer's social-security contribution (Funrural) on one purchase of rural production:
// the social-security part, RAT and SENAR, each the purchase value times its rate, truncated to
// two decimals; the Funrural value is the sum of the truncated parts. Create it, set the
// producer, call ApurarValores and read the values; every call starts from zero.
class TVorbAquisicaoProdutorRural {
  public:
    // `aliquotas` must outlive the calculator.
    explicit TVorbAquisicaoProdutorRural(AliquotasProdutorRural& aliquotas) : aliquotas_(aliquotas) {}

    int CodigoPessoa() const { return codigoPessoa_; }
    void SetCodigoPessoa(int codigoPessoa) { codigoPessoa_ = codigoPessoa; }

    // An option or indicator of 0 or less leaves every value 0 without asking for rates. A
    // failure of the rates propagates with the values zeroed and the rates read so far kept.
    void ApurarValores(double valorContabil, int opcaoTributacao, int indicadorAquisicao,
                       const QDate& dataLctoFis);

    double BaseCalculoFunRural() const { return baseCalculoFunRural_; }
    double AliquotaFunRural() const { return aliquotaFunRural_; }
    double ValorFunRural() const { return valorFunRural_; }
    double ValorBruto() const { return valorBruto_; }
    double ValorContribPrevd() const { return valorContribPrevd_; }
    double ValorRat() const { return valorRat_; }
    double ValorSenar() const { return valorSenar_; }

  private:
    void carregarAliquotas(int opcaoTributacao, int indicadorAquisicao, const QDate& dataLctoFis);

    AliquotasProdutorRural& aliquotas_;
    double baseCalculoFunRural_ = 0;
    double aliquotaFunRural_ = 0;
    double valorFunRural_ = 0;
    double valorBruto_ = 0;
    double valorContribPrevd_ = 0;
    double valorRat_ = 0;
    double valorSenar_ = 0;
    double aliquotaContribPrevd_ = 0;
    double aliquotaRat_ = 0;
    double aliquotaSenar_ = 0;
    int codigoPessoa_ = 0;
};
