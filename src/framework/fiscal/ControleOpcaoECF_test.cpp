#include "framework/fiscal/ControleOpcaoECF.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleOpcaoECFTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleOpcaoECFDestroy();
        OpcaoTeste::TearDown();
    }
    static void inserirECF(int estab, const QDate& data, bool apura, int forma) {
        inserir(u"OPCAOECF"_s, {{"CODIGOEMPRESA", 1},
                                {"CODIGOESTAB", estab},
                                {"DATAECF", data},
                                {"APURAECF", apura ? "1" : "0"},
                                {"FORMATRIBUTLUCRO", forma},
                                {"SITUACAOESPECIAL", 0}});
    }
    static int forma(int estab, const QDate& data) {
        TnUtilOpcaoECF& leitor = ControleOpcaoECF();
        leitor.SetCodigoEmpresa(1);
        leitor.SetCodigoEstab(estab);
        leitor.SetDataOpcao(data);
        return leitor.EhOptanteECF() ? leitor.GetFormaTribLucro() : -1;
    }
};

TEST_F(ControleOpcaoECFTest, TaxationFormOfTheOptionInForce) {
    inserirECF(1, QDate(2023, 1, 1), true, 5);
    inserirECF(1, QDate(2024, 1, 1), true, 1);
    inserirECF(1, QDate(2025, 1, 1), false, 1);

    EXPECT_EQ(forma(1, QDate(2022, 12, 31)), -1);
    EXPECT_EQ(forma(1, QDate(2023, 6, 1)), 5);
    EXPECT_EQ(forma(1, QDate(2024, 1, 1)), 1);
    EXPECT_EQ(forma(1, QDate(2025, 1, 1)), -1);
}

TEST_F(ControleOpcaoECFTest, EstablishmentWithoutRowsOfItsOwnAnswersWithTheCompanys) {
    inserirECF(1, QDate(2024, 1, 1), true, 1);
    EXPECT_EQ(forma(3, QDate(2024, 6, 1)), 1);
    EXPECT_EQ(forma(0, QDate(2024, 6, 1)), 1);
    // A partnership (SCP) establishment keeps its own rows, also when they close the option.
    inserirECF(2, QDate(2024, 1, 1), true, 9);
    inserirECF(2, QDate(2024, 5, 1), false, 9);
    EXPECT_EQ(forma(2, QDate(2024, 4, 30)), 9);
    EXPECT_EQ(forma(2, QDate(2024, 6, 1)), -1);
}

}  // namespace
