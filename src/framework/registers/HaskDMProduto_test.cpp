#include "framework/registers/HaskDMProduto.h"

#include "framework/app/RegistroClasses.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

// An item's product field of a company that may type products by their reference (the rows stay
// in memory).
class TTesteItemProduto : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        RegistrarHandler(u"nClientDataSetCODIGOPRODUTOSetText"_s,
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
    d.inteiroPequeno(u"CODIGOEMPRESA"_s).Dicionario(u"CODIGOEMPRESA"_s);
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .OnSetText(u"nClientDataSetCODIGOPRODUTOSetText"_s);
});

class CadastroProduto : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, u"ALFA"_s);
        inserirEmpresa(2, u"BETA"_s);
        nDMSelecao().DefinirEmpresa(1);
        grupos = &abrir(u"THaskDMGrupoProduto"_s);
        produtos = &abrir(u"THaskDMProduto"_s);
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
        campo(u"UNIDADEMEDIDA").SetText(u"un"_s);
    }

    TnDMClientDataSet* grupos = nullptr;
    TnDMClientDataSet* produtos = nullptr;
};

TEST_F(CadastroProduto, AProductOfTheSelectedCompanyIsKeptWithItsGroupAndCodes) {
    inserirGrupo(u"Bebidas"_s);
    inserirGrupo(u"Limpeza"_s);
    EXPECT_EQ(
        gravado(u"GRUPOPRODUTO"_s, u"CODIGOEMPRESA;CODIGOGRUPOPRODUTO"_s, u"DESCRGRUPOPRODUTO = 'Limpeza'"_s),
        QVariant(QVariantList{1, 2}));

    preencher(u"Cerveja Pilsen 350 ml"_s, u"CERV-350"_s);
    campo(u"CODIGOGRUPOPRODUTO").SetText(u"beb"_s);
    campo(u"CODIGONCM").SetText(u"2203.00.00"_s);
    campo(u"CODIGOCEST").SetText(u"03.021.00"_s);
    cds().Post();
    preencher(u"Detergente"_s);
    cds().Post();

    EXPECT_EQ(gravado(u"PRODUTO"_s,
                      u"CODIGOEMPRESA;CODIGOPRODUTO;CODIGOGRUPOPRODUTO;UNIDADEMEDIDA;CODIGONCM;CODIGOCEST;"
                      "REFERDESCRPRODUTO"_s,
                      u"REFERENPRODUTO = 'CERV-350'"_s),
              QVariant(QVariantList{1, 1, 1, u"UN"_s, u"22030000"_s, u"0302100"_s,
                                    u"CERV-350 - Cerveja Pilsen 350 ml"_s}));
    EXPECT_EQ(gravado(u"PRODUTO"_s, u"CODIGOPRODUTO;REFERDESCRPRODUTO"_s, u"DESCRPRODUTO = 'Detergente'"_s),
              QVariant(QVariantList{2, u"Detergente"_s}));
    ASSERT_TRUE(cds().Locate(u"CODIGOPRODUTO"_s, 1));
    EXPECT_EQ(produtos->EdFindValueDataSetLookup(u"CODIGOGRUPOPRODUTO"_s, u"DESCRGRUPOPRODUTO"_s),
              QVariant(u"Bebidas"_s));

    // The registers show the selected company's rows only; without a company they do not open.
    nDMSelecao().DefinirEmpresa(2);
    produtos->Refresh();
    EXPECT_EQ(cds().RecordCount(), 0);
    Nutilform::DestruirTodosDM();
    nDMSelecao().DesfazerSelecao();
    EXPECT_THROW(abrir(u"THaskDMProduto"_s), EnError);
}

TEST_F(CadastroProduto, BadInputIsRefusedNamingTheFieldAndAGroupInUseStays) {
    inserirGrupo(u"Bebidas"_s);
    preencher(u"Cerveja"_s, u"CERV-350"_s);
    cds().Post();

    struct Caso {
        QString campo;
        std::function<void()> alterar;
        QString trecho;
    };
    const Caso casos[] = {
        {u"DESCRPRODUTO"_s, [this] { campo(u"DESCRPRODUTO").SetAsString(u" "_s); },
         u"Informe a descrição do produto."_s},
        {u"CODIGONCM"_s, [this] { campo(u"CODIGONCM").SetAsString(u"2203"_s); },
         u"A NCM deve ter 8 dígitos; foi informado \"2203\"."_s},
        {u"CODIGOCEST"_s, [this] { campo(u"CODIGOCEST").SetAsString(u"ABC1234"_s); },
         u"O CEST deve ter 7 dígitos"_s},
        {u"REFERENPRODUTO"_s, [this] { campo(u"REFERENPRODUTO").SetAsString(u"CERV-350"_s); },
         u"A referência \"CERV-350\" já é do produto 1 - Cerveja"_s},
        {u"CODIGOGRUPOPRODUTO"_s, [this] { campo(u"CODIGOGRUPOPRODUTO").SetAsInteger(9); },
         u"O grupo de produtos 9 não está cadastrado nesta empresa."_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.trecho.toStdString());
        preencher(u"Refrigerante"_s);
        caso.alterar();
        const Erro erro = erroDe([&] { cds().Post(); });
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        cds().Cancel();
    }
    EXPECT_EQ(quantos(u"PRODUTO"_s, u"CODIGOPRODUTO"_s), 1);

    ASSERT_TRUE(cds().Locate(u"CODIGOPRODUTO"_s, 1));
    cds().Edit();
    campo(u"CODIGOGRUPOPRODUTO").SetAsInteger(1);
    cds().Post();
    TnClientDataSet& g = grupos->nClientDataSet();
    ASSERT_TRUE(g.Locate(u"CODIGOGRUPOPRODUTO"_s, 1));
    EXPECT_EQ(erroDe([&] { g.Delete(); }).mensagem,
              u"Não é possível excluir o grupo de produtos 1 - Bebidas, que está em uso em: Produtos (1 "
              "registro). Exclua ou altere esses registros antes."_s);
    cds().Delete();
    g.Delete();
    EXPECT_EQ(quantos(u"GRUPOPRODUTO"_s, u"CODIGOGRUPOPRODUTO"_s), 0);
}

TEST_F(CadastroProduto, AnItemsProductIsTypedByCodeDescriptionOrTheCompanysReference) {
    preencher(u"Cerveja Pilsen"_s, u"CERV-350"_s);
    cds().Post();
    preencher(u"Refrigerante"_s, u"REFRI"_s);
    cds().Post();

    auto* item = Nutilform::CriarDM<TTesteItemProduto>();
    ASSERT_NE(item, nullptr);
    item->Configurar();
    item->nClientDataSet().Append();
    item->nClientDataSet().FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
    TnField& produto = item->nClientDataSet().FieldByName(u"CODIGOPRODUTO");
    produto.SetText(u"2"_s);
    EXPECT_EQ(produto.AsLargeInt(), 2);
    produto.SetText(u"cerv"_s);
    EXPECT_EQ(produto.AsLargeInt(), 1);
    item->usaReferencia = true;
    produto.SetText(u"REFRI"_s);
    EXPECT_EQ(produto.AsLargeInt(), 2);
    EXPECT_EQ(item->EdFindValueDataSetLookup(u"CODIGOPRODUTO"_s, u"REFERDESCRPRODUTO"_s),
              QVariant(u"REFRI - Refrigerante"_s));
    // Another company's products are not this item's.
    item->nClientDataSet().FieldByName(u"CODIGOEMPRESA").SetAsInteger(2);
    EXPECT_EQ(erroDe([&] { produto.SetText(u"REFRI"_s); }).campo, u"CODIGOPRODUTO"_s);
    item->nClientDataSet().Cancel();
}

}  // namespace
