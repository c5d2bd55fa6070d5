#include "framework/process/TnDMPowerParam.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Pastas.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/process/ExecucaoProcesso.h"

using namespace Qt::StringLiterals;

namespace {

class TTesteProcessoPeriodo : public TnDMPowerParam {
  public:
    TTesteProcessoPeriodo() {
        zvetPowerParam().Add(u"pDataInicial"_s, TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam().Add(u"pDataFinal"_s, TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam().Add(u"pListarICMS"_s, TzvetTipoValor::SimNao).SetValorPadrao(u"1"_s);
        zvetPowerParam()
            .Add(u"pCodigoEstab"_s, TzvetTipoValor::Selecao)
            .SetExpressaoVisible(u"IGUAL(PLISTARICMS, 1)"_s);
    }

    void AntesConfigurar(TnFrm* form) override {
        TnDMPowerParam::AntesConfigurar(form);
        chamadas << u"AntesConfigurar"_s;
    }
    void zvetPowerParamConfigurarFieldDef(TzvetParamItem& item) override {
        chamadas << u"ConfigurarFieldDef %1 visível=%2"_s.arg(item.Alias()).arg(item.Visible());
    }
    void DepoisConfigurar(TnFrm* form) override {
        TnDMPowerParam::DepoisConfigurar(form);
        chamadas << u"DepoisConfigurar pCodigoEstab visível=%1"_s.arg(Param(u"pCodigoEstab"_s).Visible());
    }
    void zvetPowerParamParamChange(TzvetParamItem& item) override {
        chamadas << u"Change %1"_s.arg(item.Alias());
    }

    QStringList chamadas;
};
VORB_REGISTRAR_CLASSE(TTesteProcessoPeriodo)

class ProcessoCriado : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
    }
    void TearDown() override {
        nDMSelecao().DesfazerSelecao();
        Nutil::setFolderRoot(QString());
    }

    static TnDMPtr<TnDMPowerParam> criar() {
        return Nutilform::CriarDMNovo<TnDMPowerParam>(u"TTesteProcessoPeriodo"_s);
    }

    QTemporaryDir pasta_;
};

TEST_F(ProcessoCriado, CreationGivesTheValuesTypedLastThenTheSelectedPeriod) {
    {
        auto anterior = criar();
        anterior->Param(u"pDataInicial"_s).SetAsString(u"01/01/2020"_s);
        anterior->Param(u"pListarICMS"_s).SetAsBoolean(false);
        anterior->zvetPowerParam().GuardarValores(anterior->NomeParametrosINI());
    }
    nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));

    auto processo = criar();
    EXPECT_EQ(processo->Param(u"pDataInicial"_s).AsString(), u"01/03/2024"_s);
    EXPECT_EQ(processo->Param(u"pDataFinal"_s).AsString(), u"31/03/2024"_s);
    EXPECT_EQ(processo->Param(u"pListarICMS"_s).AsString(), u"0"_s);

    // Forgotten: the defaults come back, now and at the next creation.
    processo->LimparParamsINI();
    EXPECT_EQ(processo->Param(u"pListarICMS"_s).AsString(), u"1"_s);
    EXPECT_EQ(processo->Param(u"pDataInicial"_s).AsString(), QString());
    EXPECT_EQ(criar()->Param(u"pListarICMS"_s).AsString(), u"1"_s);
}

TEST_F(ProcessoCriado, TheScreenIsConfiguredInTheFrameworksOrderAndUserEditsReachTheHandlers) {
    auto processo = criar();
    auto& periodo = dynamic_cast<TTesteProcessoPeriodo&>(*processo);
    periodo.Param(u"pListarICMS"_s).SetAsBoolean(false);
    periodo.Configurar();
    periodo.SetControlValues(u"pListarICMS"_s, u"Sim"_s);
    EXPECT_EQ(
        periodo.chamadas,
        QStringList({"AntesConfigurar", "ConfigurarFieldDef pDataInicial visível=1",
                     "ConfigurarFieldDef pDataFinal visível=1", "ConfigurarFieldDef pListarICMS visível=1",
                     "ConfigurarFieldDef pCodigoEstab visível=1", "DepoisConfigurar pCodigoEstab visível=0",
                     "Change pListarICMS"}));
    // The expressions ran before DepoisConfigurar, and again after the user's edit.
    EXPECT_TRUE(periodo.Param(u"pCodigoEstab"_s).Visible());
}

}  // namespace
