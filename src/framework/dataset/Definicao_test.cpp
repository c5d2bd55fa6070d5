#include "framework/dataset/Definicao.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

std::string texto(const QString& valor) {
    return valor.toStdString();
}

const QStringList kSimNao{"Sim=1", "Não=0"};
const QStringList kFrete{"Por conta de terceiros=0", "CIF=1", "Sem frete=9", "CIAP = 17  ", "3.10=3.10"};

TEST(NomesValores, LabelOfAValueComparesTheValueAsTrimmedText) {
    struct Caso {
        QStringList lista;
        QVariant valor;
        const char* nome;
    };
    const Caso casos[] = {
        {kSimNao, u"1"_s, "Sim"}, {kSimNao, 0, "Não"},
        {kSimNao, true, "Sim"},  // flags are stored as '1' / '0'
        {kFrete, 9, "Sem frete"}, {kFrete, u" 9 "_s, "Sem frete"},
        {kFrete, 17, "CIAP"},     {kFrete, u"3.10"_s, "3.10"},
        {kFrete, 7, ""},          {kSimNao, QVariant(), ""},
        {kSimNao, u""_s, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(texto(caso.valor.toString()));
        EXPECT_EQ(NomeDoValor(caso.lista, caso.valor), QString::fromUtf8(caso.nome));
    }
}

TEST(NomesValores, ValueOfALabelIgnoresCaseAndBlanks) {
    EXPECT_EQ(ValorDoNome(kSimNao, u"não"_s), u"0"_s);
    EXPECT_EQ(ValorDoNome(kFrete, u" cif "_s), u"1"_s);
    EXPECT_EQ(ValorDoNome(kSimNao, u"Talvez"_s), QString());
}

TEST(NomesValores, LinesSplitAtTheFirstEqualsSignAndLinesWithoutOneAreTheirOwnValue) {
    const std::vector<ItemNomeValor> itens = LerNomesValores({"a=b=c", "1", " Outros = 99 "});
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].nome, u"a"_s);
    EXPECT_EQ(itens[0].valor, u"b=c"_s);
    EXPECT_EQ(itens[1].nome, u"1"_s);
    EXPECT_EQ(itens[1].valor, u"1"_s);
    EXPECT_EQ(itens[2].nome, u"Outros"_s);
    EXPECT_EQ(itens[2].valor, u"99"_s);
    EXPECT_EQ(NomesDaLista(kSimNao), (QStringList{"Sim", "Não"}));
}

TEST(NomesValores, CaptionForMessagesFallsBackToTheValueText) {
    EXPECT_EQ(PegarNomeValor(1, kSimNao), u"Sim"_s);
    EXPECT_EQ(PegarNomeValor(5, kSimNao), u"5"_s);
    EXPECT_EQ(PegarNomeValor(5, {}), u"5"_s);
    EXPECT_EQ(PegarNomeValor(QVariant(), kSimNao), QString());
}

// An entry that sets a little of everything.
TnDefinicao entradaPessoa() {
    TnDefinicao entrada;
    entrada.SetDicionario("CODIGOPESSOA")
        .SetDisplayLabel("Pessoa")
        .SetHint("Informe a pessoa")
        .SetRequired(true)
        .SetVisible(true)
        .SetLinkLookupDataSetNome("HaskDCPessoa")
        .SetLinkLookupCadastro("HaskDMPessoa")
        .SetEvento("OnSetText", "CODIGOPESSOASetText");
    entrada.Expressoes().SetExpressaoEnabled("IGUAL(A, 1)").SetExpressaoValue("0").SetForcarValor(true);
    return entrada;
}

TEST(AplicarEntrada, CopiesWhatTheEntrySetsExceptTheModulesOwnSettings) {
    TnDefinicao definicao;
    definicao.SetDisplayLabel("Fornecedor").SetHint("Dica do módulo").SetMaxLength(9).SetVisible(false);
    definicao.SetEvento("OnSetText", "nClientDataSetCODIGOPESSOASetText");
    definicao.DicListaProperty() = {"displaylabel", "Visible", "OnSetText"};

    definicao.AplicarEntrada(entradaPessoa());

    EXPECT_EQ(definicao.DisplayLabel(), u"Fornecedor"_s);  // listed, case ignored
    EXPECT_FALSE(definicao.Visible());
    EXPECT_EQ(definicao.Evento("OnSetText"), u"nClientDataSetCODIGOPESSOASetText"_s);
    EXPECT_EQ(definicao.Hint(), u"Informe a pessoa"_s);  // set in code but not listed
    EXPECT_EQ(definicao.MaxLength(), 9);                 // the entry does not set it
    EXPECT_TRUE(definicao.Required());
    EXPECT_EQ(definicao.LinkLookupDataSetNome(), u"HaskDCPessoa"_s);
    EXPECT_EQ(definicao.Expressoes().ExpressaoEnabled(), u"IGUAL(A, 1)"_s);
    EXPECT_TRUE(definicao.Dicionario().isEmpty());  // the entry's name is not copied
}

TEST(AplicarEntrada, ExpressoesProtectsEveryExpressionAndSingleNamesOnlyThemselves) {
    TnDefinicao todas;
    todas.Expressoes().SetExpressaoValue("1");
    todas.DicListaProperty() = {"Expressoes"};
    todas.AplicarEntrada(entradaPessoa());
    EXPECT_EQ(todas.Expressoes().ExpressaoValue(), u"1"_s);
    EXPECT_TRUE(todas.Expressoes().ExpressaoEnabled().isEmpty());
    EXPECT_FALSE(todas.Expressoes().ForcarValor());

    TnDefinicao uma;
    uma.Expressoes().SetExpressaoValue("1");
    uma.DicListaProperty() = {"ExpressaoValue"};
    uma.AplicarEntrada(entradaPessoa());
    EXPECT_EQ(uma.Expressoes().ExpressaoValue(), u"1"_s);
    EXPECT_EQ(uma.Expressoes().ExpressaoEnabled(), u"IGUAL(A, 1)"_s);
    EXPECT_TRUE(uma.Expressoes().ForcarValor());
}

TEST(AplicarEntrada, AnEmptiedListLetsTheEntryReplaceEveryOwnSetting) {
    TnDefinicao definicao;
    definicao.SetDisplayLabel("Fornecedor").SetLinkLookupCadastro("");
    definicao.DicListaProperty() = {"DisplayLabel", "LinkLookupCadastro"};
    TnDefinicao local = definicao;
    local.AplicarEntrada(entradaPessoa());
    EXPECT_TRUE(local.LinkLookupCadastro().isEmpty());  // overridden locally and left empty

    definicao.DicListaProperty().clear();
    definicao.AplicarEntrada(entradaPessoa());
    EXPECT_EQ(definicao.DisplayLabel(), u"Pessoa"_s);
    EXPECT_EQ(definicao.LinkLookupCadastro(), u"HaskDMPessoa"_s);
}

TEST(Definicao, UnsetSettingsAnswerTheirDefaultsAndAreNotDefined) {
    TnDefinicao definicao;
    EXPECT_TRUE(definicao.Importar());
    EXPECT_TRUE(definicao.LinkDirecionaCadastro());
    EXPECT_EQ(definicao.TipoControle(), TnTipoControle::ntcPadrao);
    EXPECT_TRUE(definicao.PropriedadesDefinidas().isEmpty());

    definicao.SetImportar(false).SetEvento("definicao.onexit", "h");
    definicao.Expressoes().SetExpressaoClear("VAZIO(A)");
    EXPECT_EQ(definicao.PropriedadesDefinidas(),
              (QStringList{"Importar", "ExpressaoClear", "Definicao.OnExit"}));
    EXPECT_EQ(definicao.Evento("Definicao.OnExit"), u"h"_s);
    EXPECT_THROW(definicao.SetEvento("OnClick", "h"), EnError);
}

TEST(Definicao, LinksNeedAsManyLookupKeysAsOwnKeys) {
    TnDefinicao definicao;
    definicao.SetLinkLookupKeyFields("SIGLAESTADO;CODIGOMUNIC");
    EXPECT_EQ(definicao.Problemas().size(), 1);  // the field itself is one key
    definicao.SetLinkKeyFields("SIGLAESTADOORIGEM; CODIGOMUNICORIGEM;");
    EXPECT_TRUE(definicao.Problemas().isEmpty());
    EXPECT_EQ(definicao.ChavesLigacao("X"), (QStringList{"SIGLAESTADOORIGEM", "CODIGOMUNICORIGEM"}));

    TnDefinicao simples;
    EXPECT_EQ(simples.ChavesLigacao("CDMODELO"), QStringList{"CDMODELO"});
    simples.SetLinkLookupKeyFields("CODIGOMODELO");
    EXPECT_TRUE(simples.Problemas().isEmpty());
    EXPECT_EQ(simples.ChavesLookup("CDMODELO"), QStringList{"CODIGOMODELO"});
}

}  // namespace
