#include "books/entry/VorbDMLctoFisEntCFOP.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/core/RunMode.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Selecao.h"

using namespace Qt::StringLiterals;

namespace {

class LinhasCFOPEntrada : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 5;
    void SetUp() override {
        LctoFisTeste::SetUp();
        natureza({.cfop = 1102});
        natureza({.cfop = 1933, .icms = true, .iss = true, .tabelaContabil = 7});
        natureza({.cfop = 5102});
        documento(Livro::Entrada, chave, QDate(2024, 3, 10));
        selecionarMarco2024();
    }
    void TearDown() override {
        Nutil::setRunMode({});
        LctoFisTeste::TearDown();
    }
    TnDMClientDataSet& linhas() { return abrir(u"TVorbDMLctoFisEntCFOP"_s); }

    struct Linha {
        int cfop = 1102;
        QVariant tipo = 1;
        double aliquota = 17;
        double contabil = 1000;
        QVariant isentas{};
        QVariant base{};
        QVariant tabela{};
    };
    static void preencher(TnClientDataSet& cds, const Linha& l) {
        cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
        cds.FieldByName(u"CHAVELCTOFISENT").SetValue(chave);
        cds.FieldByName(u"CODIGOCFOP").SetAsInteger(l.cfop);
        cds.FieldByName(u"TIPOIMPOSTO").SetValue(l.tipo);
        cds.FieldByName(u"ALIQIMPOSTO").SetAsFloat(l.aliquota);
        cds.FieldByName(u"VALORCONTABILIMPOSTO").SetAsFloat(l.contabil);
        cds.FieldByName(u"ISENTASIMPOSTO").SetValue(l.isentas);
        cds.FieldByName(u"BASECALCULOIMPOSTO").SetValue(l.base);
        cds.FieldByName(u"CODIGOTABCTBFIS").SetValue(l.tabela);
    }
    static Erro gravar(TnClientDataSet& cds, const Linha& l) {
        cds.Append();
        const Erro erro = erroDe([&] {
            preencher(cds, l);
            cds.Post();
        });
        if (cds.State() != dsBrowse) cds.Cancel();
        return erro;
    }
};

TEST_F(LinhasCFOPEntrada, DescriptionsAndMenuActions) {
    for (const char* classe : {"TVorbDMLctoFisEntCFOP", "TVorbDCLctoFisEntCFOP"}) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(QLatin1String(classe));
        ASSERT_NE(descricao, nullptr) << classe;
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe;
        EXPECT_EQ(Nutilform::ChavePrimaria(QLatin1String(classe)).toStdString(),
                  "CODIGOEMPRESA;CHAVELCTOFISENT;TIPOIMPOSTO;CODIGOCFOP;ALIQIMPOSTO");
    }
    EXPECT_EQ(Nutilform::PegarTipoObjeto(u"TVorbDMLctoFisEntCFOP"_s), 1);
    EXPECT_EQ(Nutilform::PegarTipoObjeto(u"TVorbDCLctoFisEntCFOP"_s), 2);
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* registro = lista.FindAction(u"actTVorbDMLctoFisEntCFOP"_s);
    const TnAction* consulta = lista.FindAction(u"actTVorbDCLctoFisEntCFOP"_s);
    ASSERT_TRUE(registro && consulta);
    EXPECT_EQ(registro->Category(), u"02 Movimentos\\10 Entradas"_s);
    EXPECT_EQ(consulta->Category(), u"02 Movimentos\\20 Saídas\\00 Consultas"_s);
    EXPECT_EQ(registro->Caption(), u"Entradas - Naturezas"_s);
    EXPECT_FALSE(consulta->ControlaDireito());
}

TEST_F(LinhasCFOPEntrada, ALineTakesDateAndEstablishmentOfItsDocumentAndZerosForEmptyValues) {
    TnClientDataSet& cds = linhas().nClientDataSet();
    EXPECT_EQ(gravar(cds, {.tabela = 0}).mensagem, QString());
    const auto gravadas = linhasCFOP(Livro::Entrada, chave);
    ASSERT_EQ(gravadas.size(), 1u);
    const QVariantList& linha = gravadas[0];
    EXPECT_EQ(linha[4].toDouble(), 0.0);  // base
    EXPECT_EQ(linha[6].toDouble(), 0.0);  // exempt
    EXPECT_TRUE(linha[9].isNull());       // accounting table 0 means none
    EXPECT_EQ(linha[10].toInt(), estab);
    EXPECT_EQ(linha[11].toDate(), QDate(2024, 3, 10));

    // The lookup shows the stored line at once.
    TnDMClientDataSet& consulta = abrir(u"TVorbDCLctoFisEntCFOP"_s);
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(gravar(cds, {.cfop = 1933, .tipo = 3, .aliquota = 5}).mensagem, QString());
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 2);
}

TEST_F(LinhasCFOPEntrada, RefusedLinesNameTheField) {
    struct Caso {
        const char* nome;
        Linha linha;
        bool web = false;
        QString campo{};
        QString mensagem{};
    };
    const Caso casos[] = {
        {"exit CFOP",
         {.cfop = 5102},
         false,
         "CODIGOCFOP",
         "Código de Operação Fiscal (CFOP) inválido para Entradas!"},
        {"exit CFOP on the web", {.cfop = 5102}, true, {}, {}},
        {"negative exempt",
         {.isentas = -1.0},
         false,
         "ISENTASIMPOSTO",
         "O Isentas Imposto deve ser igual ou superior a zero!"},
        {"negative exempt on the web", {.isentas = -1.0}, true, {}, {}},
        {"negative base on the web",
         {.base = -0.01},
         true,
         "BASECALCULOIMPOSTO",
         "O Base Cálculo deve ser igual ou superior a zero!"},
        {"negative accounting value",
         {.contabil = -1},
         false,
         "VALORCONTABILIMPOSTO",
         "O Valor Contábil deve ser igual ou superior a zero!"},
    };
    TnClientDataSet& cds = linhas().nClientDataSet();
    for (const Caso& caso : casos) {
        Nutil::RunMode modo;
        modo.httpExe = caso.web;
        Nutil::setRunMode(modo);
        const Erro erro = gravar(cds, caso.linha);
        EXPECT_EQ(erro.campo, caso.campo) << caso.nome;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.nome;
        nDMConexao().ExecuteCommand(u"delete from LCTOFISENTCFOP"_s);
    }
}

TEST_F(LinhasCFOPEntrada, ImportedLinesCompleteFromTheirDocumentAndCFOP) {
    nDMConexao().ExecuteCommand(u"update LCTOFISENT set CANCELADA = '1'"_s);
    TnDMClientDataSet& modulo = linhas();
    modulo.SetImportacao(true);
    TnClientDataSet& cds = modulo.nClientDataSet();
    EXPECT_EQ(gravar(cds, {.cfop = 1933, .tipo = QVariant(), .base = 900.0}).mensagem, QString());
    const auto gravadas = linhasCFOP(Livro::Entrada, chave);
    ASSERT_EQ(gravadas.size(), 1u);
    const QVariantList& linha = gravadas[0];
    EXPECT_EQ(linha[1].toInt(), 3);  // the CFOP assesses ICMS and ISS
    for (int valor = 3; valor <= 8; ++valor) EXPECT_EQ(linha[valor].toDouble(), 0.0) << valor;
    EXPECT_EQ(linha[9].toInt(), 7);  // the CFOP's accounting table
    EXPECT_EQ(linha[10].toInt(), estab);
    EXPECT_EQ(linha[11].toDate(), QDate(2024, 3, 10));
}

TEST_F(LinhasCFOPEntrada, WebRoutinesAnswerFromTheConfiguration) {
    natureza({.cfop = 1949, .icms = false});
    natureza({.cfop = 1353, .icms = false, .iss = true});
    for (const auto& [cfop, tipo] :
         {std::pair{1102, "1"}, std::pair{1353, "2"}, std::pair{1933, "3"}, std::pair{1949, "0"}})
        EXPECT_EQ(TVorbDMLctoFisEntCFOP::GetTipoImpostoCloudAjax(empresa, estab, cfop), QLatin1String(tipo))
            << cfop;
    EXPECT_EQ(TVorbDMLctoFisEntCFOP::GetTabCTBFisCloudAjax(empresa, estab, 1933), u"7"_s);
    EXPECT_EQ(TVorbDMLctoFisEntCFOP::CarregarCampoDigiFilialAjax(empresa, estab), QString());
    nDMConexao().ExecuteCommand(
        u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, DIGLCTOFISENT) values (1, 1, '1;2')"_s);
    EXPECT_EQ(TVorbDMLctoFisEntCFOP::CarregarCampoDigiFilialAjax(empresa, estab), u"1;2"_s);
}

TEST_F(LinhasCFOPEntrada, ProposedRateFollowsTheSuppliersStateUntilTheDocumentIsDistributed) {
    nDMConexao().ExecuteCommand(
        u"update ESTADO set ALIQICMSINTERNA = 17, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'SC'"_s);
    nDMConexao().ExecuteCommand(
        u"update ESTADO set ALIQICMSINTERNA = 19, ALIQICMSEXTERNA = 7 where SIGLAESTADO = 'PR'"_s);
    EXPECT_EQ(TVorbDMLctoFisEntCFOP::RetornaAliquotaCloudAjax(empresa, estab, chave), 17.0);  // same state
    nDMConexao().ExecuteCommand(u"update PESSOA set SIGLAESTADO = 'PR'"_s);
    EXPECT_EQ(TVorbDMLctoFisEntCFOP::RetornaAliquotaCloudAjax(empresa, estab, chave), 7.0);
    TnClientDataSet& cds = linhas().nClientDataSet();
    EXPECT_EQ(gravar(cds, {.contabil = 600}).mensagem, QString());
    EXPECT_EQ(TVorbDMLctoFisEntCFOP::RetornaAliquotaCloudAjax(empresa, estab, chave), 7.0);
    EXPECT_EQ(gravar(cds, {.aliquota = 12, .contabil = 400}).mensagem, QString());
    EXPECT_EQ(TVorbDMLctoFisEntCFOP::RetornaAliquotaCloudAjax(empresa, estab, chave), 0.0);
}

}  // namespace
