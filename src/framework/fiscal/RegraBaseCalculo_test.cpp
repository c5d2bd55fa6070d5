#include "framework/fiscal/RegraBaseCalculo.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

class RegraBaseCalculoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        regra.RegistrarFIS();
        regra.SetValor(u"vlrContabil"_s, 1000);
        regra.SetValor(u"vlrIPI"_s, 100);
        regra.SetValor(u"vlrICMS"_s, 153);
        regra.SetValor(u"outICMS"_s, 0.005);
    }
    TnDMRegraBaseCalculo regra;
};

TEST_F(RegraBaseCalculoTest, ValidFormulasGiveTheirValue) {
    const struct {
        const char* formula;
        double valor;
    } casos[] = {
        {"", 0},
        {"   ", 0},
        {"vlrContabil-vlrIPI", 900},
        {" VLRCONTABIL -  vlripi ", 900},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10-4-3", 3},
        {"100/4/5", 5},
        {"-vlrIPI+-(-2)", -98},
        {"--3", 3},
        {"+3", 3},
        {"vlrContabil*0,18", 180},
        {"vlrContabil*0.18", 180},
        {"vlrContabil/0", 0},
        {"vlrContabil/(vlrIPI-100)+1", 1},
        {"2/3", 0.67},
        {"outICMS", 0.01},  // rounded half away from zero
        {"bsFunRural", 0},  // registered, never set
        {"((vlrICMS))", 153},
        {"007", 7},
    };
    for (const auto& caso : casos) {
        const QString formula = QString::fromUtf8(caso.formula);
        EXPECT_TRUE(regra.ValidarFormulaFIS(formula)) << caso.formula;
        EXPECT_DOUBLE_EQ(regra.ExecutarFormulaFIS(formula), caso.valor) << caso.formula;
    }
}

TEST_F(RegraBaseCalculoTest, InvalidFormulasAreRejectedWithTheirFault) {
    const struct {
        const char* formula;
        const char* mensagem;
    } casos[] = {
        {"vlrContabil-", "Fórmula inválida: falta um valor no fim da fórmula."},
        {"1+*2", "Fórmula inválida: falta um valor na posição 3."},
        {"()", "Fórmula inválida: falta um valor na posição 2."},
        {"(1+2", "Fórmula inválida: falta fechar o parêntese aberto na posição 1."},
        {"1+2)", "Fórmula inválida: caractere \")\" inesperado na posição 4."},
        {"1 2", "Fórmula inválida: caractere \"2\" inesperado na posição 3."},
        {"vlrContabil%2", "Fórmula inválida: caractere \"%\" inesperado na posição 12."},
        {"1,5,5", "Fórmula inválida: número mal escrito na posição 1."},
        {"1.", "Fórmula inválida: número mal escrito na posição 1."},
        {"2vlrIPI", "Fórmula inválida: número mal escrito na posição 1."},
        {"vlrUnitario*2", "Fórmula inválida: a variável \"vlrUnitario\" não existe nesta regra."},
        {"bsCompl", "Fórmula inválida: a variável \"bsCompl\" não existe nesta regra."},
    };
    for (const auto& caso : casos) {
        const QString formula = QString::fromUtf8(caso.formula);
        EXPECT_FALSE(regra.ValidarFormulaFIS(formula)) << caso.formula;
        try {
            regra.ExecutarFormulaFIS(formula);
            ADD_FAILURE() << caso.formula << " ran";
        } catch (const EnError& erro) {
            EXPECT_EQ(erro.message(), QString::fromUtf8(caso.mensagem)) << caso.formula;
        }
    }
    // A pasted text nested beyond any stored rule fails instead of exhausting the stack.
    EXPECT_FALSE(regra.ValidarFormulaFIS(QString(100000, u'(') + u'1'));
    EXPECT_FALSE(regra.ValidarFormulaFIS(QString(100000, u'-') + u'1'));
}

TEST_F(RegraBaseCalculoTest, EachSetKnowsOnlyItsRegisteredVariables) {
    // The document's accounting value is not a product line's amount.
    EXPECT_FALSE(regra.ValidarFormulaFISProd(u"bsICMS"_s));
    regra.RegistrarFISProd();
    EXPECT_TRUE(regra.ValidarFormulaFISProd(u"bsICMS+vlrIPI-outISS"_s));
    EXPECT_FALSE(regra.ValidarFormulaFISProd(u"vlrContabil"_s));
    EXPECT_FALSE(regra.ValidarFormulaFIS(u"vlrIPI+bsProduto"_s));
    // Shared names share their value, which survives while one set holding it stays registered.
    EXPECT_DOUBLE_EQ(regra.ExecutarFormulaFISProd(u"vlrIPI*2"_s), 200);
    regra.UnRegistrarFIS();
    EXPECT_FALSE(regra.ValidarFormulaFIS(u"vlrIPI"_s));
    EXPECT_DOUBLE_EQ(regra.Valor(u"VLRIPI"_s), 100);
    EXPECT_DOUBLE_EQ(regra.Valor(u"vlrContabil"_s), 0);
    EXPECT_THROW(regra.SetValor(u"vlrContabil"_s, 1), EnError);
    regra.UnRegistrarFISProd();
    EXPECT_DOUBLE_EQ(regra.Valor(u"vlrIPI"_s), 0);
    EXPECT_TRUE(regra.ValidarFormulaFISProd(u"1+1"_s));
}

}  // namespace
