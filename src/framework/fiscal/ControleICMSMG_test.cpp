#include "framework/fiscal/ControleICMSMG.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleICMSMGTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleICMSMGDestroy();
        OpcaoTeste::TearDown();
    }
};

TEST_F(ControleICMSMGTest, AutomatedSpecialRegimeOfTheOptionInForce) {
    inserirOpcaoICMS(u"MG"_s, 1, 2, QDate(2024, 1, 1), true, {{"REGIMEESPECIALAUTOMATIZADO", "0"}});
    inserirOpcaoICMS(
        u"MG"_s, 1, 2, QDate(2024, 4, 1), true,
        {{"REGIMEESPECIALAUTOMATIZADO", "1"}, {"CODIGOIMPOSTOFEM", 3131}, {"VARIACAOIMPOSTOFEM", 2}});
    inserirOpcaoICMS(u"MG"_s, 1, 2, QDate(2024, 8, 1), true, {{"REGIMEESPECIALAUTOMATIZADO", "2"}});

    const struct {
        QDate dataFinal;
        int regime;
        bool automatizado;
    } casos[] = {
        {QDate(2023, 12, 31), 0, false},
        {QDate(2024, 3, 31), 0, false},
        {QDate(2024, 4, 30), 1, true},
        {QDate(2024, 8, 31), 2, true},
    };
    TnUtilICMSMG& leitor = ControleICMSMG();
    leitor.SetCodigoEmpresa(1);
    leitor.SetCodigoEstab(2);
    for (const auto& caso : casos) {
        leitor.SetDataFinal(caso.dataFinal);
        EXPECT_EQ(leitor.GetRegimeEspecialAutomatizado(), caso.regime)
            << caso.dataFinal.toString().toStdString();
        EXPECT_EQ(leitor.EhRegimeEspecialAutomatizado(), caso.automatizado);
    }
    leitor.SetDataFinal(QDate(2024, 4, 30));
    EXPECT_EQ(leitor.GetCodigoImpostoFem(), 3131);
    EXPECT_EQ(leitor.GetVariacaoImpostoFem(), 2);
}

}  // namespace
