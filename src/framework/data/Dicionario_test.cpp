#include "framework/data/Dicionario.h"

#include <gtest/gtest.h>

namespace {

using Nutildicionario::TnDicionario;

std::string texto(const QStringList& linhas) {
    return linhas.join(QLatin1Char('\n')).toStdString();
}

TEST(Dicionario, EntriesAreFoundIgnoringCaseAndAppliedByTheDefinitionsName) {
    TnDicionario dicionario;
    dicionario.entrada("DICVALOR").SetDisplayFormat("#,##0.00").SetDadoEscala(14).SetDadoPrecisao(2);

    TnDefinicao definicao;
    definicao.SetDicionario("dicValor").SetDadoEscala(5);
    definicao.DicListaProperty() << "DadoEscala";
    ASSERT_TRUE(dicionario.AplicarDicionario(definicao));
    EXPECT_EQ(definicao.DisplayFormat(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(definicao.DadoEscala(), 5);
    EXPECT_EQ(definicao.DadoPrecisao(), 2);
    EXPECT_EQ(definicao.Dicionario(), QStringLiteral("dicValor"));
}

TEST(Dicionario, AnUnknownEntryLeavesTheDefinitionAsItIs) {
    TnDicionario dicionario;
    dicionario.entrada("DICDATA").SetDisplayFormat("dd/mm/yyyy");
    TnDefinicao semEntrada;
    semEntrada.SetHint("h");
    EXPECT_FALSE(dicionario.AplicarDicionario(semEntrada));
    TnDefinicao desconhecida = semEntrada;
    desconhecida.SetDicionario("DICNADA");
    EXPECT_FALSE(dicionario.AplicarDicionario(desconhecida));
    EXPECT_TRUE(desconhecida.DisplayFormat().isEmpty());
    EXPECT_EQ(desconhecida.Hint(), QStringLiteral("h"));
}

TEST(Dicionario, AnEntryDeclaredTwiceIsReportedAndTheFirstStays) {
    TnDicionario dicionario;
    dicionario.entrada("DICSIMNAO").SetNomesValores({"Sim=1", "Não=0"});
    dicionario.entrada("dicsimnao").SetNomesValores({"S=S"}).SetMaxLength(3);
    dicionario.entrada("DICMUNIC").SetLinkKeyFields("A;B").SetLinkLookupKeyFields("A");

    EXPECT_EQ(dicionario.procurar("DICSIMNAO")->NomesValores(), (QStringList{"Sim=1", "Não=0"}));
    EXPECT_EQ(dicionario.nomes(), (QStringList{"DICSIMNAO", "DICMUNIC"}));
    const QStringList problemas = dicionario.validar();
    ASSERT_EQ(problemas.size(), 2) << texto(problemas);
    EXPECT_TRUE(problemas[0].contains("DICSIMNAO", Qt::CaseInsensitive)) << texto(problemas);
    EXPECT_TRUE(problemas[1].contains("DICMUNIC")) << texto(problemas);
}

TEST(DicionarioRegistrado, EntriesOfTheProgramAreConsistent) {
    const TnDicionario& dicionario = Nutildicionario::Dicionario();
    EXPECT_TRUE(dicionario.validar().isEmpty()) << texto(dicionario.validar());
    // Flags hold '1' for "Sim" and '0' for "Não" everywhere.
    const TnDefinicao* simNao = dicionario.procurar("DICSIMNAO");
    ASSERT_NE(simNao, nullptr);
    EXPECT_EQ(ValorDoNome(simNao->NomesValores(), "Sim"), QStringLiteral("1"));
    EXPECT_EQ(ValorDoNome(simNao->NomesValores(), "Não"), QStringLiteral("0"));
}

}  // namespace
