#include "cfop/assessment/VorbDMCadastrosFiscais.h"

#include <gtest/gtest.h>

#include "cfop/assessment/ApuracaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class CadastrosFiscais : public ApuracaoTeste {};

TEST_F(CadastrosFiscais, ARateGetsTheNextFreeCodeAndItsDefaults) {
    executar(u"insert into ALIQUOTAICMS (CODIGOALIQICMS, DESCRALIQICMS) values (7, 'Sete')"_s);
    TnDMClientDataSet& aliquotas = abrir(u"TVorbDMAliquotaICMS"_s);
    TnClientDataSet& cds = aliquotas.nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOALIQICMS").AsInteger(), 8);
    EXPECT_EQ(cds.FieldByName(u"DESTINODIFERENCA").AsInteger(), 1);
    cds.FieldByName(u"DESCRALIQICMS").SetAsString(u"Interestadual"_s);
    cds.FieldByName(u"ALIQICMS").SetAsFloat(12);
    cds.FieldByName(u"PERCREDUCAOICMS").SetAsFloat(33.3333);
    cds.Post();
    EXPECT_EQ(gravado(u"ALIQUOTAICMS"_s, u"ALIQICMS;DESTINODIFERENCA"_s, u"CODIGOALIQICMS = 8"_s)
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
    TnClientDataSet& cds = abrir(u"TVorbDMAliquotaICMS"_s).nClientDataSet();
    for (const Caso& caso : casos) {
        cds.Append();
        cds.FieldByName(u"CODIGOALIQICMS").SetAsInteger(caso.codigo);
        cds.FieldByName(u"DESCRALIQICMS").SetAsString(u"Caso"_s);
        cds.FieldByName(u"ALIQICMS").SetAsFloat(caso.aliquota);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QString::fromLatin1(caso.campo)) << caso.codigo << " " << caso.aliquota;
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(caso.mensagem)) << caso.codigo << " " << caso.aliquota;
        if (!erro.mensagem.isEmpty()) cds.Cancel();
    }
    EXPECT_EQ(quantos(u"ALIQUOTAICMS"_s, u"CODIGOALIQICMS"_s), 2);
}

TEST_F(CadastrosFiscais, AHistoryCodeOutOfRangeIsRefused) {
    TnClientDataSet& cds = abrir(u"TVorbDMHistoricoFis"_s).nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOHISTFIS").AsInteger(), 1);
    cds.FieldByName(u"CODIGOHISTFIS").SetAsInteger(10000);
    cds.FieldByName(u"DESCRHISTFIS").SetAsString(u"Valor referente a frete"_s);
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_EQ(erro.campo, u"CODIGOHISTFIS"_s);
    EXPECT_EQ(erro.mensagem, u"Código do histórico/observação inválido!"_s);
}

TEST_F(CadastrosFiscais, ExportCurrenciesComeWithTheDatabaseAndTheLookupsOnlyRead) {
    TnDMClientDataSet& consulta = abrir(u"VorbDCMoedaExp"_s);
    EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
    EXPECT_TRUE(consulta.nClientDataSet().Locate(u"CODIGO"_s, 220));
    EXPECT_EQ(consulta.nClientDataSet().FieldByName(u"SIMBOLO").AsString(), u"US$"_s);
    EXPECT_THROW(consulta.nClientDataSet().Append(), EnError);
    EXPECT_EQ(consulta.Descricao().CadCons(), u"VorbDMMoedaExp"_s);
    EXPECT_EQ(DescricoesRegistradas().procurar(u"TVorbDMMoedaExp"_s)->CadCons(), u"VorbDCMoedaExp"_s);
}

// A process number of more than 15 characters can be registered but not related to products.
TEST_F(CadastrosFiscais, TheRelationToProductsKeepsFifteenCharactersOfTheProcess) {
    inserirEmpresa(1, u"Alfa"_s);
    executar(
        u"insert into GRUPOPRODUTO (CODIGOEMPRESA, CODIGOGRUPOPRODUTO, DESCRGRUPOPRODUTO) "
        "values (1, 1, 'Geral')"_s);
    executar(
        u"insert into PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, CODIGOGRUPOPRODUTO) "
        "values (1, 10, 'Parafuso', 1)"_s);
    nDMSelecao().DefinirEmpresa(1);
    TnClientDataSet& cds = abrir(u"TVorbDMRelacProcesReferencProduto"_s).nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_THROW(cds.FieldByName(u"NUMPROCREF").SetAsString(u"0001234-56.2024.4"_s), EnField);
    cds.FieldByName(u"NUMPROCREF").SetAsString(u"0001234-56.2024"_s);
    cds.FieldByName(u"CODIGOPRODUTO").SetAsLargeInt(10);
    cds.Post();
    EXPECT_EQ(quantos(u"RELACPROCESREFPRODUTO"_s, u"CODIGOPRODUTO"_s), 1);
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
    EXPECT_TRUE(lista->FindAction(u"actTVorbDMProcesReferenc"_s)->MenuSeparador());
    EXPECT_EQ(lista->FindAction(u"actTVorbDMProcesReferenc"_s)->VerificaSelecao(), u"CODIGOEMPRESA"_s);
    EXPECT_EQ(lista->FindAction(u"actTVorbDMHistoricoFis"_s)->ImageIndex(), 115);
}

}  // namespace
