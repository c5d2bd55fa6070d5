#include "framework/data/DescricaoModulo.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/core/Errors.h"
#include "framework/data/Dicionario.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace {

using Nutildicionario::TnDicionario;

std::string texto(const QStringList& linhas) {
    return linhas.join(u'\n').toStdString();
}

void dicionarioDeTeste(TnDicionario& d) {
    d.entrada("CODIGOEMPRESA")
        .SetDisplayLabel("Empresa")
        .SetRequired(true)
        .SetLinkLookupDataSetNome("HaskDCEmpresa");
    d.entrada("CODIGOPESSOA")
        .SetDisplayLabel("Pessoa")
        .SetHint("Informe a pessoa")
        .SetLinkLookupDataSetNome("HaskDCPessoa")
        .SetLinkLookupCadastro("HaskDMPessoa")
        .SetTipoControle(TnTipoControle::ntcLinkEdit);
    d.entrada("DICSIMNAO").SetNomesValores({"Sim=1", "Não=0"});
}

// A small document module in the shape of the books.
void documento(DescricaoModulo& d) {
    d.Tabela("LCTOTESTE")
        .OrderBy("ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVE")
        .Caption("Documentos")
        .CadCons("VorbDCDocumento")
        .PodeAlterarChave(false)
        .ChavePrimaria("CODIGOEMPRESA;CHAVE")
        .VerificaSelecao("CodigoEmpresa;DataLcto_MAIORIGUAL;DataLcto_MENORIGUAL");
    d.inteiroPequeno("CODIGOEMPRESA").Dicionario("CODIGOEMPRESA").LinkKeyFields("CODIGOEMPRESA");
    d.inteiroGrande("CHAVE").Required(true).AutoIncrementar(true).NomeSequence("DYN_GENCHAVE(CODIGOEMPRESA)");
    d.inteiro("CODIGOPESSOA")
        .Dicionario("CODIGOPESSOA")
        .DisplayLabel("Fornecedor")
        .TipoControle(TnTipoControle::ntcLink)
        .DicListaProperty({"LinkLookupCadastro"})
        .OnChange("nClientDataSetCODIGOPESSOAChange");
    d.data("DATALCTO").Required(true).DefOnExit("nClientDataSetDATALCTODefIntExit");
    d.decimal("VALOR", 18, 2).DisplayFormat("#,##0.00").ExpressaoValue("0").PermiteAlterarValorCloud(true);
    d.caractere("CANCELADA", 1).Dicionario("DICSIMNAO").Visible(false).DefaultExpression("'0'");
    d.texto("NOMEPESSOA", 60).Calculado();
}

TEST(DescricaoModulo, TheFormsOwnSettingsWinOverTheDictionaryAndTheRestComesFromIt) {
    TnDicionario dicionario;
    dicionarioDeTeste(dicionario);
    DescricaoModulo d("TVorbDMDocumento");
    documento(d);

    TnDefinicao pessoa = d.procurarCampo("codigopessoa")->definicao();
    ASSERT_TRUE(dicionario.AplicarDicionario(pessoa));
    EXPECT_EQ(pessoa.DisplayLabel(), u"Fornecedor"_s);
    EXPECT_EQ(pessoa.TipoControle(), TnTipoControle::ntcLink);
    EXPECT_TRUE(pessoa.LinkLookupCadastro().isEmpty());  // kept apart without a value
    EXPECT_EQ(pessoa.Hint(), u"Informe a pessoa"_s);
    EXPECT_EQ(pessoa.LinkLookupDataSetNome(), u"HaskDCPessoa"_s);
    EXPECT_EQ(pessoa.Evento("OnChange"), u"nClientDataSetCODIGOPESSOAChange"_s);

    // Required is not declared for the company here, so the entry gives it.
    TnDefinicao empresa = d.procurarCampo("CODIGOEMPRESA")->definicao();
    dicionario.AplicarDicionario(empresa);
    EXPECT_TRUE(empresa.Required());

    const TnDefinicao& valor = d.procurarCampo("VALOR")->definicao();
    EXPECT_EQ(valor.DicListaProperty(),
              (QStringList{"DisplayFormat", "ExpressaoValue", "PermiteAlterarValorCloud"}));
    EXPECT_TRUE(valor.Expressoes().PermiteAlterarValorCloud());
}

TEST(DescricaoModulo, SelectsTheStoredFieldsInOrderWithTheConditionBeforeTheOrder) {
    DescricaoModulo d("TVorbDMDocumento");
    documento(d);
    EXPECT_EQ(d.SqlSelect(),
              u"select T_T.CODIGOEMPRESA, T_T.CHAVE, T_T.CODIGOPESSOA, T_T.DATALCTO, T_T.VALOR, "
              "T_T.CANCELADA from LCTOTESTE T_T ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVE"_s);
    EXPECT_TRUE(
        d.SqlSelect("T_T.CODIGOEMPRESA = 1")
            .endsWith(
                u"from LCTOTESTE T_T where T_T.CODIGOEMPRESA = 1 ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVE"_s));

    DescricaoModulo propria("TVorbDCPropria");
    propria.SQL("select 1 as X from RDB$DATABASE");
    EXPECT_EQ(propria.SqlSelect(), u"select 1 as X from RDB$DATABASE"_s);
    EXPECT_THROW(propria.SqlSelect("X = 1"), EnError);
    EXPECT_THROW(DescricaoModulo("TVorbDMNada").SqlSelect(), EnError);
}

TEST(DescricaoModulo, AWellDeclaredModuleHasNoProblems) {
    TnDicionario dicionario;
    dicionarioDeTeste(dicionario);
    DescricaoModulo d("TVorbDMDocumento");
    documento(d);
    EXPECT_TRUE(d.validar(dicionario).isEmpty()) << texto(d.validar(dicionario));
}

struct Defeito {
    const char* nome;
    std::function<void(DescricaoModulo&)> declarar;
    const char* problema;  // a fragment of the expected message
};

class DescricaoComDefeito : public ::testing::TestWithParam<Defeito> {};

TEST_P(DescricaoComDefeito, IsReportedNamingTheFault) {
    TnDicionario dicionario;
    dicionarioDeTeste(dicionario);
    DescricaoModulo d("TVorbDMDocumento");
    documento(d);
    GetParam().declarar(d);
    const QStringList problemas = d.validar(dicionario);
    ASSERT_FALSE(problemas.isEmpty());
    EXPECT_TRUE(problemas.join('\n').contains(QString::fromUtf8(GetParam().problema))) << texto(problemas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescricaoComDefeito,
    ::testing::Values(
        Defeito{"FieldTwice", [](DescricaoModulo& d) { d.inteiro("chave"); },
                "o campo chave foi declarado mais de"},
        Defeito{"UnknownFieldChanged", [](DescricaoModulo& d) { d.campo("NADA").Visible(false); },
                "campo(\"NADA\"): o campo não foi declarado"},
        Defeito{"TextWithoutSize", [](DescricaoModulo& d) { d.texto("OBS", 0); },
                "campo OBS: informe o tamanho"},
        Defeito{"DecimalScaleOverPrecision", [](DescricaoModulo& d) { d.decimal("ALIQ", 4, 6); },
                "precisão 4 e escala 6 inválidas"},
        Defeito{"SelectionKeyWithoutField",
                [](DescricaoModulo& d) { d.VerificaSelecao("CodigoEmpresa;CodigoEstab"); },
                "a chave de seleção CodigoEstab restringe a coluna CODIGOESTAB"},
        Defeito{"KeyFieldMissing", [](DescricaoModulo& d) { d.ChavePrimaria("CODIGOEMPRESA;SEQ"); },
                "ChavePrimaria cita o campo SEQ"},
        Defeito{"UnknownDictionaryEntry",
                [](DescricaoModulo& d) { d.campo("VALOR").Dicionario("DICVALORX"); },
                "a entrada DICVALORX não existe no dicionário"},
        Defeito{"LinkToMissingField",
                [](DescricaoModulo& d) {
                    d.inteiroPequeno("CODIGOESTAB")
                        .Dicionario("CODIGOEMPRESA")
                        .LinkKeyFields("CODIGOEMPRESA;CODIGOFILIAL");
                },
                "cita o campo CODIGOFILIAL"},
        Defeito{"LinkKeyCountsDiffer",
                [](DescricaoModulo& d) {
                    d.campo("CODIGOPESSOA").LinkLookupKeyFields("CODIGOEMPRESA;CODIGOPESSOA");
                },
                "devem ter o mesmo número de campos"},
        Defeito{"PropertyNameMistyped",
                [](DescricaoModulo& d) { d.campo("CHAVE").DicListaProperty({"LinkLookupDataSet"}); },
                "DicListaProperty cita \"LinkLookupDataSet\""},
        Defeito{"UnknownEvent", [](DescricaoModulo& d) { d.campo("CHAVE").Evento("OnClick", "h"); },
                "o evento \"OnClick\" não existe"},
        Defeito{"DetailFieldCounts",
                [](DescricaoModulo& d) {
                    d.Detalhe("TVorbDMDocumentoItem", "CODIGOEMPRESA;CHAVE", "CODIGOEMPRESA");
                },
                "o mesmo número de campos do mestre e do detalhe"},
        Defeito{"TableAndOwnSql", [](DescricaoModulo& d) { d.SQL("select 1 from LCTOTESTE"); },
                "declare Tabela ou SQL, não os dois"},
        Defeito{"FooterSumOfAMissingField",
                [](DescricaoModulo& d) {
                    TnGridSettings grade;
                    grade.GridSummaries.SumFields = "CHAVE;VALORTOTAL";
                    d.GridSettings(grade);
                },
                "GridSummaries.SumFields cita o campo VALORTOTAL"}),
    [](const ::testing::TestParamInfo<Defeito>& info) { return std::string(info.param.nome); });

TEST(CatalogoDescricoes, FindsByClassOrDataSetNameIgnoringCaseAndReportsRepeatedClasses) {
    CatalogoDescricoes catalogo;
    catalogo.descrever("TVorbDMDocumento").Caption("Documentos");
    catalogo.descrever("TVorbDCDocumento").TipoForm(TnTipoForm::ntfConGrid);
    catalogo.descrever("tvorbdmdocumento").Caption("Outra");

    ASSERT_NE(catalogo.procurar("VorbDCDocumento"), nullptr);
    EXPECT_EQ(catalogo.procurar("vorbdcdocumento")->TipoForm(), TnTipoForm::ntfConGrid);
    EXPECT_EQ(catalogo.procurar("TVORBDMDOCUMENTO")->Caption(), u"Documentos"_s);
    EXPECT_EQ(catalogo.procurar("VorbDMNada"), nullptr);
    EXPECT_EQ(catalogo.classes(), (QStringList{"TVorbDMDocumento", "TVorbDCDocumento"}));
    const QStringList problemas = catalogo.validar(TnDicionario());
    ASSERT_EQ(problemas.size(), 1) << texto(problemas);
    EXPECT_TRUE(problemas[0].contains("descrita mais de uma vez")) << texto(problemas);
}

// A register opens in its default order: without an index that starts with those columns the
// engine sorts the whole table on every open.
TEST(CatalogoDescricoes, DefaultOrderWithoutAnIndexIsReported) {
    EsquemaBanco esquema;
    esquema.tabela("DOC")
        .inteiro("EMPRESA")
        .inteiro("NUMERO")
        .texto("NOME", 20)
        .chavePrimaria({"EMPRESA", "NUMERO"})
        .indice("IXDOCNOME", {"NOME", "NUMERO"});
    CatalogoDescricoes catalogo;
    const std::pair<const char*, const char*> casos[] = {{"TPelaChave", "ORDER BY T_T.EMPRESA, T_T.NUMERO"},
                                                         {"TInicioDaChave", "order by T_T.EMPRESA desc"},
                                                         {"TPeloIndice", "ORDER BY NOME"},
                                                         {"TExpressao", "ORDER BY upper(T_T.NOME)"},
                                                         {"TSemIndice", "ORDER BY T_T.EMPRESA, T_T.NOME"},
                                                         {"TForaDeOrdem", "ORDER BY T_T.NUMERO, T_T.NOME"}};
    for (const auto& [classe, ordem] : casos) catalogo.descrever(classe).Tabela("DOC").OrderBy(ordem);
    const QStringList avisos = catalogo.ordensSemIndice(esquema);
    ASSERT_EQ(avisos.size(), 2) << texto(avisos);
    EXPECT_TRUE(avisos[0].contains("TSemIndice") && avisos[0].contains("EMPRESA, NOME")) << texto(avisos);
    EXPECT_TRUE(avisos[1].contains("TForaDeOrdem")) << texto(avisos);
}

TEST(CatalogoDescricoes, RegisteredDescriptionsAreConsistent) {
    const QStringList problemas = DescricoesRegistradas().validar(Nutildicionario::Dicionario());
    EXPECT_TRUE(problemas.isEmpty()) << texto(problemas);
}

}  // namespace
