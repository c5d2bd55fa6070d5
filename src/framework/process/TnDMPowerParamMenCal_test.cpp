#include "framework/process/TnDMPowerParamMenCal.h"

#include <gtest/gtest.h>

namespace {

TEST(TnDMPowerParamMenCal, TheMemoryKeepsTheEntriesInOrderUnlessSwitchedOff) {
    TnDMPowerParamMenCal processo;
    processo.RegMCSomar(3010, QStringLiteral("Receita"), QStringLiteral("Vendas"), 1500,
                        QStringLiteral("VALORCONTABIL"));
    processo.RegMCSomar(3010, QStringLiteral("Receita"), 2, 5102, QStringLiteral("VALORCONTABIL*1"), 200,
                        QStringLiteral("Saída"));
    processo.RegMCSubtrair(3010, QStringLiteral("Receita"), QStringLiteral("Devoluções"), 50.5);
    processo.RegMCIgual(3090, QStringLiteral("Imposto"), QStringLiteral("Total"), 1649.5);
    EXPECT_EQ(processo.TextoMemCalculo(),
              QStringLiteral("3010 Receita: + 1.500,00 Vendas [VALORCONTABIL]\n"
                             "3010 Receita: + 200,00 Estab 2 CFOP 5102 VALORCONTABIL*1 (Saída)\n"
                             "3010 Receita: - 50,50 Devoluções\n"
                             "3090 Imposto: = 1.649,50 Total"));
    processo.LimparMemCalculo();
    processo.SetUsaMemCalculo(false);
    processo.RegMCSomar(3010, QStringLiteral("Receita"), QStringLiteral("Vendas"), 1);
    EXPECT_TRUE(processo.MemoriaCalculo().empty());
}

}  // namespace
