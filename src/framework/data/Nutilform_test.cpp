#include "framework/data/Nutilform.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/Acoes.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnAction.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/data/TnDMTeste_test.h"

// A registered class that is not a data module.
class TTesteNaoModulo : public TnObjetoRegistrado {};
VORB_REGISTRAR_CLASSE(TTesteNaoModulo)

namespace {

using Nutilform::CriarDM;
using Nutilform::DestruirDM;
using Nutilform::FindGlobalDataModule;

class RegistroModulos : public TesteModulos {};

TEST_F(RegistroModulos, CriarDMGivesTheLiveInstanceOfAClassAndInstanceName) {
    bool criado = false;
    TnDM* compartilhado = CriarDM(QStringLiteral("TTesteDMItem"), nullptr, QString(), &criado);
    ASSERT_NE(compartilhado, nullptr);
    EXPECT_TRUE(criado);
    // Class or data-set name, any case: the same instance, one more holder.
    EXPECT_EQ(CriarDM(QStringLiteral("testedmitem"), nullptr, QString(), &criado), compartilhado);
    EXPECT_FALSE(criado);
    TnDM* individual = CriarDM(QStringLiteral("TTesteDMItem"), nullptr, QStringLiteral("Individual"));
    ASSERT_NE(individual, nullptr);
    EXPECT_NE(individual, compartilhado);
    EXPECT_EQ(Nutilform::GetSufixo(*individual), QStringLiteral("Individual"));
    EXPECT_EQ(FindGlobalDataModule(QStringLiteral("TesteDMItem"), QStringLiteral("individual")), individual);
    EXPECT_EQ(Nutilform::ModulosDaClasse(QStringLiteral("TTesteDMItem")).size(), 2u);

    // The last holder frees it.
    DestruirDM(QStringLiteral("TTesteDMItem"));
    EXPECT_EQ(FindGlobalDataModule(QStringLiteral("TTesteDMItem")), compartilhado);
    DestruirDM(QStringLiteral("TTesteDMItem"));
    EXPECT_EQ(FindGlobalDataModule(QStringLiteral("TTesteDMItem")), nullptr);
    CriarDM(QStringLiteral("TTesteDMItem"), nullptr, QStringLiteral("Individual"));
    Nutilform::DestruirDMDefinitivo(QStringLiteral("TTesteDMItem"), QStringLiteral("Individual"));
    EXPECT_TRUE(TnDM::ModulosVivos().empty());
    DestruirDM(QStringLiteral("TTesteDMItem"), QStringLiteral("Ninguem"));  // nothing to free
}

TEST_F(RegistroModulos, AClassThatIsAbsentOrNotAModuleGivesNoModule) {
    EXPECT_EQ(CriarDM(QStringLiteral("TVorbDMInexistente")), nullptr);
    EXPECT_FALSE(Nutilform::CriarDMNovo(QStringLiteral("TVorbDMInexistente")));
    EXPECT_THROW(CriarDM(QStringLiteral("TTesteNaoModulo")), EnError);
}

TEST_F(RegistroModulos, CriarDMNovoGivesAnInstanceTheCallerOwnsAndThatIsLiveMeanwhile) {
    {
        TnDMPtr<TnDMClientDataSet> proprio =
            Nutilform::CriarDMNovo<TnDMClientDataSet>(QStringLiteral("TTesteDMItem"));
        ASSERT_TRUE(proprio);
        EXPECT_TRUE(proprio->Inicializado());
        EXPECT_EQ(Nutilform::ModulosDaClasse(QStringLiteral("TTesteDMItem")).size(), 1u);
        EXPECT_NE(CriarDM(QStringLiteral("TTesteDMItem")), proprio.get());  // never the shared one
    }
    ASSERT_EQ(Nutilform::ModulosDaClasse(QStringLiteral("TTesteDMItem")).size(), 1u);  // the shared one
}

// With the rights control on, a user without the right to the class's action gets no module.
TEST_F(RegistroModulos, AClassNotAllowedToTheUserGivesNoModule) {
    QTemporaryDir pasta;
    Nutil::setFolderRoot(pasta.path());
    TnConfig::reload();
    TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, true);
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO) "
                       "values (2, 'ana', 'x', '0', '1')"));
    Nutil::setUsuarioLogado(2, QStringLiteral("ana"));
    Ndmdireitousuario_u::nDMDireitoUsuario().Recarregar();
    TnActionList& lista = Nutilform::ActionListSistema();
    lista.Clear();
    TnAction& acao = lista.CriarAction({QStringLiteral("TTesteDMItem"), QString()}, TnExecutarAcao());

    EXPECT_EQ(CriarDM(QStringLiteral("TTesteDMItem"), &acao), nullptr);
    EXPECT_FALSE(Nutilform::CriarDMNovo(QStringLiteral("TTesteDMItem")));
    Ndmdireitousuario_u::nDMDireitoUsuario().GravarDireito(2, QStringLiteral("actTTesteDMItem"),
                                                           TnDMDireitoUsuario::Concedido);
    TnDM* permitido = CriarDM(QStringLiteral("TTesteDMItem"), &acao);
    ASSERT_NE(permitido, nullptr);
    EXPECT_TRUE(permitido->AcessoMenu());  // opened from its own action

    lista.Clear();
    Nutil::setUsuarioLogado(0, QString());
    Ndmdireitousuario_u::nDMDireitoUsuario().Recarregar();
    TnConfig::reload();
    Nutil::setFolderRoot(QString());
}

TEST_F(RegistroModulos, GetFormInsercaoAnswersForTheModuleOfADataSet) {
    auto* modulo = CriarDM<TnDMClientDataSet>(QStringLiteral("TTesteDMItem"));
    ASSERT_NE(modulo, nullptr);
    EXPECT_FALSE(Nutilform::GetFormInsercao(QStringLiteral("TesteDMItem"), modulo->nClientDataSet()));
    modulo->SetFormInsercao(true);
    EXPECT_TRUE(Nutilform::GetFormInsercao(QStringLiteral("TesteDMItem"), modulo->nClientDataSet()));
}

}  // namespace
