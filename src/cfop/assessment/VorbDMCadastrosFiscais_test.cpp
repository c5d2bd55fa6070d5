#include "cfop/assessment/VorbDMCadastrosFiscais.h"

#include <gtest/gtest.h>

#include "cfop/assessment/ApuracaoTeste_test.h"

namespace {

class CadastrosFiscais : public ApuracaoTeste {};

TEST_F(CadastrosFiscais, ARateGetsTheNextFreeCodeAndItsDefaults) {
    executar(QStringLiteral("insert into ALIQUOTAICMS (CODIGOALIQICMS, DESCRALIQICMS) values (7, 'Sete')"));
    TnDMClientDataSet& aliquotas = abrir(QStringLiteral("TVorbDMAliquotaICMS"));
    TnClientDataSet& cds = aliquotas.nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOALIQICMS").AsInteger(), 8);
    EXPECT_EQ(cds.FieldByName(u"DESTINODIFERENCA").AsInteger(), 1);
    cds.FieldByName(u"DESCRALIQICMS").SetAsString(QStringLiteral("Interestadual"));
    cds.FieldByName(u"ALIQICMS").SetAsFloat(12);
    cds.FieldByName(u"PERCREDUCAOICMS").SetAsFloat(33.3333);
    cds.Post();
    EXPECT_EQ(gravado(QStringLiteral("ALIQUOTAICMS"), QStringLiteral("ALIQICMS;DESTINODIFERENCA"),
                      QStringLiteral("CODIGOALIQICMS = 8"))
                  .toList()
                  .at(1)
                  .toInt(),
              1);
}

// Codes from 1 to 9999 and rates from -1 are accepted; the rest is refused with the register's
// own message, nothing stored.
TEST_F(CadastrosFiscais, CodesAndRatesOutOfRangeAreRefused) {
    struct Caso {
        int codigo;
        double aliquota;
        const char* campo;  // empty: stored
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, 12, "CODIGOALIQICMS", "Código para Alíquotas ICMS inválido!"},
        {10000, 12, "CODIGOALIQICMS", "Código para Alíquotas ICMS inválido!"},
        {1, -1.01, "ALIQICMS", "Valor inválido para Alíquota ICMS!"},
        {1, 1000000, "ALIQICMS", "Valor inválido para Alíquota ICMS!"},
        {1, -1, "", ""},
        {9999, 999999, "", ""},
    };
    TnClientDataSet& cds = abrir(QStringLiteral("TVorbDMAliquotaICMS")).nClientDataSet();
    for (const Caso& caso : casos) {
        cds.Append();
        cds.FieldByName(u"CODIGOALIQICMS").SetAsInteger(caso.codigo);
        cds.FieldByName(u"DESCRALIQICMS").SetAsString(QStringLiteral("Caso"));
        cds.FieldByName(u"ALIQICMS").SetAsFloat(caso.aliquota);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QString::fromLatin1(caso.campo)) << caso.codigo << " " << caso.aliquota;
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(caso.mensagem)) << caso.codigo << " " << caso.aliquota;
        if (!erro.mensagem.isEmpty()) cds.Cancel();
    }
    EXPECT_EQ(quantos(QStringLiteral("ALIQUOTAICMS"), QStringLiteral("CODIGOALIQICMS")), 2);
}

TEST_F(CadastrosFiscais, AHistoryCodeOutOfRangeIsRefused) {
    TnClientDataSet& cds = abrir(QStringLiteral("TVorbDMHistoricoFis")).nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOHISTFIS").AsInteger(), 1);
    cds.FieldByName(u"CODIGOHISTFIS").SetAsInteger(10000);
    cds.FieldByName(u"DESCRHISTFIS").SetAsString(QStringLiteral("Valor referente a frete"));
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_EQ(erro.campo, QStringLiteral("CODIGOHISTFIS"));
    EXPECT_EQ(erro.mensagem, QStringLiteral("Código do histórico/observação inválido!"));
}

TEST_F(CadastrosFiscais, ExportCurrenciesComeWithTheDatabaseAndTheLookupsOnlyRead) {
    TnDMClientDataSet& consulta = abrir(QStringLiteral("VorbDCMoedaExp"));
    EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
    EXPECT_TRUE(consulta.nClientDataSet().Locate(QStringLiteral("CODIGO"), 220));
    EXPECT_EQ(consulta.nClientDataSet().FieldByName(u"SIMBOLO").AsString(), QStringLiteral("US$"));
    EXPECT_THROW(consulta.nClientDataSet().Append(), EnError);
    EXPECT_EQ(consulta.Descricao().CadCons(), QStringLiteral("VorbDMMoedaExp"));
    EXPECT_EQ(DescricoesRegistradas().procurar(QStringLiteral("TVorbDMMoedaExp"))->CadCons(),
              QStringLiteral("VorbDCMoedaExp"));
}

// A process number of more than 15 characters can be registered but not related to products.
TEST_F(CadastrosFiscais, TheRelationToProductsKeepsFifteenCharactersOfTheProcess) {
    inserirEmpresa(1, QStringLiteral("Alfa"));
    executar(
        QStringLiteral("insert into GRUPOPRODUTO (CODIGOEMPRESA, CODIGOGRUPOPRODUTO, DESCRGRUPOPRODUTO) "
                       "values (1, 1, 'Geral')"));
    executar(
        QStringLiteral("insert into PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, CODIGOGRUPOPRODUTO) "
                       "values (1, 10, 'Parafuso', 1)"));
    nDMSelecao().DefinirEmpresa(1);
    TnClientDataSet& cds = abrir(QStringLiteral("TVorbDMRelacProcesReferencProduto")).nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_THROW(cds.FieldByName(u"NUMPROCREF").SetAsString(QStringLiteral("0001234-56.2024.4")), EnField);
    cds.FieldByName(u"NUMPROCREF").SetAsString(QStringLiteral("0001234-56.2024"));
    cds.FieldByName(u"CODIGOPRODUTO").SetAsLargeInt(10);
    cds.Post();
    EXPECT_EQ(quantos(QStringLiteral("RELACPROCESREFPRODUTO"), QStringLiteral("CODIGOPRODUTO")), 1);
}

TEST_F(CadastrosFiscais, EachRegisterHasItsMenuActionAndItsHiddenConsultation) {
    const auto lista = acoesDoPrograma();
    struct Caso {
        const char* acao;
        const char* categoria;
        int ordem;
        bool menu;
    };
    const Caso casos[] = {
        {"actTVorbDMAliquotaICMS", "10 Cadastros\\50 -Alíquotas", 20, true},
        {"actTVorbDCAliquotaICMS", "01 Cadastros\\20 -Alíquotas\\00 Consultas", 1, false},
        {"actTVorbDMHistoricoFis", "10 Cadastros", 120, true},
        {"actTVorbDCHistoricoFis", "01 Cadastros\\00 Consultas", 25, false},
        {"actTVorbDMMoedaExp", "10 Cadastros\\80 Moedas e Indexadores", 20, true},
        {"actTVorbDCMoedaExp", "01 Cadastros\\33 Moedas e Indexadores\\00 Consultas", 10, false},
        {"actTVorbDMProcesReferenc", "10 Cadastros\\130 -SPED", 110, true},
        {"actTVorbDCProcesReferenc", "01 Cadastros\\35 -SPED", 30, false},
        {"actTVorbDMRelacProcesReferencProduto", "10 Cadastros\\130 -SPED", 120, true},
        {"actTVorbDCRelacProcesReferencProduto", "01 Cadastros\\35 -SPED", 60, false},
    };
    for (const Caso& caso : casos) {
        const TnAction* acao = lista->FindAction(QString::fromLatin1(caso.acao));
        ASSERT_NE(acao, nullptr) << caso.acao;
        EXPECT_EQ(acao->Category(), QString::fromUtf8(caso.categoria)) << caso.acao;
        EXPECT_EQ(acao->MenuIndex(), caso.ordem) << caso.acao;
        EXPECT_EQ(acao->CriarMenu(), caso.menu) << caso.acao;
        EXPECT_EQ(acao->ControlaDireito(), caso.menu) << caso.acao;
    }
    EXPECT_TRUE(lista->FindAction(QStringLiteral("actTVorbDMProcesReferenc"))->MenuSeparador());
    EXPECT_EQ(lista->FindAction(QStringLiteral("actTVorbDMProcesReferenc"))->VerificaSelecao(),
              QStringLiteral("CODIGOEMPRESA"));
    EXPECT_EQ(lista->FindAction(QStringLiteral("actTVorbDMHistoricoFis"))->ImageIndex(), 115);
}

}  // namespace
