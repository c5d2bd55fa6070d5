#include "framework/fiscal/ControleIPI.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleIPITest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleIPIDestroy();
        OpcaoTeste::TearDown();
    }
};

TEST_F(ControleIPITest, AssessesIpiUnderTheOptionInForce) {
    inserir(u"OPCAOIPI"_s, {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAIPI", QDate(2024, 1, 1)},
                            {"APURAIPI", "1"},
                            {"TIPOAPURACAO", 2},
                            {"PERIODOAPUIPI", 1}});
    inserir(u"OPCAOIPI"_s,
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATAIPI", QDate(2024, 9, 1)}, {"APURAIPI", "0"}});
    TnUtilIPI& leitor = ControleIPI();
    leitor.SetCodigoEmpresa(1);
    leitor.SetCodigoEstab(1);
    leitor.SetDataInicial(QDate(2024, 8, 31));
    EXPECT_TRUE(leitor.GetApuraIPI());
    EXPECT_EQ(leitor.GetTipoApuracao(), 2);
    EXPECT_EQ(leitor.GetPeriodoApuIPI(), 1);
    leitor.SetDataInicial(QDate(2024, 9, 30));
    EXPECT_FALSE(leitor.GetApuraIPI());
    EXPECT_EQ(leitor.GetTipoApuracao(), 0);
}

}  // namespace
