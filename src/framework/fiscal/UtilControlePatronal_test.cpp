#include "framework/fiscal/UtilControlePatronal.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class UtilControlePatronalTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        UtilControlePatronalDestroy();
        OpcaoTeste::TearDown();
    }
    static void opcao(const QDate& data, const char* apura, const char* reinf) {
        inserir(u"OPCAOCONTPATRONAL"_s, {{"CODIGOEMPRESA", 1},
                                         {"DATACONTPATRONAL", data},
                                         {"APURACONTPATRONAL", apura},
                                         {"APURAEFDREINF", reinf},
                                         {"TIPOAPURACAO", 2},
                                         {"TRIBUTAROUTRASATIVIDADES", "0"},
                                         {"DEDUZIRDEVOLUCAORECEITA", "0"},
                                         {"ATIVIDADEPRINCIPAL", qint64(4500000001)},
                                         {"AGRUPANCMCAPITULO", "0"}});
    }
};

TEST_F(UtilControlePatronalTest, EfdReinfOfTheOptionInForce) {
    opcao(QDate(2024, 1, 1), "1", "0");
    opcao(QDate(2024, 5, 1), "1", "1");
    opcao(QDate(2024, 9, 1), "0", "1");
    TnUtilContPatronal& leitor = UtilControlePatronal();
    leitor.SetCodigoEmpresa(1);
    leitor.SetDataFinal(QDate(2024, 4, 30));
    EXPECT_FALSE(leitor.GetApuraEFDReinf());
    EXPECT_TRUE(leitor.EhOptanteContPatronal());
    leitor.SetDataFinal(QDate(2024, 5, 31));
    EXPECT_TRUE(leitor.GetApuraEFDReinf());
    EXPECT_EQ(leitor.GetAtividadePrincipal(), 4500000001LL);
    leitor.SetDataFinal(QDate(2024, 9, 30));
    EXPECT_FALSE(leitor.GetApuraEFDReinf());  // the option was closed
}

}  // namespace
