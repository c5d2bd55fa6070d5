#include "cfop/expressoes/VorbFieldExpressionsProdutorRural.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Fixed rates: Funrural 1.5 = social security 1.2 + RAT 0.1 + SENAR 0.2.
class AliquotasFixas : public AliquotasProdutorRural {
  public:
    int consultas = 0;
    bool falharRAT = false;
    int pessoaConsultada = 0;
    double GetAliquotaFunrural(int, int, const QDate&, int pessoa) override {
        ++consultas;
        pessoaConsultada = pessoa;
        return 1.5;
    }
    double GetAliquotaContribuicaoPrevidenciaria(int, int, const QDate&, int) override { return 1.2; }
    double GetAliquotaRAT(int, int, const QDate&, int) override {
        if (falharRAT) throw std::runtime_error("tabela de RAT indisponível");
        return 0.1;
    }
    double GetAliquotaSENAR(int, int, const QDate&) override { return 0.2; }
};

class ProdutorRuralTest : public ::testing::Test {
  protected:
    AliquotasFixas aliquotas;
    TVorbAquisicaoProdutorRural calculo{aliquotas};
    const QDate dia{2024, 5, 10};
};

TEST_F(ProdutorRuralTest, PartesTruncadasESomadas) {
    calculo.SetCodigoPessoa(42);
    calculo.ApurarValores(1000.00, 1, 1, dia);
    EXPECT_EQ(aliquotas.pessoaConsultada, 42);
    EXPECT_DOUBLE_EQ(calculo.BaseCalculoFunRural(), 1000.00);
    EXPECT_DOUBLE_EQ(calculo.ValorBruto(), 1000.00);
    EXPECT_DOUBLE_EQ(calculo.AliquotaFunRural(), 1.5);
    EXPECT_DOUBLE_EQ(calculo.ValorContribPrevd(), 12.00);
    EXPECT_DOUBLE_EQ(calculo.ValorRat(), 1.00);
    EXPECT_DOUBLE_EQ(calculo.ValorSenar(), 2.00);
    EXPECT_DOUBLE_EQ(calculo.ValorFunRural(), 15.00);

    // 399.996 hundredths are truncated, not rounded; the Funrural value sums the truncated parts.
    calculo.ApurarValores(333.33, 1, 1, dia);
    EXPECT_DOUBLE_EQ(calculo.ValorContribPrevd(), 3.99);
    EXPECT_DOUBLE_EQ(calculo.ValorRat(), 0.33);
    EXPECT_DOUBLE_EQ(calculo.ValorSenar(), 0.66);
    EXPECT_NEAR(calculo.ValorFunRural(), 4.98, 1e-9);
}

TEST_F(ProdutorRuralTest, OpcaoOuIndicadorSemValorZeramTudoSemConsultarAliquotas) {
    calculo.ApurarValores(1000.00, 1, 1, dia);
    ASSERT_EQ(aliquotas.consultas, 1);
    for (const auto& [opcao, indicador] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, 2}}) {
        calculo.ApurarValores(1000.00, opcao, indicador, dia);
        EXPECT_EQ(calculo.BaseCalculoFunRural(), 0);
        EXPECT_EQ(calculo.AliquotaFunRural(), 0);
        EXPECT_EQ(calculo.ValorFunRural(), 0);
        EXPECT_EQ(calculo.ValorBruto(), 0);
        EXPECT_EQ(calculo.ValorContribPrevd(), 0);
        EXPECT_EQ(calculo.ValorRat(), 0);
        EXPECT_EQ(calculo.ValorSenar(), 0);
    }
    EXPECT_EQ(aliquotas.consultas, 1);
}

TEST_F(ProdutorRuralTest, FalhaDasAliquotasChegaAoChamadorComValoresZerados) {
    calculo.ApurarValores(1000.00, 1, 1, dia);
    aliquotas.falharRAT = true;
    EXPECT_THROW(calculo.ApurarValores(500.00, 1, 1, dia), std::runtime_error);
    EXPECT_EQ(calculo.ValorFunRural(), 0);
    EXPECT_EQ(calculo.BaseCalculoFunRural(), 0);
    EXPECT_DOUBLE_EQ(calculo.AliquotaFunRural(), 1.5);
}

}  // namespace
