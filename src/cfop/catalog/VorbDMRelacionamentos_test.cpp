#include "cfop/catalog/VorbDMRelacionamentos.h"

#include "cfop/catalog/CatalogoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class Relacionamentos : public CatalogoTeste {};

TEST_F(Relacionamentos, NatureRelationTableShowsItsLinesOnlyOnItsScreen) {
    executar(u"insert into TABELARELACCFOP (CODIGOTABRELACCFOP, DESCRTABRELACCFOP) values (1, 'ERP')"_s);
    executar(
        u"insert into TABELARELACCFOPDET (CODIGOTABRELACCFOP, CODIGOCFOPOUTRO, DESCRCFOPOUTRO, "
        "CODIGOCFOP) values (1, 510, 'Venda', 5102)"_s);

    auto* importacao = Nutilform::CriarDM<TVorbDMTabelaRelacCFOP>();
    ASSERT_NE(importacao, nullptr);
    importacao->Configurar();
    EXPECT_TRUE(importacao->PaginasDetalhe().empty());
    Nutilform::DestruirTodosDM();

    auto* tela = Nutilform::CriarDM<TVorbDMTabelaRelacCFOP>();
    ASSERT_NE(tela, nullptr);
    tela->SetVisual(true);
    tela->Configurar();
    const auto& paginas = tela->PaginasDetalhe();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].caption, u"Naturezas (&1)"_s);
    ASSERT_NE(paginas[0].modulo, nullptr);
    EXPECT_EQ(paginas[0].modulo->nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(paginas[0].modulo->nClientDataSet().FieldByName(u"CODIGOCFOP").AsInteger(), 5102);
    // The lines by ICMS situation belong to a module not installed here.
    EXPECT_EQ(paginas[1].caption, u"Naturezas / CST ICMS (&2)"_s);
    EXPECT_EQ(paginas[1].modulo, nullptr);

    // A new line takes the table it is typed in; the table's code was numbered when stored.
    TnClientDataSet& linhas = paginas[0].modulo->nClientDataSet();
    linhas.Append();
    linhas.FieldByName(u"CODIGOCFOPOUTRO").SetAsInteger(110);
    linhas.FieldByName(u"CODIGOCFOP").SetAsInteger(1102);
    linhas.Post();
    EXPECT_EQ(gravado(u"TABELARELACCFOPDET"_s, u"CODIGOTABRELACCFOP"_s, u"CODIGOCFOPOUTRO = 110"_s), 1);
}

TEST_F(Relacionamentos, NatureAndRuleLookupsReadTheSelectedEstablishment) {
    inserirEmpresa(1, u"ALFA"_s);
    inserirEstab(1, 1, u"Matriz"_s);
    inserirEstab(1, 2, u"Filial"_s);
    inserirGrupo(7);
    inserirOperacao(88001, 7, true, false);
    for (int estab : {1, 2}) {
        executar(
            u"insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) "
            "values (1, %1, 5102, 'Venda')"_s.arg(estab));
        executar(
            u"insert into CFOPREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, "
            "REGRAOPERACAOFIS) values (1, %1, 5102, 88001, 'vlrContabil')"_s.arg(estab));
    }
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(2);
    TnDMClientDataSet& naturezas = abrir(u"TVorbDCCFOP"_s);
    ASSERT_EQ(naturezas.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(naturezas.nClientDataSet().FieldByName(u"CODIGOESTAB").AsInteger(), 2);
    TnDMClientDataSet& regras = abrir(u"TVorbDCCFOPRegra"_s);
    EXPECT_EQ(regras.PegarTipoObjeto(), 2);
    EXPECT_EQ(regras.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(regras.nClientDataSet().FieldByName(u"CODIGOESTAB").AsInteger(), 2);
}

TEST_F(Relacionamentos, EachModuleHasItsMenuAction) {
    const auto lista = acoesDoPrograma();
    struct Caso {
        const char* acao;
        const char* categoria;
        int ordem;
        bool menu;
        bool direito;
        bool opcaoAdicional;
    } casos[] = {
        {"actTVorbDMGruOperacaoFis", "10 Configurações\\51 Operações Diversas", 1, false, false, false},
        {"actTVorbDMOperacaoFis", "10 Configurações\\51 Operações Diversas", 2, false, false, false},
        {"actTVorbDMOperacaoFisItem", "70 Configurações\\110 Operações Diversas", 10, true, true, false},
        {"actTVorbDCOperacaoFisItem", "10 Configurações\\51 Operações Diversas\\00 Consultas", 5, false,
         false, false},
        {"actTVorbDMCFOPRelac", "50 Utilitários\\170 Relacionamentos", 20, true, true, true},
        {"actTVorbDCCFOPRelac", "08 Utilitários\\260 Relacionamentos\\000 Consulta", -1, false, false, false},
        {"actTVorbDMOperacaoFisRelac", "50 Utilitários\\170 Relacionamentos", 10, true, true, true},
        {"actTVorbDCOperacaoFisRelac", "08 Utilitários\\260 Relacionamentos\\000 Consulta", -1, false, false,
         false},
        {"actTVorbDMTabelaRelacCFOP", "50 Utilitários\\170 Relacionamentos", 30, true, true, true},
        {"actTVorbDMTabelaRelacCFOPDet", "08 Utilitários\\260 Relacionamentos", 10, false, true, false},
        {"actTVorbDCCFOPRegra", "01 Cadastros\\01 Naturezas\\00 Consultas", 3, false, false, false},
        {"actTVorbDMAIDF", "10 Cadastros\\20 Documentos Fiscais", 10, true, true, true},
        {"actTVorbDCAIDF", "01 Cadastros\\03 Documentos Fiscais\\00 Consultas", 1, false, false, false},
        {"actTVorbDMGrafica", "10 Cadastros", 100, true, true, true},
        {"actTVorbDCGrafica", "01 Cadastros\\00 Consultas", 23, false, false, false},
        {"actTVorbDMTipoDctoSINTEGRA", "10 Configurações\\50 SINTEGRA", 1, false, false, false},
        {"actTVorbDMImpressoraFiscal", "10 Cadastros\\20 Documentos Fiscais", 20, true, true, true},
        {"actTVorbDCImpressoraFiscal", "01 Cadastros\\03 Documentos Fiscais\\00 Consultas", 5, false, false,
         false},
        {"actTVorbDMProdutoEstoque", "10 Cadastros\\30 Produtos e Serviços", 140, true, true, true},
        {"actTVorbDCProdutoEstoque", "01 Cadastros\\05 Produtos e Serviços\\00 Consultas", 10, false, false,
         false},
        {"actTVorbDCRelacaoLimiteUsuario", "50 Utilitários\\20 Usuários", 20, true, false, false},
    };
    for (const Caso& caso : casos) {
        const TnAction* acao = lista->FindAction(QString::fromLatin1(caso.acao));
        ASSERT_NE(acao, nullptr) << caso.acao;
        EXPECT_EQ(acao->Category(), QString::fromUtf8(caso.categoria)) << caso.acao;
        EXPECT_EQ(acao->MenuIndex(), caso.ordem) << caso.acao;
        EXPECT_EQ(acao->CriarMenu(), caso.menu) << caso.acao;
        EXPECT_EQ(acao->ControlaDireito(), caso.direito) << caso.acao;
        EXPECT_EQ(acao->OpcaoAdicional(), caso.opcaoAdicional) << caso.acao;
    }
    // The lines of the relation tables follow the rights of the tables' own action.
    EXPECT_EQ(lista->FindAction(u"actTVorbDMTabelaRelacCFOPDet"_s)->HashMestre(),
              TnActionList::GetHashComp().HashValue(u"actTVorbDMTabelaRelacCFOP"_s));
    EXPECT_EQ(lista->FindAction(u"actTVorbDMAIDF"_s)->VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);
}

}  // namespace
