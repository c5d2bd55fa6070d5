#include "framework/fiscal/OpcaoVigente.h"

#include "framework/core/Errors.h"
#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

using vorb::fiscal::LerOpcaoVigente;
using vorb::fiscal::TabelaOpcao;

class OpcaoVigenteTest : public OpcaoTeste {};

const TabelaOpcao opcaoSC = vorb::fiscal::TabelaOpcaoICMS(u"SC"_s);
const TabelaOpcao lucroPresumido{u"OPCAOLUCROPRESUMIDO"_s, u"APURALUCROPRESUMIDO"_s, u"DATALUCROPRESUMIDO"_s,
                                 false};

// The regime of the SC row in force for establishment `estab` of company 1 on `data`; -1: none.
int regimeSC(int estab, const QDate& data) {
    const auto linha = LerOpcaoVigente(opcaoSC, {1, estab, data}, {u"REGIMEAPURACAO"_s});
    return linha ? linha->inteiro(u"REGIMEAPURACAO"_s) : -1;
}

TEST_F(OpcaoVigenteTest, NewestRowOnOrBeforeTheDateAppliesOnlyWithItsFlagOn) {
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 1, 1), true, {{"REGIMEAPURACAO", 2}});
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 3, 1), false);
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 5, 1), true, {{"REGIMEAPURACAO", 10}});
    inserirOpcaoICMS(u"SC"_s, 1, 2, QDate(2024, 2, 1), true, {{"REGIMEAPURACAO", 7}});

    const struct {
        int estab;
        QDate data;
        int regime;
    } casos[] = {
        {1, QDate(2023, 12, 31), -1},  // before the first row
        {1, QDate(2024, 1, 1), 2},     // dated on the day itself: counts
        {1, QDate(2024, 2, 29), 2},
        {1, QDate(2024, 3, 1), -1},  // a newer row with the flag off hides the older one
        {1, QDate(2024, 4, 30), -1},
        {1, QDate(2024, 5, 1), 10},  // reopened
        {1, QDate(2030, 1, 1), 10},
        {2, QDate(2024, 1, 31), -1},  // each establishment has its own rows
        {2, QDate(2024, 3, 1), 7},
        {3, QDate(2024, 3, 1), -1},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(regimeSC(caso.estab, caso.data), caso.regime)
            << "estab " << caso.estab << " em " << caso.data.toString(Qt::ISODate).toStdString();
}

TEST_F(OpcaoVigenteTest, CompanyLevelOptionIgnoresTheEstablishment) {
    inserir(u"OPCAOLUCROPRESUMIDO"_s, {{"CODIGOEMPRESA", 1},
                                       {"DATALUCROPRESUMIDO", QDate(2024, 1, 1)},
                                       {"APURALUCROPRESUMIDO", "1"},
                                       {"TIPOEMPRESA", 2}});

    const auto linha = LerOpcaoVigente(lucroPresumido, {1, 99, QDate(2024, 6, 1)}, {u"TIPOEMPRESA"_s});
    ASSERT_TRUE(linha.has_value());
    EXPECT_EQ(linha->texto(u"TIPOEMPRESA"_s), u"2"_s);
    EXPECT_FALSE(vorb::fiscal::ExisteOpcaoVigente(lucroPresumido, {2, 1, QDate(2024, 6, 1)}));
    EXPECT_FALSE(vorb::fiscal::ExisteOpcaoVigente(lucroPresumido, {1, 1, QDate(2023, 12, 31)}));
}

TEST_F(OpcaoVigenteTest, NoCompanyOrNoDateReadsNothing) {
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 1, 1), true);
    EXPECT_FALSE(vorb::fiscal::ExisteOpcaoVigente(opcaoSC, {0, 1, QDate(2024, 6, 1)}));
    EXPECT_FALSE(vorb::fiscal::ExisteOpcaoVigente(opcaoSC, {1, 1, QDate()}));
}

TEST_F(OpcaoVigenteTest, NamesThatAreNotPlainIdentifiersAreRefused) {
    TabelaOpcao invalida = opcaoSC;
    invalida.tabela = u"OPCAOICMSSC where 1=1 --"_s;
    EXPECT_THROW(vorb::fiscal::ExisteOpcaoVigente(invalida, {1, 1, QDate(2024, 1, 1)}), EnError);
    EXPECT_THROW(LerOpcaoVigente(opcaoSC, {1, 1, QDate(2024, 1, 1)}, {u"REGIMEAPURACAO, 1"_s}), EnError);
}

TEST_F(OpcaoVigenteTest, AskingForAColumnThatWasNotReadIsAMistake) {
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 1, 1), true, {{"PORTEEMPRESA", 3}});
    const auto linha = LerOpcaoVigente(opcaoSC, {1, 1, QDate(2024, 1, 1)}, {u"porteempresa"_s});
    ASSERT_TRUE(linha.has_value());
    EXPECT_EQ(linha->inteiro(u"PORTEEMPRESA"_s), 3);
    EXPECT_THROW(linha->valor(u"REGIMEAPURACAO"_s), EnError);
}

TEST(TabelaOpcaoICMSTest, BuildsTheNamesOfTheStateTable) {
    const TabelaOpcao outros = vorb::fiscal::TabelaOpcaoICMS(u" outros "_s);
    EXPECT_EQ(outros.tabela, u"OPCAOICMSOUTROS"_s);
    EXPECT_EQ(outros.colunaFlag, u"APURAICMSOUTROS"_s);
    EXPECT_EQ(outros.colunaData, u"DATAICMSOUTROS"_s);
    EXPECT_TRUE(outros.porEstabelecimento);
}

}  // namespace
