#include "framework/fiscal/VorbAquisicaoProducaoRuralAliquotas.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    int opcao;
    int indicador;
    QDate data;
    double contribuicao;
    double rat;
    double senar;
    double funrural;
};

TEST(AquisicaoProducaoRuralAliquotas, RatesByOptionIndicatorAndDate) {
    const QDate fim2017(2017, 12, 31), inicio2018(2018, 1, 1), fim2018(2018, 12, 31), inicio2019(2019, 1, 1);
    const Caso casos[] = {
        // natural persons on commercialisation: 2.0 until 2017, 1.2 from 2018
        {1, 1, fim2017, 2.0, 0.1, 0.2, 2.3},
        {1, 1, inicio2018, 1.2, 0.1, 0.2, 1.5},
        {1, 2, fim2018, 1.2, 0.1, 0.2, 1.5},
        // legal entities: 2.5 until 2018, 1.7 from 2019
        {1, 3, fim2018, 2.5, 0.1, 0.25, 2.85},
        {1, 3, inicio2019, 1.7, 0.1, 0.25, 2.05},
        // payroll option: SENAR only
        {2, 1, inicio2019, 0, 0, 0.2, 0.2},
        {2, 3, inicio2019, 0, 0, 0.25, 0.25},
        // exempt production: nothing
        {1, 4, inicio2019, 0, 0, 0, 0},
        {1, 5, fim2017, 0, 0, 0, 0},
        {1, 6, inicio2019, 0, 0, 0, 0},
        {2, 6, inicio2019, 0, 0, 0, 0},
        // export: SENAR only
        {1, 7, inicio2019, 0, 0, 0.2, 0.2},
        // unknown option or indicator
        {3, 1, inicio2019, 0, 0, 0, 0},
        {0, 1, inicio2019, 0, 0, 0, 0},
        {1, 0, inicio2019, 0, 0, 0, 0},
        {1, 8, inicio2019, 0, 0, 0, 0},
        // a missing date takes the oldest rates
        {1, 1, QDate(), 2.0, 0.1, 0.2, 2.3},
    };
    TVorbAquisicaoProducaoRuralAliquotas aliquotas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "opção " << c.opcao << ", indicador " << c.indicador << ", "
                                        << c.data.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(aliquotas.GetAliquotaContribuicaoPrevidenciaria(c.opcao, c.indicador, c.data, 5),
                         c.contribuicao);
        EXPECT_DOUBLE_EQ(aliquotas.GetAliquotaRAT(c.opcao, c.indicador, c.data, 5), c.rat);
        EXPECT_DOUBLE_EQ(aliquotas.GetAliquotaSENAR(c.opcao, c.indicador, c.data), c.senar);
        // exactly the decimal sum, so base x rate reads as the user expects
        EXPECT_EQ(aliquotas.GetAliquotaFunrural(c.opcao, c.indicador, c.data, 5), c.funrural);
    }
}

}  // namespace
