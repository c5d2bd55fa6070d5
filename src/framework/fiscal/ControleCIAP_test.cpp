#include "framework/fiscal/ControleCIAP.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleCIAPTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleCIAPDestroy();
        OpcaoTeste::TearDown();
    }
};

TEST_F(ControleCIAPTest, OptantWhileTheNewestRowHasTheFlagOn) {
    inserir(u"OPCAOCIAP"_s, {{"CODIGOEMPRESA", 1},
                             {"CODIGOESTAB", 2},
                             {"DATAOPCAO", QDate(2024, 2, 1)},
                             {"OPTANTECIAP", "1"},
                             {"LANCAMENTOCIAPBEMITEM", "1"}});
    inserir(u"OPCAOCIAP"_s, {{"CODIGOEMPRESA", 1},
                             {"CODIGOESTAB", 2},
                             {"DATAOPCAO", QDate(2024, 6, 1)},
                             {"OPTANTECIAP", "0"},
                             {"LANCAMENTOCIAPBEMITEM", "0"}});
    TnUtilCIAP& leitor = ControleCIAP();
    leitor.Posicionar(1, 2, QDate(2024, 1, 31));
    EXPECT_FALSE(leitor.EhOptanteCIAP());
    leitor.SetDataOpcao(QDate(2024, 2, 1));
    EXPECT_TRUE(leitor.EhOptanteCIAP());
    EXPECT_TRUE(leitor.GetLancamentoCIAPBemItem());
    EXPECT_EQ(leitor.GetFormaControle(), u"1"_s);  // the table's default
    leitor.SetDataOpcao(QDate(2024, 6, 1));
    EXPECT_FALSE(leitor.EhOptanteCIAP());
}

}  // namespace
