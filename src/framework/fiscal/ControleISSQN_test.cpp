#include "framework/fiscal/ControleISSQN.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleISSQNTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleISSQNDestroy();
        OpcaoTeste::TearDown();
    }
};

TEST_F(ControleISSQNTest, RateAndCodesOfTheOptionInForce) {
    inserir(u"OPCAOISSQN"_s, {{"CODIGOEMPRESA", 1},
                              {"CODIGOESTAB", 1},
                              {"DATAISSQN", QDate(2024, 1, 1)},
                              {"APURAISSQN", "1"},
                              {"ALIQISSQN", 2.5},
                              {"CODIGOIMPOSTO", 3101},
                              {"VARIACAOIMPOSTO", 1},
                              {"REGIMEESTIMAFIXA", "1"}});
    TnUtilISSQN& leitor = ControleISSQN();
    leitor.Posicionar(1, 1, QDate(2024, 1, 15));
    EXPECT_TRUE(leitor.EhOptanteISSQN());
    EXPECT_EQ(leitor.GetAliqISSQN().toString(), u"2.50"_s);
    EXPECT_EQ(leitor.GetCodigoImpostoISSQN(), 3101);
    EXPECT_EQ(leitor.GetCodigoVariacaoISSQN(), 1);
    EXPECT_TRUE(leitor.GetRegimeEstimaFixa());
    leitor.SetDataOpcao(QDate(2023, 12, 31));
    EXPECT_TRUE(leitor.GetAliqISSQN().isZero());
}

}  // namespace
