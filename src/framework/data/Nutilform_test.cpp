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

using namespace Qt::StringLiterals;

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
    TnDM* compartilhado = CriarDM(u"TTesteDMItem"_s, nullptr, QString(), &criado);
    ASSERT_NE(compartilhado, nullptr);
    EXPECT_TRUE(criado);
    // Class or data-set name, any case: the same instance, one more holder.
    EXPECT_EQ(CriarDM(u"testedmitem"_s, nullptr, QString(), &criado), compartilhado);
    EXPECT_FALSE(criado);
    TnDM* individual = CriarDM(u"TTesteDMItem"_s, nullptr, u"Individual"_s);
    ASSERT_NE(individual, nullptr);
    EXPECT_NE(individual, compartilhado);
    EXPECT_EQ(Nutilform::GetSufixo(*individual), u"Individual"_s);
    EXPECT_EQ(FindGlobalDataModule(u"TesteDMItem"_s, u"individual"_s), individual);
    EXPECT_EQ(Nutilform::ModulosDaClasse(u"TTesteDMItem"_s).size(), 2u);

    // The last holder frees it.
    DestruirDM(u"TTesteDMItem"_s);
    EXPECT_EQ(FindGlobalDataModule(u"TTesteDMItem"_s), compartilhado);
    DestruirDM(u"TTesteDMItem"_s);
    EXPECT_EQ(FindGlobalDataModule(u"TTesteDMItem"_s), nullptr);
    CriarDM(u"TTesteDMItem"_s, nullptr, u"Individual"_s);
    Nutilform::DestruirDMDefinitivo(u"TTesteDMItem"_s, u"Individual"_s);
    EXPECT_TRUE(TnDM::ModulosVivos().empty());
    DestruirDM(u"TTesteDMItem"_s, u"Ninguem"_s);  // nothing to free
}

TEST_F(RegistroModulos, AClassThatIsAbsentOrNotAModuleGivesNoModule) {
    EXPECT_EQ(CriarDM(u"TVorbDMInexistente"_s), nullptr);
    EXPECT_FALSE(Nutilform::CriarDMNovo(u"TVorbDMInexistente"_s));
    EXPECT_THROW(CriarDM(u"TTesteNaoModulo"_s), EnError);
}

TEST_F(RegistroModulos, CriarDMNovoGivesAnInstanceTheCallerOwnsAndThatIsLiveMeanwhile) {
    {
        TnDMPtr<TnDMClientDataSet> proprio = Nutilform::CriarDMNovo<TnDMClientDataSet>(u"TTesteDMItem"_s);
        ASSERT_TRUE(proprio);
        EXPECT_TRUE(proprio->Inicializado());
        EXPECT_EQ(Nutilform::ModulosDaClasse(u"TTesteDMItem"_s).size(), 1u);
        EXPECT_NE(CriarDM(u"TTesteDMItem"_s), proprio.get());  // never the shared one
    }
    ASSERT_EQ(Nutilform::ModulosDaClasse(u"TTesteDMItem"_s).size(), 1u);  // the shared one
}

// With the rights control on, a user without the right to the class's action gets no module.
TEST_F(RegistroModulos, AClassNotAllowedToTheUserGivesNoModule) {
    QTemporaryDir pasta;
    Nutil::setFolderRoot(pasta.path());
    TnConfig::reload();
    TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, true);
    nDMConexao().ExecuteCommand(
        u"insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO) "
        "values (2, 'ana', 'x', '0', '1')"_s);
    Nutil::setUsuarioLogado(2, u"ana"_s);
    Ndmdireitousuario_u::nDMDireitoUsuario().Recarregar();
    TnActionList& lista = Nutilform::ActionListSistema();
    lista.Clear();
    TnAction& acao = lista.CriarAction({u"TTesteDMItem"_s, QString()}, TnExecutarAcao());

    EXPECT_EQ(CriarDM(u"TTesteDMItem"_s, &acao), nullptr);
    EXPECT_FALSE(Nutilform::CriarDMNovo(u"TTesteDMItem"_s));
    Ndmdireitousuario_u::nDMDireitoUsuario().GravarDireito(2, u"actTTesteDMItem"_s,
                                                           TnDMDireitoUsuario::Concedido);
    TnDM* permitido = CriarDM(u"TTesteDMItem"_s, &acao);
    ASSERT_NE(permitido, nullptr);
    EXPECT_TRUE(permitido->AcessoMenu());  // opened from its own action

    lista.Clear();
    Nutil::setUsuarioLogado(0, QString());
    Ndmdireitousuario_u::nDMDireitoUsuario().Recarregar();
    TnConfig::reload();
    Nutil::setFolderRoot(QString());
}

TEST_F(RegistroModulos, GetFormInsercaoAnswersForTheModuleOfADataSet) {
    auto* modulo = CriarDM<TnDMClientDataSet>(u"TTesteDMItem"_s);
    ASSERT_NE(modulo, nullptr);
    EXPECT_FALSE(Nutilform::GetFormInsercao(u"TesteDMItem"_s, modulo->nClientDataSet()));
    modulo->SetFormInsercao(true);
    EXPECT_TRUE(Nutilform::GetFormInsercao(u"TesteDMItem"_s, modulo->nClientDataSet()));
}

}  // namespace
