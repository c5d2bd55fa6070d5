#include "framework/fiscal/ControleSSIMPLESFederal.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleSSIMPLESFederalTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleSSIMPLESFederalDestroy();
        OpcaoTeste::TearDown();
    }
    static void opcao(const QDate& data, const char* apura, int regime) {
        inserir(u"OPCAOSSIMPLESFEDERAL"_s, {{"CODIGOEMPRESA", 1},
                                            {"DATASSIMPLESFEDERAL", data},
                                            {"APURASSIMPLESFEDERAL", apura},
                                            {"CODIGOIMPOSTO", 6106},
                                            {"VARIACAOIMPOSTO", 1},
                                            {"REGIMEAPURACAO", regime}});
    }
};

TEST_F(ControleSSIMPLESFederalTest, OptionDateInForceAtADate) {
    opcao(QDate(2024, 1, 1), "1", 2);
    opcao(QDate(2024, 7, 1), "0", 1);
    TnUtilSSimplesFederal& leitor = ControleSSIMPLESFederal();
    leitor.SetCodigoEmpresa(1);

    bool encontrou = true;
    EXPECT_EQ(leitor.ProcurarDataOpcao(QDate(2023, 12, 31), &encontrou), QDate());
    EXPECT_FALSE(encontrou);
    int codigo = 0;
    int variacao = 0;
    EXPECT_EQ(leitor.ProcurarDataOpcao(QDate(2024, 6, 30), codigo, variacao, encontrou), QDate(2024, 1, 1));
    EXPECT_TRUE(encontrou);
    EXPECT_EQ(codigo, 6106);
    EXPECT_EQ(variacao, 1);
    EXPECT_EQ(leitor.ProcurarDataOpcao(QDate(2024, 7, 1), &encontrou), QDate());
    EXPECT_FALSE(encontrou);
}

TEST_F(ControleSSIMPLESFederalTest, RegimeOfTheOptionAtTheEndOfThePeriod) {
    opcao(QDate(2024, 3, 1), "1", 2);
    TnUtilSSimplesFederal& leitor = ControleSSIMPLESFederal();
    leitor.SetCodigoEmpresa(1);
    leitor.SetDataInicial(QDate(2024, 2, 1));
    leitor.SetDataFinal(QDate(2024, 2, 29));
    EXPECT_EQ(leitor.PegarUltimoRegimeApuracao(), 1);  // no option yet: accrual
    leitor.SetDataInicial(QDate(2024, 3, 1));
    leitor.SetDataFinal(QDate(2024, 3, 31));
    EXPECT_EQ(leitor.PegarUltimoRegimeApuracao(), 2);
    EXPECT_TRUE(leitor.EhOptanteSSimplesFederal());
}

}  // namespace
