#include "cfop/expressions/VorbAquisicaoProdutorRural.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/expr/ContextoExpressao.h"
#include "framework/expr/Expressao.h"
#include "framework/expr/ValoresExpressao.h"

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

// The function through the engine with the published rates (natural person from 2018: 1.2 +
// 0.1 + 0.2; legal entity in 2018: 2.5 + 0.1 + 0.25).
TEST(AquisicaoProdutorRuralExpressao, SelectorPicksTheComputedValue) {
    struct Caso {
        const char* expressao;
        QVariant esperado;
    };
    const Caso casos[] = {
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000.00", 1, 1, 0, "10/05/2024", 5]))", 1000.0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000.00", 1, 1, 1, "10/05/2024", 5]))", 1.5},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000.00", 1, 1, 2, "10/05/2024", 5]))", 15.0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000.00", 1, 1, 3, "10/05/2024", 5]))", 1000.0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000.00", 1, 1, 4, "10/05/2024", 5]))", 12.0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000.00", 1, 1, 5, "10/05/2024", 5]))", 1.0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000.00", 1, 1, 6, "10/05/2024", 5]))", 2.0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000", 1, 3, 2, "31/12/2018", 5]))", 28.5},
        // the value is rounded to cents before computing: 333.34 gives 4.00 + 0.33 + 0.66
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["333.335", 1, 1, 0, "10/05/2024", 5]))", 333.34},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["333.335", 1, 1, 2, "10/05/2024", 5]))", 4.99},
        // a comma reads as well; a missing date takes the oldest rates (2.0 + 0.1 + 0.2)
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000,5", 1, 1, 3, "10/05/2024"]))", 1000.5},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000", 1, 1, 2, ""]))", 23.0},
        // an option the calculator does not know computes nothing
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000", 0, 1, 2, "10/05/2024"]))", 0.0},
        // arguments that do not read, or a selector out of the list: the integer 0
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["", 1, 1, 0, "10/05/2024"]))", 0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1.000,00", 1, 1, 0, "10/05/2024"]))", 0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000", "a", 1, 0, "10/05/2024"]))", 0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000", 1, "", 0, "10/05/2024"]))", 0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000", 1, 1]))", 0},
        {R"(EXTERNO("AQUISICAOPRODUTORRURAL", ["1000", 1, 1, 7, "10/05/2024"]))", 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.expressao);
        const QVariant resultado =
            Expressao::compilarSemCache(QString::fromUtf8(caso.expressao))->avaliar(ContextoValores());
        EXPECT_EQ(Nfieldexpressions_u::TextoArgumento(resultado).toStdString(),
                  Nfieldexpressions_u::TextoArgumento(caso.esperado).toStdString());
        EXPECT_STREQ(resultado.typeName(), caso.esperado.typeName());
    }
}

}  // namespace
