#include "framework/app/DireitoUsuario.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/Acoes.h"
#include "framework/app/TnAction.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

using Ndmdireitousuario_u::nDMDireitoUsuario;

// A database with an administrator (1) and a common user (2), the rights control on, and the
// program's actions: a register, its detail and work area tied to it, its lookup twin, and a
// right declared as an action.
class Direitos : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        TnConfig::reload();
        TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, true);
        inserirUsuario(1, "ADMIN", true);
        inserirUsuario(2, "ana", false);
        nDMDireitoUsuario().Recarregar();

        TnActionList& lista = Nutilform::ActionListSistema();
        lista.Clear();
        const TnExecutarAcao nenhum;
        lista.CriarAction({u"TVorbDMLctoFisEnt"_s, QString()}, nenhum);
        lista.CriarAction({u"TVorbDMLctoFisEntProduto"_s, QString()}, nenhum)
            .SetCriarMenu(false)
            .SetAcaoMestre(u"actTVorbDMLctoFisEnt"_s);
        lista.CriarAction({u"TVorbDMLctoFisEntAreaTrabalho"_s, QString()}, nenhum)
            .SetAcaoMestre(u"actTVorbDMLctoFisEnt"_s);
        lista.CriarAction({u"TVorbDCLctoFisEnt"_s, QString()}, nenhum).SetControlaDireito(false);
        lista.Criar().SetName(u"DireitoLctoConferencia"_s).SetCriarMenu(false).SetTag(3);
    }
    void TearDown() override {
        Nutilform::ActionListSistema().Clear();
        nDMDireitoUsuario().SetControleSuspenso(false);
        Nutil::setUsuarioLogado(0, QString());
        nDMDireitoUsuario().Recarregar();
        TnConfig::reload();
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    static void inserirUsuario(int codigo, const char* nome, bool administrador) {
        nDMConexao().ExecuteCommand(
            u"insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO) "
            "values (:pCodigo, :pNome, 'x', :pAdministrador, '1')"_s,
            {codigo, QString::fromLatin1(nome), administrador});
    }

    static bool podeCriar(const char* classe) {
        return nDMDireitoUsuario().PodeCriar(QString::fromLatin1(classe));
    }

    QTemporaryDir pasta_;
};

TEST_F(Direitos, ARightIsHeldWhenGrantedToTheUserOrByAnAdministrator) {
    TnDMDireitoUsuario& direitos = nDMDireitoUsuario();
    EXPECT_EQ(direitos.PegarDireito(u"DireitoLctoConferencia"_s),
              QLatin1Char('0'));  // nobody logged

    Nutil::setUsuarioLogado(2, u"ana"_s);
    EXPECT_EQ(direitos.PegarDireito(u"DireitoLctoConferencia"_s), QLatin1Char('0'));
    direitos.GravarDireito(2, u"DireitoLctoConferencia"_s, TnDMDireitoUsuario::Concedido);
    EXPECT_EQ(direitos.PegarDireito(u"direitolctoconferencia"_s), QLatin1Char('8'));
    EXPECT_FALSE(direitos.TemDireito(u"DireitoLctoSemChaveAcesso"_s));
    direitos.GravarDireito(2, u"DireitoLctoConferencia"_s, TnDMDireitoUsuario::Negado);
    EXPECT_FALSE(direitos.TemDireito(u"DireitoLctoConferencia"_s));
    EXPECT_FALSE(direitos.EhAdministrador());

    Nutil::setUsuarioLogado(1, u"ADMIN"_s);  // another user: read again
    EXPECT_TRUE(direitos.EhAdministrador());
    EXPECT_TRUE(direitos.TemDireito(u"DireitoLctoConferencia"_s));
}

TEST_F(Direitos, EveryRightIsHeldWhileTheControlIsOffOrSuspended) {
    TnDMDireitoUsuario& direitos = nDMDireitoUsuario();
    Nutil::setUsuarioLogado(2, u"ana"_s);
    ASSERT_FALSE(direitos.TemDireito(u"DireitoLctoConferencia"_s));

    direitos.SetControleSuspenso(true);
    EXPECT_TRUE(direitos.TemDireito(u"DireitoLctoConferencia"_s));
    EXPECT_TRUE(podeCriar("TVorbDMLctoFisEnt"));
    direitos.SetControleSuspenso(false);

    TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, false);
    EXPECT_FALSE(direitos.ControleLigado());
    EXPECT_EQ(direitos.PegarDireito(u"DireitoLctoConferencia"_s), QLatin1Char('8'));
    Nutil::setUsuarioLogado(0, QString());
    EXPECT_TRUE(direitos.TemDireito(u"DireitoLctoConferencia"_s));
    EXPECT_TRUE(podeCriar("TVorbDMLctoFisEnt"));
}

TEST_F(Direitos, CreationFollowsTheRightOfTheClassActionOrOfItsMaster) {
    Nutil::setUsuarioLogado(2, u"ana"_s);
    struct Caso {
        const char* classe;
        bool semDireito;
        bool comDireito;
    };
    const Caso casos[] = {
        {"TVorbDMLctoFisEnt", false, true},
        {"tvorbdmlctofisent", false, true},
        {"TVorbDMLctoFisEntProduto", false, true},       // detail: the master's right
        {"TVorbDMLctoFisEntAreaTrabalho", false, true},  // work area: the master's right
        {"TVorbDMLctoFisEntCloud", false, true},         // web variant: the desktop class's action
        {"TVorbDCLctoFisEnt", true, true},               // lookup twin: no rights control
        {"TVorbDPSemAcao", true, true},                  // no action: not under control
    };
    for (const Caso& caso : casos) EXPECT_EQ(podeCriar(caso.classe), caso.semDireito) << caso.classe;

    nDMDireitoUsuario().GravarDireito(2, u"actTVorbDMLctoFisEnt"_s, TnDMDireitoUsuario::Concedido);
    for (const Caso& caso : casos) EXPECT_EQ(podeCriar(caso.classe), caso.comDireito) << caso.classe;

    // An action given by the caller decides in place of the class's own.
    TnActionList lista;
    TnAction& semControle = lista.Criar().SetName(u"nActAbrirCadastro"_s).SetControlaDireito(false);
    nDMDireitoUsuario().GravarDireito(2, u"actTVorbDMLctoFisEnt"_s, TnDMDireitoUsuario::Negado);
    EXPECT_TRUE(nDMDireitoUsuario().PodeCriar(u"TVorbDMLctoFisEnt"_s, &semControle));
}

TEST_F(Direitos, TheAdministrationOffersTheActionsThatDoNotFollowAMaster) {
    QStringList nomes;
    for (const TnAction* acao : TnDMDireitoUsuario::DireitosDisponiveis(Nutilform::ActionListSistema()))
        nomes.append(acao->Name());
    EXPECT_EQ(nomes, (QStringList{u"actTVorbDMLctoFisEnt"_s, u"DireitoLctoConferencia"_s}));
}

}  // namespace
