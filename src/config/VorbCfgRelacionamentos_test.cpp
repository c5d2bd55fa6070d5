#include "config/VorbCfgRelacionamentos.h"

#include "config/CfgTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"

namespace {

class CfgRelacionamentos : public CfgTeste {};

const QStringList classesConfiguracao{QStringLiteral("TVorbDMCfgEstabFis"),
                                      QStringLiteral("TVorbDMCfgEmpresaFis"),
                                      QStringLiteral("TVorbDCTabelaRelacCFOP"),
                                      QStringLiteral("TVorbDCTabelaRelacCFOPTipItem"),
                                      QStringLiteral("TVorbDMTabelaRelacCFOPTipItem"),
                                      QStringLiteral("TVorbDMTabelaRelacCFOPNCM"),
                                      QStringLiteral("TVorbDCTabelaRelacCFOPNCM"),
                                      QStringLiteral("TVorbDCCFGImpSPEDFis"),
                                      QStringLiteral("TVorbDCCFGImpSefII"),
                                      QStringLiteral("TVorbDCCFGImpCTE"),
                                      QStringLiteral("TVorbDCCFGImpNFE"),
                                      QStringLiteral("TVorbDMNCMRelacIBSCBS"),
                                      QStringLiteral("TVorbDCNCMRelacIBSCBS"),
                                      QStringLiteral("TVorbDCCFGNCMContribuicaoPrev"),
                                      QStringLiteral("TVorbDMCFGNCMContribuicaoPrev"),
                                      QStringLiteral("TVorbDMCFGImpSPEDFis"),
                                      QStringLiteral("TVorbDMCFGImpSefII"),
                                      QStringLiteral("TVorbDMCFGImpNFE"),
                                      QStringLiteral("TVorbDMCFGImpCTE")};

TEST(CfgDescricoes, EveryModuleIsWellDeclaredAndAnswersItsKeyAndKind) {
    const struct {
        const char* classe;
        const char* chave;
        int tipo;
        const char* selecao;
    } casos[] = {
        {"TVorbDMCfgEstabFis", "CODIGOEMPRESA;CODIGOESTAB", 1, "CodigoEmpresa;CodigoEstab"},
        {"TVorbDMCfgEmpresaFis", "CODIGOEMPRESA", 1, "CodigoEmpresa"},
        {"TVorbDCTabelaRelacCFOP", "CODIGOTABRELACCFOP", 2, ""},
        {"TVorbDCTabelaRelacCFOPTipItem", "CODIGOTABRELACCFOPTIPITEM", 2, ""},
        {"TVorbDMTabelaRelacCFOPNCM", "CODIGOTABRELACCFOPNCM", 1, ""},
        {"TVorbDCTabelaRelacCFOPNCM", "CODIGOTABRELACCFOPNCM", 2, ""},
        {"TVorbDCCFGImpSPEDFis", "CODIGOEMPRESA;SEQCFGIMPSPEDFIS", 2, "CodigoEmpresa"},
        {"TVorbDCCFGImpSefII", "CODIGOEMPRESA;SEQ", 2, "CodigoEmpresa"},
        {"TVorbDCCFGImpCTE", "CODIGOEMPRESA;SEQCFGIMPCTE", 2, "CodigoEmpresa"},
        {"TVorbDCCFGImpNFE", "CODIGOEMPRESA;SEQCFGIMPNFE", 2, "CodigoEmpresa"},
        {"TVorbDMNCMRelacIBSCBS", "CODIGOEMPRESA;CODIGOCST;CODIGOCLASSTRIB;SEQUENCIA", 1, "CodigoEmpresa"},
        {"TVorbDCNCMRelacIBSCBS", "CODIGOEMPRESA;CODIGOCST;CODIGOCLASSTRIB;SEQUENCIA", 2, "CodigoEmpresa"},
        {"TVorbDCCFGNCMContribuicaoPrev", "CODIGONCM;DATAINICIAL", 2, ""},
    };
    for (const auto& caso : casos) {
        const QString classe = QString::fromLatin1(caso.classe);
        EXPECT_EQ(Nutilform::ChavePrimaria(classe), QString::fromLatin1(caso.chave)) << caso.classe;
        EXPECT_EQ(Nutilform::PegarTipoObjeto(classe), caso.tipo) << caso.classe;
        EXPECT_EQ(Nutilform::PegarVerificaSelecao(classe), QString::fromLatin1(caso.selecao)) << caso.classe;
    }
    for (const QString& classe : classesConfiguracao) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(classe);
        ASSERT_NE(descricao, nullptr) << classe.toStdString();
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe.toStdString();
    }
    // BP-e documents are imported with the CT-e configurations of the company.
    const CampoDescrito* bpe = DescricoesRegistradas()
                                   .procurar(QStringLiteral("TVorbDMCfgEstabFis"))
                                   ->procurarCampo(QStringLiteral("TABELACFGIMPBPE"));
    EXPECT_EQ(bpe->definicao().LinkLookupDataSetNome(), QStringLiteral("VorbDCCFGImpCTE"));
    EXPECT_EQ(bpe->definicao().LinkKeyFields(), QStringLiteral("CODIGOEMPRESA;TABELACFGIMPBPE"));
}

TEST(CfgAcoes, EachModuleSetGetsItsOwnEntries) {
    const struct {
        std::vector<int> modulos;
        const char* acao;
        const char* categoria;
        const char* caption;
        int ordem;
        bool menu;
    } casos[] = {
        {{4}, "actTVorbDMCfgEstabFis", "70 Configurações", "Configuração da Filial", 30, true},
        {{0}, "actTVorbDMCfgEstabFis", "10 Configurações\\50 Fiscal", "Filial", 2, false},
        {{4}, "actTVorbDMCfgEmpresaFis", "70 Configurações", "Configuração da Empresa", 20, true},
        {{1}, "actTVorbDMCfgEmpresaFis", "10 Configurações\\50 Fiscal", "Filial", 2, false},
        {{0},
         "actTVorbDMTabelaRelacCFOPNCM",
         "08 Utilitários\\260 Relacionamentos",
         "Tabelas de Relacionamento CFOP x NCM",
         12,
         false},
        {{9},
         "actTVorbDCCFGImpCTE",
         "01 Cadastros\\05 -Importações",
         "Configuração CT-e / CT-e OS",
         -1,
         false},
        {{3},
         "actTVorbDCCFGNCMContribuicaoPrev",
         "01 Cadastros\\00 Consultas",
         "Configuração das NCMs",
         -1,
         false},
        {{4},
         "actTVorbDMNCMRelacIBSCBS",
         "01 Cadastros\\02 CST/Classificação",
         "Cadastro de Relacionamento NCM x IBSCBS",
         0,
         false},
    };
    for (const auto& caso : casos) {
        TnActionList lista;
        TnPerModulos modulos;
        for (int modulo : caso.modulos) modulos.Incluir(modulo);
        Nutilform::GerarPrincActions(lista, {}, modulos);
        const TnAction* acao = lista.FindAction(QString::fromLatin1(caso.acao));
        ASSERT_NE(acao, nullptr) << caso.acao;
        EXPECT_EQ(acao->Category(), QString::fromUtf8(caso.categoria)) << caso.acao;
        EXPECT_EQ(acao->Caption(), QString::fromUtf8(caso.caption)) << caso.acao;
        EXPECT_EQ(acao->MenuIndex(), caso.ordem) << caso.acao;
        EXPECT_EQ(acao->CriarMenu(), caso.menu) << caso.acao;
    }
    TnActionList programa;
    Nutilform::GerarPrincActions(programa, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* filial = programa.FindAction(QStringLiteral("actTVorbDMCfgEstabFis"));
    EXPECT_EQ(filial->ShortCut(), QStringLiteral("Shift+Ctrl+F12"));
    EXPECT_EQ(filial->VerificaSelecao(), QStringLiteral("CodigoEmpresa;CodigoEstab"));
    EXPECT_TRUE(filial->OpcaoAdicional());
    EXPECT_EQ(programa.FindAction(QStringLiteral("actTVorbDMNCMRelacIBSCBS"))->DadoAdicional(),
              QStringLiteral("custom"));
    EXPECT_EQ(programa.FindAction(QStringLiteral("actTVorbDCCFGImpNFE"))->VerificaSelecao(),
              QStringLiteral("CodigoEmpresa"));
}

// Two NCMs of one CST and classification differ only by the generated sequence, and each
// company sees its own rows.
TEST_F(CfgRelacionamentos, NcmRelationsOfOneClassificationGetTheirOwnSequence) {
    inserirEmpresa(2, QStringLiteral("BETA"));
    TnDMClientDataSet& relacoes = abrir(QStringLiteral("TVorbDMNCMRelacIBSCBS"));
    TnClientDataSet& cds = relacoes.nClientDataSet();
    for (const char* ncm : {"22030000", "22021000"}) {
        cds.Append();
        EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
        cds.FieldByName(u"CODIGONCM").SetAsString(QString::fromLatin1(ncm));
        cds.FieldByName(u"CODIGOCST").SetAsString(QStringLiteral("000"));
        cds.FieldByName(u"CODIGOCLASSTRIB").SetAsString(QStringLiteral("000001"));
        cds.Post();
    }
    executar(
        QStringLiteral("insert into NCMRELACIBSCBS (CODIGOEMPRESA, CODIGONCM, CODIGOCST, CODIGOCLASSTRIB, "
                       "SEQUENCIA) values (2, '22030000', '000', '000001', 1)"));
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("NCMRELACIBSCBS"), QStringLiteral("SEQUENCIA"),
                                               QStringLiteral("CODIGOEMPRESA = 1")),
              2);
    TnDMClientDataSet& consulta = abrir(QStringLiteral("TVorbDCNCMRelacIBSCBS"));
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 2);

    cds.Append();
    const Erro erro = erroDe([&] { cds.FieldByName(u"CODIGOEMPRESA").SetText(QStringLiteral("40000")); });
    EXPECT_EQ(erro.mensagem, QStringLiteral("Código da empresa inválido!"));
    cds.Cancel();
}

TEST_F(CfgRelacionamentos, TheRelationTablesArePickedByCodeInTheEstablishmentConfiguration) {
    TnDMClientDataSet& tabelas = abrir(QStringLiteral("TVorbDMTabelaRelacCFOPNCM"));
    tabelas.nClientDataSet().Append();
    tabelas.nClientDataSet().FieldByName(u"CODIGOTABRELACCFOPNCM").SetAsInteger(7);
    tabelas.nClientDataSet().FieldByName(u"DESCRTABRELACCFOPNCM").SetAsString(QStringLiteral("Bebidas"));
    tabelas.nClientDataSet().Post();

    executar(
        QStringLiteral("insert into TABELARELACCFOP (CODIGOTABRELACCFOP, DESCRTABRELACCFOP) "
                       "values (3, 'Compras')"));

    TnDMClientDataSet& estab = abrir(QStringLiteral("TVorbDMCfgEstabFis"));
    estab.nClientDataSet().Append();
    estab.nClientDataSet().FieldByName(u"CODIGOTABRELACCFOPNCM").SetAsInteger(7);
    estab.nClientDataSet().FieldByName(u"CODIGOTABRELACCFOP").SetAsInteger(3);
    EXPECT_EQ(estab.EdFindValueDataSetLookup(QStringLiteral("CODIGOTABRELACCFOP"),
                                             QStringLiteral("DESCRTABRELACCFOP")),
              QVariant(QStringLiteral("Compras")));
    EXPECT_EQ(estab.EdFindValueDataSetLookup(QStringLiteral("CODIGOTABRELACCFOPNCM"),
                                             QStringLiteral("DESCRTABRELACCFOPNCM")),
              QVariant(QStringLiteral("Bebidas")));
    EXPECT_EQ(abrir(QStringLiteral("TVorbDCTabelaRelacCFOPNCM")).nClientDataSet().RecordCount(), 1);
}

// The import configurations are kept per company; an establishment picks one of its company's,
// and a BP-e import uses the CT-e list.
TEST_F(CfgRelacionamentos, ImportConfigurationsBelongToTheSelectedCompany) {
    inserirEmpresa(2, QStringLiteral("BETA"));
    executar(
        QStringLiteral("insert into CFGIMPCTE (CODIGOEMPRESA, SEQCFGIMPCTE, DESCRCFGIMPCTE) "
                       "values (2, 1, 'Outra empresa')"));
    TnDMClientDataSet& cte = abrir(QStringLiteral("TVorbDMCFGImpCTE"));
    for (const char* descricao : {"Transportes", "Passagens"}) {
        cte.nClientDataSet().Append();
        cte.nClientDataSet().FieldByName(u"DESCRCFGIMPCTE").SetAsString(QString::fromLatin1(descricao));
        cte.nClientDataSet().Post();
    }
    EXPECT_EQ(gravado(QStringLiteral("CFGIMPCTE"), QStringLiteral("DESCRCFGIMPCTE"),
                      QStringLiteral("CODIGOEMPRESA = 1 and SEQCFGIMPCTE = 2")),
              QVariant(QStringLiteral("Passagens")));
    EXPECT_EQ(abrir(QStringLiteral("TVorbDCCFGImpCTE")).nClientDataSet().RecordCount(), 2);

    TnDMClientDataSet& estab = abrir(QStringLiteral("TVorbDMCfgEstabFis"));
    estab.nClientDataSet().Append();
    estab.nClientDataSet().FieldByName(u"TABELACFGIMPBPE").SetAsInteger(1);
    EXPECT_EQ(
        estab.EdFindValueDataSetLookup(QStringLiteral("TABELACFGIMPBPE"), QStringLiteral("DESCRCFGIMPCTE")),
        QVariant(QStringLiteral("Transportes")));
}

}  // namespace
