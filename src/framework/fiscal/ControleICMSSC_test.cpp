#include "framework/fiscal/ControleICMSSC.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleICMSSCTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleICMSSCDestroy();
        OpcaoTeste::TearDown();
    }
    static TnUtilICMSSC& posicionado(int estab, const QDate& data) {
        TnUtilICMSSC& leitor = ControleICMSSC();
        leitor.SetCodigoEmpresa(1);
        leitor.SetCodigoEstab(estab);
        leitor.SetDataOpcao(data);
        return leitor;
    }
};

TEST_F(ControleICMSSCTest, PresumedCreditsOfTheOptionInForce) {
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 1, 1), true,
                     {{"CREDPRESUMIDO", 1}, {"CREDPRESUMIDOTTD", "0"}, {"REGIMEAPURACAO", 2}});
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 7, 1), true,
                     {{"CREDPRESUMIDO", 0}, {"CREDPRESUMIDOTTD", "1"}, {"REGIMEAPURACAO", 2}});

    TnUtilICMSSC& leitor = posicionado(1, QDate(2024, 6, 30));
    EXPECT_TRUE(leitor.GetCreditoPresumido());
    EXPECT_FALSE(leitor.GetCreditoPresumidoTTD());
    leitor.SetDataOpcao(QDate(2024, 7, 1));
    EXPECT_FALSE(leitor.GetCreditoPresumido());
    EXPECT_TRUE(leitor.GetCreditoPresumidoTTD());
    EXPECT_EQ(leitor.GetRegimeApuracao(), 2);
    // Another establishment without an option enables neither.
    TnUtilICMSSC& outro = posicionado(2, QDate(2024, 7, 1));
    EXPECT_FALSE(outro.GetCreditoPresumido());
    EXPECT_FALSE(outro.GetCreditoPresumidoTTD());
}

TEST_F(ControleICMSSCTest, ClosedOptionAnswersNothing) {
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 1, 1), true,
                     {{"CREDPRESUMIDOTTD", "1"}, {"PERIODOAPUICMSSC", 1}, {"APURARDRCST", "2"}});
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 2, 1), false, {{"CREDPRESUMIDOTTD", "1"}});

    TnUtilICMSSC& leitor = posicionado(1, QDate(2024, 1, 31));
    EXPECT_EQ(leitor.GetPeriodoApuracao(), 1);
    EXPECT_EQ(leitor.GetApurarDRCST(), u"2"_s);
    leitor.SetDataOpcao(QDate(2024, 2, 1));
    EXPECT_FALSE(leitor.EhOptanteICMSSC());
    EXPECT_FALSE(leitor.GetCreditoPresumidoTTD());
    EXPECT_EQ(leitor.GetPeriodoApuracao(), 0);
}

TEST_F(ControleICMSSCTest, ReferenceDatesOfTheStatements) {
    TnUtilICMSSC& leitor = posicionado(1, QDate(2013, 7, 31));
    EXPECT_FALSE(leitor.EhReferenciaAgosto2013());
    leitor.SetDataOpcao(QDate(2013, 8, 1));
    EXPECT_TRUE(leitor.EhReferenciaAgosto2013());
    EXPECT_FALSE(leitor.EhReferenciaJaneiro2014());
    leitor.SetDataOpcao(QDate(2014, 1, 1));
    EXPECT_TRUE(leitor.EhReferenciaJaneiro2014());
}

}  // namespace
