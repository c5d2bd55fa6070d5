#include "config/VorbDMCfgEstabFis.h"

#include "config/CfgTeste_test.h"
#include "framework/app/AcoesPadrao.h"
#include "framework/core/Errors.h"
#include "framework/data/WidgetContainer.h"

using namespace Qt::StringLiterals;

namespace {

class CfgEstabFis : public CfgTeste {
  protected:
    void SetUp() override {
        CfgTeste::SetUp();
        modulo = &abrir(QStringLiteral("TVorbDMCfgEstabFis"));
    }
    TnClientDataSet& cds() { return modulo->nClientDataSet(); }
    TnField& campo(const char16_t* nome) { return cds().FieldByName(QStringView(nome)); }
    // A new row of the selected establishment, with what the screen asks for.
    void novaLinha() {
        cds().Append();
        campo(u"CONTADORRESPFISCAL").SetAsInteger(1);
    }

    TnDMClientDataSet* modulo = nullptr;
};

TEST_F(CfgEstabFis, ANewRowTakesTheSelectionAndTheDefaultsAndIsTheOnlyOne) {
    novaLinha();
    EXPECT_EQ(campo(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(campo(u"CODIGOESTAB").AsInteger(), 1);
    EXPECT_EQ(campo(u"USASINTEGRA").AsInteger(), 1);
    EXPECT_EQ(campo(u"USACONTROLEAIDF").AsString(), QStringLiteral("0"));
    EXPECT_EQ(campo(u"LANCAACRESCIMOFINANCEIRO").AsString(), QStringLiteral("0"));
    EXPECT_EQ(campo(u"DIGLCTOFISENT").AsString(), QStringLiteral("1;2;3;4;5"));
    EXPECT_EQ(campo(u"DIGLCTOFISSAI").AsString(), QStringLiteral("1;2;3;4;5"));
    EXPECT_EQ(campo(u"CONTABILIZA").AsInteger(), 0);
    EXPECT_EQ(campo(u"CONTABILIZAGER").AsString(), QStringLiteral("0"));
    EXPECT_EQ(campo(u"FORMACONTABILIZAGER").AsInteger(), 0);
    EXPECT_FALSE(modulo->EdEnabledField(QStringLiteral("CODIGOESTAB")));
    EXPECT_EQ(campo(u"USACONTROLEAIDF").DisplayLabel(), QStringLiteral("Valida AIDF/AUPD"));
    cds().Post();
    EXPECT_EQ(quantos(QStringLiteral("CFGESTABFIS"), QStringLiteral("CODIGOESTAB")), 1);

    // One configuration per establishment, and none is deleted here: both end silently.
    EXPECT_THROW(cds().Append(), EnAbort);
    EXPECT_EQ(cds().State(), dsBrowse);
    EXPECT_THROW(cds().Delete(), EnAbort);
    EXPECT_EQ(quantos(QStringLiteral("CFGESTABFIS"), QStringLiteral("CODIGOESTAB")), 1);
}

TEST_F(CfgEstabFis, TheAccountingFieldsFollowTheIntegrationMode) {
    novaLinha();
    campo(u"CONTABILIZA").SetAsInteger(2);
    EXPECT_TRUE(modulo->EdEnabledField(QStringLiteral("DATAINICIALCONTABILIZA")));
    EXPECT_TRUE(modulo->EdRequiredField(QStringLiteral("DATAINICIALCONTABILIZA")));
    EXPECT_TRUE(modulo->EdEnabledField(QStringLiteral("CONTABILIZAGER")));
    EXPECT_FALSE(modulo->EdEnabledField(QStringLiteral("FORMACONTABILIZAGER")));
    campo(u"DATAINICIALCONTABILIZA").SetAsDate(QDate(2024, 1, 1));
    campo(u"CONTABILIZAGER").SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(modulo->EdEnabledField(QStringLiteral("FORMACONTABILIZAGER")));
    EXPECT_TRUE(modulo->EdRequiredField(QStringLiteral("FORMACONTABILIZAGER")));

    campo(u"CONTABILIZA").SetAsInteger(0);
    EXPECT_TRUE(campo(u"DATAINICIALCONTABILIZA").IsNull());
    for (const char* dependente : {"DATAINICIALCONTABILIZA", "CONTABILIZAGER", "FORMACONTABILIZAGER"}) {
        EXPECT_FALSE(modulo->EdEnabledField(QString::fromLatin1(dependente))) << dependente;
        EXPECT_FALSE(modulo->EdRequiredField(QString::fromLatin1(dependente))) << dependente;
    }
}

TEST_F(CfgEstabFis, OnLineIntegrationNeedsTheCompanyInTheAccountingModule) {
    novaLinha();
    campo(u"CONTABILIZA").SetAsInteger(2);
    campo(u"DATAINICIALCONTABILIZA").SetAsDate(QDate(2024, 1, 1));
    const Erro erro = erroDe([&] { cds().Post(); });
    EXPECT_EQ(erro.campo, QStringLiteral("CONTABILIZA"));
    EXPECT_EQ(erro.mensagem, QStringLiteral("Esta empresa não esta configurada no módulo Contabilidade!"));
    EXPECT_EQ(cds().State(), dsInsert);

    for (int offLine : {1, 3}) {
        campo(u"CONTABILIZA").SetAsInteger(offLine);
        EXPECT_EQ(erroDe([&] { modulo->ValidarDado(); }).mensagem, QString()) << offLine;
    }
    executar(QStringLiteral("insert into CFGEMPRESACTB (CODIGOEMPRESA) values (1)"));
    campo(u"CONTABILIZA").SetAsInteger(2);
    campo(u"DATAINICIALCONTABILIZA").SetAsDate(QDate(2024, 1, 1));
    cds().Post();
    EXPECT_EQ(gravado(QStringLiteral("CFGESTABFIS"), QStringLiteral("CONTABILIZA"),
                      QStringLiteral("CODIGOESTAB = 1")),
              QVariant(2));
}

TEST_F(CfgEstabFis, AnImportSkipsTheAccountingCheck) {
    modulo->SetImportacao(true);
    novaLinha();
    campo(u"CONTABILIZA").SetAsInteger(2);
    campo(u"DATAINICIALCONTABILIZA").SetAsDate(QDate(2024, 1, 1));
    cds().Post();
    EXPECT_EQ(gravado(QStringLiteral("CFGESTABFIS"), QStringLiteral("CONTABILIZA"),
                      QStringLiteral("CODIGOESTAB = 1")),
              QVariant(2));
}

TEST_F(CfgEstabFis, TheBankFeeGoesDownToMinusOnePointZeroOne) {
    novaLinha();
    campo(u"LANCAACRESCIMOFINANCEIRO").SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(modulo->EdEnabledField(QStringLiteral("VALORTARIFA")));
    campo(u"VALORTARIFA").SetAsString(QStringLiteral("-1.01"));
    const Erro erro = erroDe([&] { campo(u"VALORTARIFA").SetAsString(QStringLiteral("-1.02")); });
    EXPECT_EQ(erro.campo, QStringLiteral("VALORTARIFA"));
    EXPECT_EQ(erro.mensagem, QStringLiteral("Valor inválido para Tarifa Bancária"));
    EXPECT_DOUBLE_EQ(campo(u"VALORTARIFA").AsFloat(), -1.01);
    campo(u"LANCAACRESCIMOFINANCEIRO").SetAsString(QStringLiteral("0"));
    EXPECT_FALSE(modulo->EdEnabledField(QStringLiteral("VALORTARIFA")));
}

// Readers of the establishment configuration see a posted change at once, and open modules of
// the company read their rows again.
TEST_F(CfgEstabFis, APostRefreshesTheEstablishmentCacheAndTheCompanyModules) {
    TnDMClientDataSet& importacoes = abrir(QStringLiteral("TVorbDCCFGImpNFE"));
    executar(QStringLiteral(
        "insert into CFGIMPNFE (CODIGOEMPRESA, SEQCFGIMPNFE, DESCRCFGIMPNFE) values (1, 1, 'NF-e')"));
    EXPECT_EQ(importacoes.nClientDataSet().RecordCount(), 0);
    novaLinha();
    cds().Post();
    EXPECT_EQ(importacoes.nClientDataSet().RecordCount(), 1);
    EXPECT_TRUE(ControleEstab().TemConfiguracao(1, 1));
    EXPECT_FALSE(ControleEstab().TemConfiguracao(1, 2));
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, QStringLiteral("Contabiliza")), 0);
    EXPECT_EQ(ControleEstab().AsString(1, 1, QStringLiteral("SiglaEstado")), QStringLiteral("SC"));
    EXPECT_EQ(ControleEstab().AsString(1, 1, QStringLiteral("DIGLCTOFISENT")), QStringLiteral("1;2;3;4;5"));

    cds().Edit();
    campo(u"CONTABILIZA").SetAsInteger(3);
    campo(u"USACONTROLEAIDF").SetAsString(QStringLiteral("1"));
    cds().Post();
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, QStringLiteral("CONTABILIZA")), 3);
    EXPECT_TRUE(ControleEstab().AsBoolean(1, 1, QStringLiteral("USACONTROLEAIDF")));
}

// The general-registers module shows every row and keeps its own caches.
TEST_F(CfgEstabFis, InGeneralRegistersModeRowsAreFreeAndNoCacheIsTouched) {
    novaLinha();
    cds().Post();
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, QStringLiteral("USASINTEGRA")), 1);

    Nutilpersonal::SetUseHask(true);
    EXPECT_EQ(TVorbDMCfgEstabFis::PegarVerificaSelecao(), QString());
    cds().Edit();
    campo(u"USASINTEGRA").SetAsInteger(4);
    cds().Post();
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, QStringLiteral("USASINTEGRA")), 1);

    cds().Append();
    EXPECT_EQ(cds().State(), dsInsert);
    EXPECT_TRUE(campo(u"CODIGOESTAB").IsNull());
    cds().Cancel();
    EXPECT_THROW(cds().Delete(), EnAbort);
}

// The screen's commands open their classes by name; whether the class exists is the opener's
// business.
TEST_F(CfgEstabFis, TheScreenCommandsAskTheProgramToOpenTheirClasses) {
    std::vector<PedidoAbrirClasse> pedidos;
    Nutilform::SetAbridorClasses([&](const PedidoAbrirClasse& pedido) { pedidos.push_back(pedido); });
    auto& estab = static_cast<TVorbDMCfgEstabFis&>(*modulo);
    for (const char* acao : {"actComplementares", "actDEFISRegrasContabeis", "actDEFISRegrasFiscais"})
        EXPECT_TRUE(estab.AcoesFormulario().FindAction(QString::fromLatin1(acao))->Execute()) << acao;
    Nutilform::SetAbridorClasses({});
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[0].tipo, PedidoAbrirClasse::Tipo::Cadastro);
    EXPECT_EQ(pedidos[0].classe, QStringLiteral("TVorbDMCFOPCompl"));
    EXPECT_EQ(pedidos[1].classe, QStringLiteral("TVorbDPDASNRegraCtb"));
    EXPECT_EQ(pedidos[2].classe, QStringLiteral("TVorbDPDASNRegraFis"));
    EXPECT_EQ(pedidos[2].classeCss, QStringLiteral("btn-grid-green"));
    EXPECT_TRUE(estab.AcoesFormulario().FindAction(QStringLiteral("actDEFISRegrasFiscais"))->CriarHTTP());
}

}  // namespace

namespace {

TEST(CfgEstabFisWeb, TheWebLayoutIsOneFieldListAcrossTheScreen) {
    const auto container = Nutilwidget::CriarWidgetContainer(u"TVorbDMCfgEstabFis"_s);
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->Problemas(container->LayoutCloud()).isEmpty());
    ASSERT_EQ(container->Widgets().size(), 1u);
    EXPECT_EQ(container->Widgets().front().Tipo, TnTipoWidget::twCampos);
    EXPECT_TRUE(container->Widgets().front().Parametros.isEmpty());  // every column
}

}  // namespace
