#include "framework/process/TnDMPowerParam.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Pastas.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/process/ExecucaoProcesso.h"

namespace {

class TTesteProcessoPeriodo : public TnDMPowerParam {
  public:
    TTesteProcessoPeriodo() {
        zvetPowerParam().Add(QStringLiteral("pDataInicial"), TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam().Add(QStringLiteral("pDataFinal"), TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam()
            .Add(QStringLiteral("pListarICMS"), TzvetTipoValor::SimNao)
            .SetValorPadrao(QStringLiteral("1"));
        zvetPowerParam()
            .Add(QStringLiteral("pCodigoEstab"), TzvetTipoValor::Selecao)
            .SetExpressaoVisible(QStringLiteral("IGUAL(PLISTARICMS, 1)"));
    }

    void AntesConfigurar(TnFrm* form) override {
        TnDMPowerParam::AntesConfigurar(form);
        chamadas << QStringLiteral("AntesConfigurar");
    }
    void zvetPowerParamConfigurarFieldDef(TzvetParamItem& item) override {
        chamadas << QStringLiteral("ConfigurarFieldDef %1 visível=%2").arg(item.Alias()).arg(item.Visible());
    }
    void DepoisConfigurar(TnFrm* form) override {
        TnDMPowerParam::DepoisConfigurar(form);
        chamadas << QStringLiteral("DepoisConfigurar pCodigoEstab visível=%1")
                        .arg(Param(QStringLiteral("pCodigoEstab")).Visible());
    }
    void zvetPowerParamParamChange(TzvetParamItem& item) override {
        chamadas << QStringLiteral("Change %1").arg(item.Alias());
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
        return Nutilform::CriarDMNovo<TnDMPowerParam>(QStringLiteral("TTesteProcessoPeriodo"));
    }

    QTemporaryDir pasta_;
};

TEST_F(ProcessoCriado, CreationGivesTheValuesTypedLastThenTheSelectedPeriod) {
    {
        auto anterior = criar();
        anterior->Param(QStringLiteral("pDataInicial")).SetAsString(QStringLiteral("01/01/2020"));
        anterior->Param(QStringLiteral("pListarICMS")).SetAsBoolean(false);
        anterior->zvetPowerParam().GuardarValores(anterior->NomeParametrosINI());
    }
    nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));

    auto processo = criar();
    EXPECT_EQ(processo->Param(QStringLiteral("pDataInicial")).AsString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(processo->Param(QStringLiteral("pDataFinal")).AsString(), QStringLiteral("31/03/2024"));
    EXPECT_EQ(processo->Param(QStringLiteral("pListarICMS")).AsString(), QStringLiteral("0"));

    // Forgotten: the defaults come back, now and at the next creation.
    processo->LimparParamsINI();
    EXPECT_EQ(processo->Param(QStringLiteral("pListarICMS")).AsString(), QStringLiteral("1"));
    EXPECT_EQ(processo->Param(QStringLiteral("pDataInicial")).AsString(), QString());
    EXPECT_EQ(criar()->Param(QStringLiteral("pListarICMS")).AsString(), QStringLiteral("1"));
}

TEST_F(ProcessoCriado, TheScreenIsConfiguredInTheFrameworksOrderAndUserEditsReachTheHandlers) {
    auto processo = criar();
    auto& periodo = dynamic_cast<TTesteProcessoPeriodo&>(*processo);
    periodo.Param(QStringLiteral("pListarICMS")).SetAsBoolean(false);
    periodo.Configurar();
    periodo.SetControlValues(QStringLiteral("pListarICMS"), QStringLiteral("Sim"));
    EXPECT_EQ(
        periodo.chamadas,
        QStringList({"AntesConfigurar", "ConfigurarFieldDef pDataInicial visível=1",
                     "ConfigurarFieldDef pDataFinal visível=1", "ConfigurarFieldDef pListarICMS visível=1",
                     "ConfigurarFieldDef pCodigoEstab visível=1", "DepoisConfigurar pCodigoEstab visível=0",
                     "Change pListarICMS"}));
    // The expressions ran before DepoisConfigurar, and again after the user's edit.
    EXPECT_TRUE(periodo.Param(QStringLiteral("pCodigoEstab")).Visible());
}

}  // namespace
