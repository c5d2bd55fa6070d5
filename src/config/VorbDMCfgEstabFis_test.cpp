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
        modulo = &abrir(u"TVorbDMCfgEstabFis"_s);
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
    EXPECT_EQ(campo(u"USACONTROLEAIDF").AsString(), u"0"_s);
    EXPECT_EQ(campo(u"LANCAACRESCIMOFINANCEIRO").AsString(), u"0"_s);
    EXPECT_EQ(campo(u"DIGLCTOFISENT").AsString(), u"1;2;3;4;5"_s);
    EXPECT_EQ(campo(u"DIGLCTOFISSAI").AsString(), u"1;2;3;4;5"_s);
    EXPECT_EQ(campo(u"CONTABILIZA").AsInteger(), 0);
    EXPECT_EQ(campo(u"CONTABILIZAGER").AsString(), u"0"_s);
    EXPECT_EQ(campo(u"FORMACONTABILIZAGER").AsInteger(), 0);
    EXPECT_FALSE(modulo->EdEnabledField(u"CODIGOESTAB"_s));
    EXPECT_EQ(campo(u"USACONTROLEAIDF").DisplayLabel(), u"Valida AIDF/AUPD"_s);
    cds().Post();
    EXPECT_EQ(quantos(u"CFGESTABFIS"_s, u"CODIGOESTAB"_s), 1);

    // One configuration per establishment, and none is deleted here: both end silently.
    EXPECT_THROW(cds().Append(), EnAbort);
    EXPECT_EQ(cds().State(), dsBrowse);
    EXPECT_THROW(cds().Delete(), EnAbort);
    EXPECT_EQ(quantos(u"CFGESTABFIS"_s, u"CODIGOESTAB"_s), 1);
}

TEST_F(CfgEstabFis, TheAccountingFieldsFollowTheIntegrationMode) {
    novaLinha();
    campo(u"CONTABILIZA").SetAsInteger(2);
    EXPECT_TRUE(modulo->EdEnabledField(u"DATAINICIALCONTABILIZA"_s));
    EXPECT_TRUE(modulo->EdRequiredField(u"DATAINICIALCONTABILIZA"_s));
    EXPECT_TRUE(modulo->EdEnabledField(u"CONTABILIZAGER"_s));
    EXPECT_FALSE(modulo->EdEnabledField(u"FORMACONTABILIZAGER"_s));
    campo(u"DATAINICIALCONTABILIZA").SetAsDate(QDate(2024, 1, 1));
    campo(u"CONTABILIZAGER").SetAsString(u"1"_s);
    EXPECT_TRUE(modulo->EdEnabledField(u"FORMACONTABILIZAGER"_s));
    EXPECT_TRUE(modulo->EdRequiredField(u"FORMACONTABILIZAGER"_s));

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
    EXPECT_EQ(erro.campo, u"CONTABILIZA"_s);
    EXPECT_EQ(erro.mensagem, u"Esta empresa não esta configurada no módulo Contabilidade!"_s);
    EXPECT_EQ(cds().State(), dsInsert);

    for (int offLine : {1, 3}) {
        campo(u"CONTABILIZA").SetAsInteger(offLine);
        EXPECT_EQ(erroDe([&] { modulo->ValidarDado(); }).mensagem, QString()) << offLine;
    }
    executar(u"insert into CFGEMPRESACTB (CODIGOEMPRESA) values (1)"_s);
    campo(u"CONTABILIZA").SetAsInteger(2);
    campo(u"DATAINICIALCONTABILIZA").SetAsDate(QDate(2024, 1, 1));
    cds().Post();
    EXPECT_EQ(gravado(u"CFGESTABFIS"_s, u"CONTABILIZA"_s, u"CODIGOESTAB = 1"_s), QVariant(2));
}

TEST_F(CfgEstabFis, AnImportSkipsTheAccountingCheck) {
    modulo->SetImportacao(true);
    novaLinha();
    campo(u"CONTABILIZA").SetAsInteger(2);
    campo(u"DATAINICIALCONTABILIZA").SetAsDate(QDate(2024, 1, 1));
    cds().Post();
    EXPECT_EQ(gravado(u"CFGESTABFIS"_s, u"CONTABILIZA"_s, u"CODIGOESTAB = 1"_s), QVariant(2));
}

TEST_F(CfgEstabFis, TheBankFeeGoesDownToMinusOnePointZeroOne) {
    novaLinha();
    campo(u"LANCAACRESCIMOFINANCEIRO").SetAsString(u"1"_s);
    EXPECT_TRUE(modulo->EdEnabledField(u"VALORTARIFA"_s));
    campo(u"VALORTARIFA").SetAsString(u"-1.01"_s);
    const Erro erro = erroDe([&] { campo(u"VALORTARIFA").SetAsString(u"-1.02"_s); });
    EXPECT_EQ(erro.campo, u"VALORTARIFA"_s);
    EXPECT_EQ(erro.mensagem, u"Valor inválido para Tarifa Bancária"_s);
    EXPECT_DOUBLE_EQ(campo(u"VALORTARIFA").AsFloat(), -1.01);
    campo(u"LANCAACRESCIMOFINANCEIRO").SetAsString(u"0"_s);
    EXPECT_FALSE(modulo->EdEnabledField(u"VALORTARIFA"_s));
}

// Readers of the establishment configuration see a posted change at once, and open modules of
// the company read their rows again.
TEST_F(CfgEstabFis, APostRefreshesTheEstablishmentCacheAndTheCompanyModules) {
    TnDMClientDataSet& importacoes = abrir(u"TVorbDCCFGImpNFE"_s);
    executar(u"insert into CFGIMPNFE (CODIGOEMPRESA, SEQCFGIMPNFE, DESCRCFGIMPNFE) values (1, 1, 'NF-e')"_s);
    EXPECT_EQ(importacoes.nClientDataSet().RecordCount(), 0);
    novaLinha();
    cds().Post();
    EXPECT_EQ(importacoes.nClientDataSet().RecordCount(), 1);
    EXPECT_TRUE(ControleEstab().TemConfiguracao(1, 1));
    EXPECT_FALSE(ControleEstab().TemConfiguracao(1, 2));
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, u"Contabiliza"_s), 0);
    EXPECT_EQ(ControleEstab().AsString(1, 1, u"SiglaEstado"_s), u"SC"_s);
    EXPECT_EQ(ControleEstab().AsString(1, 1, u"DIGLCTOFISENT"_s), u"1;2;3;4;5"_s);

    cds().Edit();
    campo(u"CONTABILIZA").SetAsInteger(3);
    campo(u"USACONTROLEAIDF").SetAsString(u"1"_s);
    cds().Post();
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, u"CONTABILIZA"_s), 3);
    EXPECT_TRUE(ControleEstab().AsBoolean(1, 1, u"USACONTROLEAIDF"_s));
}

// The general-registers module shows every row and keeps its own caches.
TEST_F(CfgEstabFis, InGeneralRegistersModeRowsAreFreeAndNoCacheIsTouched) {
    novaLinha();
    cds().Post();
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, u"USASINTEGRA"_s), 1);

    Nutilpersonal::SetUseHask(true);
    EXPECT_EQ(TVorbDMCfgEstabFis::PegarVerificaSelecao(), QString());
    cds().Edit();
    campo(u"USASINTEGRA").SetAsInteger(4);
    cds().Post();
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, u"USASINTEGRA"_s), 1);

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
    EXPECT_EQ(pedidos[0].classe, u"TVorbDMCFOPCompl"_s);
    EXPECT_EQ(pedidos[1].classe, u"TVorbDPDASNRegraCtb"_s);
    EXPECT_EQ(pedidos[2].classe, u"TVorbDPDASNRegraFis"_s);
    EXPECT_EQ(pedidos[2].classeCss, u"btn-grid-green"_s);
    EXPECT_TRUE(estab.AcoesFormulario().FindAction(u"actDEFISRegrasFiscais"_s)->CriarHTTP());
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
