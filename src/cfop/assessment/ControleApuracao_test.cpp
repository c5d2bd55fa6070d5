#include "framework/fiscal/ControleApuracao.h"

#include <gtest/gtest.h>

#include "cfop/assessment/ApuracaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class PeriodosApurados : public ApuracaoTeste {
  protected:
    void SetUp() override {
        ApuracaoTeste::SetUp();
        // IPI (10) of establishment 1 assessed for February and March 2024; ISSQN (2) of
        // establishment 2 for January.
        periodo(1, 10, QDate(2024, 2, 1), QDate(2024, 2, 29));
        periodo(1, 10, QDate(2024, 3, 1), QDate(2024, 3, 31));
        periodo(2, 2, QDate(2024, 1, 1), QDate(2024, 1, 31));
    }
    static void periodo(int estab, int imposto, const QDate& inicio, const QDate& fim) {
        nDMConexao().ExecuteCommand(
            u"insert into PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
            "DATAFINAL, CODIGOUSUARIO, DATAHORAUSUARIO) values (1, :pEstab, :pImposto, :pInicio, "
            ":pFim, 1, CURRENT_TIMESTAMP)"_s,
            {estab, imposto, inicio, fim});
    }
};

TEST_F(PeriodosApurados, AnAssessmentIsFoundInItsPeriodOrFromADateOn) {
    struct Caso {
        int estab;
        int imposto;
        QDate data;
        bool noPeriodo;
        bool esperado;
    };
    const Caso casos[] = {
        {1, 10, QDate(2024, 3, 15), true, true},   // inside March
        {1, 10, QDate(2024, 4, 1), true, false},   // April is not assessed
        {1, 10, QDate(2024, 1, 15), true, false},  // nor January
        {1, 10, QDate(2024, 1, 15), false, true},  // but February on is
        {1, 10, QDate(2024, 3, 31), false, true},  // the last day counts
        {1, 10, QDate(2024, 4, 1), false, false},  // nothing after March
        {1, 2, QDate(2024, 1, 15), true, false},   // ISSQN is another establishment's
        {2, 2, QDate(2024, 1, 15), true, true},   {1, 10, QDate(), false, false},  // no date, no assessment
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(ControleApuracao().ProcurarApuracao(1, caso.estab, caso.imposto, caso.data, caso.noPeriodo),
                  caso.esperado)
            << caso.estab << " " << caso.imposto << " " << caso.data.toString(Qt::ISODate).toStdString()
            << " " << caso.noPeriodo;
    EXPECT_TRUE(ControleApuracao().TemAlgumaApuracao(1, 1, 10));
    EXPECT_FALSE(ControleApuracao().TemAlgumaApuracao(1, 1, 2));
}

TEST_F(PeriodosApurados, AnAssessedPeriodCoversADateOrMeetsARange) {
    using Vorbsfuncoes_u::ExisteApuracaoPeriodo;
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 1, 10, QDate(2024, 2, 1)));
    EXPECT_FALSE(ExisteApuracaoPeriodo(1, 1, 10, QDate(2024, 1, 31)));
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 1, 10, QDate(2024, 1, 1), QDate(2024, 2, 1)));
    EXPECT_FALSE(ExisteApuracaoPeriodo(1, 1, 10, QDate(2024, 4, 1), QDate(2024, 12, 31)));
    EXPECT_FALSE(ExisteApuracaoPeriodo(2, 1, 10, QDate(2024, 2, 10)));  // another company
}

}  // namespace
