#include "framework/data/VariaveisExternas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VariaveisExternas, OneVariableWhateverTheCaseOfItsName) {
    TnVariaveisExternas variaveis;
    variaveis.Definir("gDATALCTOFIS_MAIORIGUAL", "01/02/2024");
    EXPECT_EQ(variaveis.Valor("gDataLctoFis_MAIORIGUAL"), u"01/02/2024"_s);
    EXPECT_TRUE(variaveis.Existe(" gdatalctofis_maiorigual "));

    variaveis.Definir("gDataLctoFis_MAIORIGUAL", "01/03/2024");
    EXPECT_EQ(variaveis.Nomes(), QStringList{"gDATALCTOFIS_MAIORIGUAL"});  // first spelling kept
    EXPECT_EQ(variaveis.Valor("GDATALCTOFIS_MAIORIGUAL"), u"01/03/2024"_s);

    EXPECT_TRUE(variaveis.Remover("GDataLctoFis_maiorigual"));
    EXPECT_FALSE(variaveis.Existe("gDATALCTOFIS_MAIORIGUAL"));
    EXPECT_EQ(variaveis.Valor("gDATALCTOFIS_MAIORIGUAL"), QString());
}

TEST(VariaveisExternas, NumbersReadAsCallersReadThem) {
    TnVariaveisExternas variaveis;
    struct Caso {
        const char* valor;  // null: the variable does not exist
        int padrao;
        int esperado;
    };
    const Caso casos[] = {
        {"12", 0, 12}, {" 7 ", 0, 7}, {"0", 1, 0}, {"-3", 0, -3},   {"abc", 0, 0},
        {"abc", 1, 1}, {"1,5", 0, 0}, {"", 1, 1},  {nullptr, 0, 0}, {nullptr, 1, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor ? caso.valor : "(absent)");
        variaveis.Limpar();
        if (caso.valor) variaveis.Definir("gCodigoEstabAtiva", QString::fromUtf8(caso.valor));
        EXPECT_EQ(variaveis.Inteiro("gCODIGOESTABATIVA", caso.padrao), caso.esperado);
    }
}

TEST(VariaveisExternas, DatesReadAsDatesOrNull) {
    TnVariaveisExternas variaveis;
    variaveis.Definir("gFiltroLctoCtbDataInicial", "31/01/2024");
    variaveis.Definir("gFiltroLctoCtb", "ZZ");
    EXPECT_EQ(variaveis.Data("gFILTROLCTOCTBDATAINICIAL"), QDate(2024, 1, 31));
    EXPECT_TRUE(variaveis.Data("gFiltroLctoCtb").isNull());
    EXPECT_TRUE(variaveis.Data("gNada").isNull());
}

TEST(VariaveisExternas, TheProgramsVariablesAreReadByName) {
    TnDMDBXDataModel::SetExternalVar("gCodigoEmpresaAtiva", "5");
    EXPECT_EQ(Nutilutil::PegarValorExternalVar("GCODIGOEMPRESAATIVA"), u"5"_s);
    EXPECT_EQ(TnDMDBXDataModel::ExternalVar("gcodigoempresaativa"), u"5"_s);
    VariaveisExternas().Remover("gCodigoEmpresaAtiva");
    EXPECT_EQ(Nutilutil::PegarValorExternalVar("gCodigoEmpresaAtiva"), QString());
}

}  // namespace
