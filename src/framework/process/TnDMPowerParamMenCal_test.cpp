#include "framework/process/TnDMPowerParamMenCal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TnDMPowerParamMenCal, TheMemoryKeepsTheEntriesInOrderUnlessSwitchedOff) {
    TnDMPowerParamMenCal processo;
    processo.RegMCSomar(3010, u"Receita"_s, u"Vendas"_s, 1500, u"VALORCONTABIL"_s);
    processo.RegMCSomar(3010, u"Receita"_s, 2, 5102, u"VALORCONTABIL*1"_s, 200, u"Saída"_s);
    processo.RegMCSubtrair(3010, u"Receita"_s, u"Devoluções"_s, 50.5);
    processo.RegMCIgual(3090, u"Imposto"_s, u"Total"_s, 1649.5);
    EXPECT_EQ(processo.TextoMemCalculo(),
              u"3010 Receita: + 1.500,00 Vendas [VALORCONTABIL]\n"
              "3010 Receita: + 200,00 Estab 2 CFOP 5102 VALORCONTABIL*1 (Saída)\n"
              "3010 Receita: - 50,50 Devoluções\n"
              "3090 Imposto: = 1.649,50 Total"_s);
    processo.LimparMemCalculo();
    processo.SetUsaMemCalculo(false);
    processo.RegMCSomar(3010, u"Receita"_s, u"Vendas"_s, 1);
    EXPECT_TRUE(processo.MemoriaCalculo().empty());
}

}  // namespace
