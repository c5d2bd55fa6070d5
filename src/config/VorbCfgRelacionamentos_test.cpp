#include "config/VorbCfgRelacionamentos.h"

#include "config/CfgTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

namespace {

class CfgRelacionamentos : public CfgTeste {};

const QStringList classesConfiguracao{u"TVorbDMCfgEstabFis"_s,
                                      u"TVorbDMCfgEmpresaFis"_s,
                                      u"TVorbDCTabelaRelacCFOP"_s,
                                      u"TVorbDCTabelaRelacCFOPTipItem"_s,
                                      u"TVorbDMTabelaRelacCFOPTipItem"_s,
                                      u"TVorbDMTabelaRelacCFOPNCM"_s,
                                      u"TVorbDCTabelaRelacCFOPNCM"_s,
                                      u"TVorbDCCFGImpSPEDFis"_s,
                                      u"TVorbDCCFGImpSefII"_s,
                                      u"TVorbDCCFGImpCTE"_s,
                                      u"TVorbDCCFGImpNFE"_s,
                                      u"TVorbDMNCMRelacIBSCBS"_s,
                                      u"TVorbDCNCMRelacIBSCBS"_s,
                                      u"TVorbDCCFGNCMContribuicaoPrev"_s,
                                      u"TVorbDMCFGNCMContribuicaoPrev"_s,
                                      u"TVorbDMCFGImpSPEDFis"_s,
                                      u"TVorbDMCFGImpSefII"_s,
                                      u"TVorbDMCFGImpNFE"_s,
                                      u"TVorbDMCFGImpCTE"_s};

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
    const CampoDescrito* bpe =
        DescricoesRegistradas().procurar(u"TVorbDMCfgEstabFis"_s)->procurarCampo(u"TABELACFGIMPBPE"_s);
    EXPECT_EQ(bpe->definicao().LinkLookupDataSetNome(), u"VorbDCCFGImpCTE"_s);
    EXPECT_EQ(bpe->definicao().LinkKeyFields(), u"CODIGOEMPRESA;TABELACFGIMPBPE"_s);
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
    const TnAction* filial = programa.FindAction(u"actTVorbDMCfgEstabFis"_s);
    EXPECT_EQ(filial->ShortCut(), u"Shift+Ctrl+F12"_s);
    EXPECT_EQ(filial->VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);
    EXPECT_TRUE(filial->OpcaoAdicional());
    EXPECT_EQ(programa.FindAction(u"actTVorbDMNCMRelacIBSCBS"_s)->DadoAdicional(), u"custom"_s);
    EXPECT_EQ(programa.FindAction(u"actTVorbDCCFGImpNFE"_s)->VerificaSelecao(), u"CodigoEmpresa"_s);
}

// Two NCMs of one CST and classification differ only by the generated sequence, and each
// company sees its own rows.
TEST_F(CfgRelacionamentos, NcmRelationsOfOneClassificationGetTheirOwnSequence) {
    inserirEmpresa(2, u"BETA"_s);
    TnDMClientDataSet& relacoes = abrir(u"TVorbDMNCMRelacIBSCBS"_s);
    TnClientDataSet& cds = relacoes.nClientDataSet();
    for (const char* ncm : {"22030000", "22021000"}) {
        cds.Append();
        EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
        cds.FieldByName(u"CODIGONCM").SetAsString(QString::fromLatin1(ncm));
        cds.FieldByName(u"CODIGOCST").SetAsString(u"000"_s);
        cds.FieldByName(u"CODIGOCLASSTRIB").SetAsString(u"000001"_s);
        cds.Post();
    }
    executar(
        u"insert into NCMRELACIBSCBS (CODIGOEMPRESA, CODIGONCM, CODIGOCST, CODIGOCLASSTRIB, "
        "SEQUENCIA) values (2, '22030000', '000', '000001', 1)"_s);
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"NCMRELACIBSCBS"_s, u"SEQUENCIA"_s, u"CODIGOEMPRESA = 1"_s),
              2);
    TnDMClientDataSet& consulta = abrir(u"TVorbDCNCMRelacIBSCBS"_s);
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 2);

    cds.Append();
    const Erro erro = erroDe([&] { cds.FieldByName(u"CODIGOEMPRESA").SetText(u"40000"_s); });
    EXPECT_EQ(erro.mensagem, u"Código da empresa inválido!"_s);
    cds.Cancel();
}

TEST_F(CfgRelacionamentos, TheRelationTablesArePickedByCodeInTheEstablishmentConfiguration) {
    TnDMClientDataSet& tabelas = abrir(u"TVorbDMTabelaRelacCFOPNCM"_s);
    tabelas.nClientDataSet().Append();
    tabelas.nClientDataSet().FieldByName(u"CODIGOTABRELACCFOPNCM").SetAsInteger(7);
    tabelas.nClientDataSet().FieldByName(u"DESCRTABRELACCFOPNCM").SetAsString(u"Bebidas"_s);
    tabelas.nClientDataSet().Post();

    executar(
        u"insert into TABELARELACCFOP (CODIGOTABRELACCFOP, DESCRTABRELACCFOP) "
        "values (3, 'Compras')"_s);

    TnDMClientDataSet& estab = abrir(u"TVorbDMCfgEstabFis"_s);
    estab.nClientDataSet().Append();
    estab.nClientDataSet().FieldByName(u"CODIGOTABRELACCFOPNCM").SetAsInteger(7);
    estab.nClientDataSet().FieldByName(u"CODIGOTABRELACCFOP").SetAsInteger(3);
    EXPECT_EQ(estab.EdFindValueDataSetLookup(u"CODIGOTABRELACCFOP"_s, u"DESCRTABRELACCFOP"_s),
              QVariant(u"Compras"_s));
    EXPECT_EQ(estab.EdFindValueDataSetLookup(u"CODIGOTABRELACCFOPNCM"_s, u"DESCRTABRELACCFOPNCM"_s),
              QVariant(u"Bebidas"_s));
    EXPECT_EQ(abrir(u"TVorbDCTabelaRelacCFOPNCM"_s).nClientDataSet().RecordCount(), 1);
}

// The import configurations are kept per company; an establishment picks one of its company's,
// and a BP-e import uses the CT-e list.
TEST_F(CfgRelacionamentos, ImportConfigurationsBelongToTheSelectedCompany) {
    inserirEmpresa(2, u"BETA"_s);
    executar(
        u"insert into CFGIMPCTE (CODIGOEMPRESA, SEQCFGIMPCTE, DESCRCFGIMPCTE) "
        "values (2, 1, 'Outra empresa')"_s);
    TnDMClientDataSet& cte = abrir(u"TVorbDMCFGImpCTE"_s);
    for (const char* descricao : {"Transportes", "Passagens"}) {
        cte.nClientDataSet().Append();
        cte.nClientDataSet().FieldByName(u"DESCRCFGIMPCTE").SetAsString(QString::fromLatin1(descricao));
        cte.nClientDataSet().Post();
    }
    EXPECT_EQ(gravado(u"CFGIMPCTE"_s, u"DESCRCFGIMPCTE"_s, u"CODIGOEMPRESA = 1 and SEQCFGIMPCTE = 2"_s),
              QVariant(u"Passagens"_s));
    EXPECT_EQ(abrir(u"TVorbDCCFGImpCTE"_s).nClientDataSet().RecordCount(), 2);

    TnDMClientDataSet& estab = abrir(u"TVorbDMCfgEstabFis"_s);
    estab.nClientDataSet().Append();
    estab.nClientDataSet().FieldByName(u"TABELACFGIMPBPE").SetAsInteger(1);
    EXPECT_EQ(estab.EdFindValueDataSetLookup(u"TABELACFGIMPBPE"_s, u"DESCRCFGIMPCTE"_s),
              QVariant(u"Transportes"_s));
}

}  // namespace
