#include "framework/process/TnDMPowerParamWizard.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Pastas.h"

namespace {

class TTesteRegrasWizard : public TnDM {};
VORB_REGISTRAR_CLASSE(TTesteRegrasWizard)

class TTesteGeradorWizard : public TnDMPowerParam {
  public:
    void Executar() override {
        TnDMPowerParam::Executar();
        MsgTree(tmSucesso, QStringLiteral("Regras geradas"), EmpItem());
    }
};
VORB_REGISTRAR_CLASSE(TTesteGeradorWizard)

class TTesteWizard : public TnDMPowerParamWizard {
  public:
    TTesteWizard() { zvetPowerParam().SetCaption(QStringLiteral("Assistente de Regras")); }
    void CriarListaDM() override {
        TnDMPowerParamWizard::CriarListaDM();
        AddDM(QStringLiteral("TTesteRegrasWizard"), QStringLiteral("Configuração \r\nde Regras"), false,
              true);
        AddDP(QStringLiteral("TVorbDPNaoConstruido"), QStringLiteral("Ausente"), false);
        AddDP(QStringLiteral("TTesteGeradorWizard"), QStringLiteral("Gerador de Regras"), true);
    }
};

TEST(TnDMPowerParamWizard, StepsAreCreatedByClassNameInOrderWhenReached) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    TTesteWizard wizard;
    wizard.Inicializar();
    EXPECT_EQ(wizard.GetTituloWizard(), QStringLiteral("Assistente de Regras"));
    ASSERT_EQ(wizard.QtdPassos(), 3);
    EXPECT_EQ(wizard.Passo(0).caption, QStringLiteral("Configuração \r\nde Regras"));
    EXPECT_EQ(wizard.PassoAtual(), -1);

    ASSERT_TRUE(wizard.Avancar());
    EXPECT_TRUE(dynamic_cast<TTesteRegrasWizard*>(wizard.ModuloPasso(0)));
    EXPECT_TRUE(wizard.ModuloPasso(0)->Inicializado());
    ASSERT_TRUE(wizard.Avancar());
    EXPECT_EQ(wizard.ModuloPasso(1), nullptr);  // a class that is not built: the step has no module
    wizard.SetEmpItem(wizard.MsgTree(tmInformacao, QStringLiteral("Assistente")));
    ASSERT_TRUE(wizard.Avancar());  // runs on entry, into the wizard's tree
    EXPECT_EQ(wizard.GetMsgTreeLista()->Texto(),
              QStringLiteral("[INFO] Assistente\n  [OK] Regras geradas\n"));
    EXPECT_FALSE(wizard.Avancar());
    EXPECT_TRUE(wizard.Voltar());
    EXPECT_EQ(wizard.PassoAtual(), 1);
    wizard.Finalizar();
    Nutil::setFolderRoot(QString());
}

}  // namespace
