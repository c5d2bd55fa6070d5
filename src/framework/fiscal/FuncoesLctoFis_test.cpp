#include "framework/fiscal/FuncoesLctoFis.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FuncoesLctoFis, OriginKeyHasTheKeyInTenDigits) {
    EXPECT_EQ(TVorbFuncoes::PegarChaveOrigem(u"ME"_s, 123), u"ME0000000123"_s);
    EXPECT_EQ(TVorbFuncoes::PegarChaveOrigem(u"MS"_s, 9876543210), u"MS9876543210"_s);
}

TEST(FuncoesLctoFis, CfopIsShownWithItsPoints) {
    const std::pair<QVariant, const char*> casos[] = {
        {1102, "1.102"}, {u"1102001"_s, "1.102.001"}, {u"1.102"_s, "1.102"}, {5, "5"}, {QVariant(), ""},
    };
    for (const auto& [cfop, texto] : casos)
        EXPECT_EQ(Vorbsfuncoes_u::FormatarCFOP(cfop), QLatin1String(texto)) << cfop.toString().toStdString();
}

TEST(FuncoesLctoFis, DependentTablesAreThoseThatCarryTheDocument) {
    const QStringList entrada = Vorbsfuncoes_u::GetListaTabelasDependentesEntrada();
    EXPECT_TRUE(entrada.contains(u"LCTOFISENTCFOP"_s));
    EXPECT_TRUE(entrada.contains(u"LCTOFISENTPRODUTO"_s));
    EXPECT_FALSE(entrada.contains(u"LCTOFISENT"_s));
    EXPECT_FALSE(entrada.contains(u"LCTOFISSAICFOP"_s));
    const QStringList saida = Vorbsfuncoes_u::GetListaTabelasDependentesSaida();
    EXPECT_TRUE(saida.contains(u"LCTOFISSAICFOP"_s));
    EXPECT_FALSE(saida.contains(u"LCTOFISENTCFOP"_s));
}

}  // namespace

namespace {

TEST(FuncoesLctoFis, ModelAndSintegraTypeFollowEachOther) {
    // model -> type, and the model the type gives back
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"55", "55", "55"}, {"1", "1", "1"},    {"01", "1", "1"},   {"1B", "1", "1"},   {"1b", "1", "1"},
        {"8B", "8", "8"},   {"2D", "60", "2D"}, {"60", "60", "2D"}, {"57", "57", "57"}, {"99", "99", "99"},
        {"4", "4", "4"},    {"", "", ""},       {"XX", "", ""},     {"0", "", ""},
    };
    for (const auto& [modelo, tipo, volta] : casos) {
        const QString sintegra = TVorbFuncoes::PegarSintegraEquiModelo(QLatin1String(modelo));
        EXPECT_EQ(sintegra, QLatin1String(tipo)) << modelo;
        EXPECT_EQ(TVorbFuncoes::PegarModeloEquiSintegra(sintegra.toInt()), QLatin1String(volta)) << modelo;
    }
}

}  // namespace

#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "testing/RespostasDialogo.h"

namespace {

TEST(FuncoesLctoFis, NfeLayoutFourFromTheSecondOfAugust2018) {
    const std::pair<QDate, const char*> casos[] = {{QDate(2018, 8, 1), "3.10"},
                                                   {QDate(2018, 8, 2), "4.00"},
                                                   {QDate(2015, 1, 1), "3.10"},
                                                   {QDate(2025, 1, 1), "4.00"},
                                                   {QDate(), ""}};
    for (const auto& [data, versao] : casos)
        EXPECT_EQ(Vorbsfuncoes_u::GetVersaoNFE(data), QLatin1String(versao)) << data.toString().toStdString();
}

class PeriodoSelecionado : public testing::Test {
  protected:
    void SetUp() override { nDMSelecao().DesfazerSelecao(); }
    void TearDown() override {
        nDMSelecao().DesfazerSelecao();
        VariaveisExternas().Remover(u"gDataLctoFis_MAIORIGUAL"_s);
        VariaveisExternas().Remover(u"gDataLctoFis_MENORIGUAL"_s);
    }
    // Whether the date was accepted, and the warnings shown.
    static std::pair<bool, QStringList> verificar(const QDate& data) {
        RespostasDialogo respostas;
        respostas.responder(u"Ok"_s, u"fora do período selecionado"_s);
        const bool aceita = Vorbsfuncoes_u::VerificarPeriodoSelecionado(data);
        if (aceita) respostas.descartarPendentes();
        return {aceita, respostas.textosPerguntas()};
    }
};

TEST_F(PeriodoSelecionado, ADateOutsideTheSelectedPeriodIsWarnedOnce) {
    nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    for (const QDate& dentro : {QDate(2024, 3, 1), QDate(2024, 3, 31), QDate()}) {
        const auto [aceita, avisos] = verificar(dentro);
        EXPECT_TRUE(aceita) << dentro.toString().toStdString();
        EXPECT_TRUE(avisos.isEmpty());
    }
    for (const QDate& fora : {QDate(2024, 2, 29), QDate(2024, 4, 1)}) {
        const auto [aceita, avisos] = verificar(fora);
        EXPECT_FALSE(aceita);
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_EQ(avisos.first(),
                  u"A data %1 está fora do período selecionado, para selecionar "
                  "novo período pressione F8!\r\nO mesmo compreende de "
                  "01/03/2024 a 31/03/2024."_s.arg(fora.toString(u"dd/MM/yyyy"_s)));
    }
}

TEST_F(PeriodoSelecionado, WithoutASelectionNothingIsSaidAndVariablesServeWithoutParameters) {
    EXPECT_TRUE(verificar(QDate(1990, 1, 1)).first);
    // A process that only set the program's variables.
    VariaveisExternas().Definir(u"gDATALCTOFIS_MAIORIGUAL"_s, u"01/05/2024"_s);
    VariaveisExternas().Definir(u"gDATALCTOFIS_MENORIGUAL"_s, u"31/05/2024"_s);
    EXPECT_TRUE(verificar(QDate(2024, 5, 31)).first);
    const auto [aceita, avisos] = verificar(QDate(2024, 6, 1));
    EXPECT_FALSE(aceita);
    EXPECT_EQ(avisos.size(), 1);
}

}  // namespace
