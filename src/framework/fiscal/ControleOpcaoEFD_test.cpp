#include "framework/fiscal/ControleOpcaoEFD.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleOpcaoEFDTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleOpcaoEFDDestroy();
        OpcaoTeste::TearDown();
    }
};

TEST_F(ControleOpcaoEFDTest, IncidenceAndCompensationOrderOfTheOptionInForce) {
    inserir(u"OPCAOEFD"_s, {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAEFD", QDate(2024, 1, 1)},
                            {"APURAEFD", "1"},
                            {"INDINCTRIB", "3"},
                            {"ORDEMCOMPENSACAO", "2;1;3"}});
    // A closing row on the same day as another opening one: the opening one is in force.
    inserir(u"OPCAOEFD"_s,
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATAEFD", QDate(2024, 1, 1)}, {"APURAEFD", "0"}});
    TnUtilOpcaoEFD& leitor = ControleOpcaoEFD();
    leitor.Posicionar(1, 1, QDate(2024, 3, 1));
    EXPECT_TRUE(leitor.GetEhOptanteEFD());
    EXPECT_EQ(leitor.GetIncTributaria(), 3);
    EXPECT_EQ(leitor.GetOrdemCompensacao(), (QList<int>{2, 1, 3}));
    EXPECT_EQ(leitor.GetDataEFD(), QDate(2024, 1, 1));
    leitor.SetCodigoEstab(2);
    EXPECT_FALSE(leitor.GetEhOptanteEFD());
    EXPECT_TRUE(leitor.GetOrdemCompensacao().isEmpty());
}

}  // namespace
