#include "framework/data/Dicionario.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Nutildicionario::TnDicionario;

std::string texto(const QStringList& linhas) {
    return linhas.join(u'\n').toStdString();
}

TEST(Dicionario, EntriesAreFoundIgnoringCaseAndAppliedByTheDefinitionsName) {
    TnDicionario dicionario;
    dicionario.entrada("DICVALOR").SetDisplayFormat("#,##0.00").SetDadoEscala(14).SetDadoPrecisao(2);

    TnDefinicao definicao;
    definicao.SetDicionario("dicValor").SetDadoEscala(5);
    definicao.DicListaProperty() << "DadoEscala";
    ASSERT_TRUE(dicionario.AplicarDicionario(definicao));
    EXPECT_EQ(definicao.DisplayFormat(), u"#,##0.00"_s);
    EXPECT_EQ(definicao.DadoEscala(), 5);
    EXPECT_EQ(definicao.DadoPrecisao(), 2);
    EXPECT_EQ(definicao.Dicionario(), u"dicValor"_s);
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
    EXPECT_EQ(desconhecida.Hint(), u"h"_s);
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
    EXPECT_EQ(ValorDoNome(simNao->NomesValores(), "Sim"), u"1"_s);
    EXPECT_EQ(ValorDoNome(simNao->NomesValores(), "Não"), u"0"_s);
}

}  // namespace
