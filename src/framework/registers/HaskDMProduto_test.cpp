#include "framework/registers/HaskDMProduto.h"

#include "framework/app/RegistroClasses.h"
#include "testing/CadastroTeste_test.h"

// An item's product field of a company that may type products by their reference (the rows stay
// in memory).
class TTesteItemProduto : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        RegistrarHandler(QStringLiteral("nClientDataSetCODIGOPRODUTOSetText"),
                         TnHandlerSetText([this](TnField& field, const QString& texto) {
                             Trusksfuncoes_u::CODIGOPRODUTOSetText(
                                 field, texto, nClientDataSet().FieldByName(u"CODIGOEMPRESA").AsInteger(),
                                 usaReferencia);
                         }));
    }
    bool usaReferencia = false;
};
VORB_REGISTRAR_CLASSE(TTesteItemProduto)

namespace {

const RegistroDescricaoModulo descricaoItem("TTesteItemProduto", [](DescricaoModulo& d) {
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA")).Dicionario(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .Dicionario(QStringLiteral("CODIGOPRODUTO"))
        .OnSetText(QStringLiteral("nClientDataSetCODIGOPRODUTOSetText"));
});

class CadastroProduto : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, QStringLiteral("ALFA"));
        inserirEmpresa(2, QStringLiteral("BETA"));
        nDMSelecao().DefinirEmpresa(1);
        grupos = &abrir(QStringLiteral("THaskDMGrupoProduto"));
        produtos = &abrir(QStringLiteral("THaskDMProduto"));
    }
    TnClientDataSet& cds() { return produtos->nClientDataSet(); }
    TnField& campo(const char16_t* nome) { return cds().FieldByName(QStringView(nome)); }

    void inserirGrupo(const QString& descricao) {
        TnClientDataSet& g = grupos->nClientDataSet();
        g.Append();
        g.FieldByName(u"DESCRGRUPOPRODUTO").SetAsString(descricao);
        g.Post();
    }
    // A product typed as a user would; not posted.
    void preencher(const QString& descricao, const QString& referencia = QString()) {
        cds().Append();
        campo(u"DESCRPRODUTO").SetAsString(descricao);
        campo(u"REFERENPRODUTO").SetAsString(referencia);
        campo(u"UNIDADEMEDIDA").SetText(QStringLiteral("un"));
    }

    TnDMClientDataSet* grupos = nullptr;
    TnDMClientDataSet* produtos = nullptr;
};

TEST_F(CadastroProduto, AProductOfTheSelectedCompanyIsKeptWithItsGroupAndCodes) {
    inserirGrupo(QStringLiteral("Bebidas"));
    inserirGrupo(QStringLiteral("Limpeza"));
    EXPECT_EQ(gravado(QStringLiteral("GRUPOPRODUTO"), QStringLiteral("CODIGOEMPRESA;CODIGOGRUPOPRODUTO"),
                      QStringLiteral("DESCRGRUPOPRODUTO = 'Limpeza'")),
              QVariant(QVariantList{1, 2}));

    preencher(QStringLiteral("Cerveja Pilsen 350 ml"), QStringLiteral("CERV-350"));
    campo(u"CODIGOGRUPOPRODUTO").SetText(QStringLiteral("beb"));
    campo(u"CODIGONCM").SetText(QStringLiteral("2203.00.00"));
    campo(u"CODIGOCEST").SetText(QStringLiteral("03.021.00"));
    cds().Post();
    preencher(QStringLiteral("Detergente"));
    cds().Post();

    EXPECT_EQ(gravado(QStringLiteral("PRODUTO"),
                      QStringLiteral(
                          "CODIGOEMPRESA;CODIGOPRODUTO;CODIGOGRUPOPRODUTO;UNIDADEMEDIDA;CODIGONCM;CODIGOCEST;"
                          "REFERDESCRPRODUTO"),
                      QStringLiteral("REFERENPRODUTO = 'CERV-350'")),
              QVariant(QVariantList{1, 1, 1, QStringLiteral("UN"), QStringLiteral("22030000"),
                                    QStringLiteral("0302100"),
                                    QStringLiteral("CERV-350 - Cerveja Pilsen 350 ml")}));
    EXPECT_EQ(gravado(QStringLiteral("PRODUTO"), QStringLiteral("CODIGOPRODUTO;REFERDESCRPRODUTO"),
                      QStringLiteral("DESCRPRODUTO = 'Detergente'")),
              QVariant(QVariantList{2, QStringLiteral("Detergente")}));
    ASSERT_TRUE(cds().Locate(QStringLiteral("CODIGOPRODUTO"), 1));
    EXPECT_EQ(produtos->EdFindValueDataSetLookup(QStringLiteral("CODIGOGRUPOPRODUTO"),
                                                 QStringLiteral("DESCRGRUPOPRODUTO")),
              QVariant(QStringLiteral("Bebidas")));

    // The registers show the selected company's rows only; without a company they do not open.
    nDMSelecao().DefinirEmpresa(2);
    produtos->Refresh();
    EXPECT_EQ(cds().RecordCount(), 0);
    Nutilform::DestruirTodosDM();
    nDMSelecao().DesfazerSelecao();
    EXPECT_THROW(abrir(QStringLiteral("THaskDMProduto")), EnError);
}

TEST_F(CadastroProduto, BadInputIsRefusedNamingTheFieldAndAGroupInUseStays) {
    inserirGrupo(QStringLiteral("Bebidas"));
    preencher(QStringLiteral("Cerveja"), QStringLiteral("CERV-350"));
    cds().Post();

    struct Caso {
        QString campo;
        std::function<void()> alterar;
        QString trecho;
    };
    const Caso casos[] = {
        {QStringLiteral("DESCRPRODUTO"), [this] { campo(u"DESCRPRODUTO").SetAsString(QStringLiteral(" ")); },
         QStringLiteral("Informe a descrição do produto.")},
        {QStringLiteral("CODIGONCM"), [this] { campo(u"CODIGONCM").SetAsString(QStringLiteral("2203")); },
         QStringLiteral("A NCM deve ter 8 dígitos; foi informado \"2203\".")},
        {QStringLiteral("CODIGOCEST"),
         [this] { campo(u"CODIGOCEST").SetAsString(QStringLiteral("ABC1234")); },
         QStringLiteral("O CEST deve ter 7 dígitos")},
        {QStringLiteral("REFERENPRODUTO"),
         [this] { campo(u"REFERENPRODUTO").SetAsString(QStringLiteral("CERV-350")); },
         QStringLiteral("A referência \"CERV-350\" já é do produto 1 - Cerveja")},
        {QStringLiteral("CODIGOGRUPOPRODUTO"), [this] { campo(u"CODIGOGRUPOPRODUTO").SetAsInteger(9); },
         QStringLiteral("O grupo de produtos 9 não está cadastrado nesta empresa.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.trecho.toStdString());
        preencher(QStringLiteral("Refrigerante"));
        caso.alterar();
        const Erro erro = erroDe([&] { cds().Post(); });
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        cds().Cancel();
    }
    EXPECT_EQ(quantos(QStringLiteral("PRODUTO"), QStringLiteral("CODIGOPRODUTO")), 1);

    ASSERT_TRUE(cds().Locate(QStringLiteral("CODIGOPRODUTO"), 1));
    cds().Edit();
    campo(u"CODIGOGRUPOPRODUTO").SetAsInteger(1);
    cds().Post();
    TnClientDataSet& g = grupos->nClientDataSet();
    ASSERT_TRUE(g.Locate(QStringLiteral("CODIGOGRUPOPRODUTO"), 1));
    EXPECT_EQ(erroDe([&] { g.Delete(); }).mensagem,
              QStringLiteral(
                  "Não é possível excluir o grupo de produtos 1 - Bebidas, que está em uso em: Produtos (1 "
                  "registro). Exclua ou altere esses registros antes."));
    cds().Delete();
    g.Delete();
    EXPECT_EQ(quantos(QStringLiteral("GRUPOPRODUTO"), QStringLiteral("CODIGOGRUPOPRODUTO")), 0);
}

TEST_F(CadastroProduto, AnItemsProductIsTypedByCodeDescriptionOrTheCompanysReference) {
    preencher(QStringLiteral("Cerveja Pilsen"), QStringLiteral("CERV-350"));
    cds().Post();
    preencher(QStringLiteral("Refrigerante"), QStringLiteral("REFRI"));
    cds().Post();

    auto* item = Nutilform::CriarDM<TTesteItemProduto>();
    ASSERT_NE(item, nullptr);
    item->Configurar();
    item->nClientDataSet().Append();
    item->nClientDataSet().FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
    TnField& produto = item->nClientDataSet().FieldByName(u"CODIGOPRODUTO");
    produto.SetText(QStringLiteral("2"));
    EXPECT_EQ(produto.AsLargeInt(), 2);
    produto.SetText(QStringLiteral("cerv"));
    EXPECT_EQ(produto.AsLargeInt(), 1);
    item->usaReferencia = true;
    produto.SetText(QStringLiteral("REFRI"));
    EXPECT_EQ(produto.AsLargeInt(), 2);
    EXPECT_EQ(
        item->EdFindValueDataSetLookup(QStringLiteral("CODIGOPRODUTO"), QStringLiteral("REFERDESCRPRODUTO")),
        QVariant(QStringLiteral("REFRI - Refrigerante")));
    // Another company's products are not this item's.
    item->nClientDataSet().FieldByName(u"CODIGOEMPRESA").SetAsInteger(2);
    EXPECT_EQ(erroDe([&] { produto.SetText(QStringLiteral("REFRI")); }).campo,
              QStringLiteral("CODIGOPRODUTO"));
    item->nClientDataSet().Cancel();
}

}  // namespace
