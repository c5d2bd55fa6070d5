#include "framework/process/TnDMPowerParamWizard.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Pastas.h"

using namespace Qt::StringLiterals;

namespace {

class TTesteRegrasWizard : public TnDM {};
VORB_REGISTRAR_CLASSE(TTesteRegrasWizard)

class TTesteGeradorWizard : public TnDMPowerParam {
  public:
    void Executar() override {
        TnDMPowerParam::Executar();
        MsgTree(tmSucesso, u"Regras geradas"_s, EmpItem());
    }
};
VORB_REGISTRAR_CLASSE(TTesteGeradorWizard)

class TTesteWizard : public TnDMPowerParamWizard {
  public:
    TTesteWizard() { zvetPowerParam().SetCaption(u"Assistente de Regras"_s); }
    void CriarListaDM() override {
        TnDMPowerParamWizard::CriarListaDM();
        AddDM(u"TTesteRegrasWizard"_s, u"Configuração \r\nde Regras"_s, false, true);
        AddDP(u"TVorbDPNaoConstruido"_s, u"Ausente"_s, false);
        AddDP(u"TTesteGeradorWizard"_s, u"Gerador de Regras"_s, true);
    }
};

TEST(TnDMPowerParamWizard, StepsAreCreatedByClassNameInOrderWhenReached) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    TTesteWizard wizard;
    wizard.Inicializar();
    EXPECT_EQ(wizard.GetTituloWizard(), u"Assistente de Regras"_s);
    ASSERT_EQ(wizard.QtdPassos(), 3);
    EXPECT_EQ(wizard.Passo(0).caption, u"Configuração \r\nde Regras"_s);
    EXPECT_EQ(wizard.PassoAtual(), -1);

    ASSERT_TRUE(wizard.Avancar());
    EXPECT_TRUE(dynamic_cast<TTesteRegrasWizard*>(wizard.ModuloPasso(0)));
    EXPECT_TRUE(wizard.ModuloPasso(0)->Inicializado());
    ASSERT_TRUE(wizard.Avancar());
    EXPECT_EQ(wizard.ModuloPasso(1), nullptr);  // a class that is not built: the step has no module
    wizard.SetEmpItem(wizard.MsgTree(tmInformacao, u"Assistente"_s));
    ASSERT_TRUE(wizard.Avancar());  // runs on entry, into the wizard's tree
    EXPECT_EQ(wizard.GetMsgTreeLista()->Texto(), u"[INFO] Assistente\n  [OK] Regras geradas\n"_s);
    EXPECT_FALSE(wizard.Avancar());
    EXPECT_TRUE(wizard.Voltar());
    EXPECT_EQ(wizard.PassoAtual(), 1);
    wizard.Finalizar();
    Nutil::setFolderRoot(QString());
}

}  // namespace
