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
        lista.CriarAction({QStringLiteral("TVorbDMLctoFisEnt"), QString()}, nenhum);
        lista.CriarAction({QStringLiteral("TVorbDMLctoFisEntProduto"), QString()}, nenhum)
            .SetCriarMenu(false)
            .SetAcaoMestre(QStringLiteral("actTVorbDMLctoFisEnt"));
        lista.CriarAction({QStringLiteral("TVorbDMLctoFisEntAreaTrabalho"), QString()}, nenhum)
            .SetAcaoMestre(QStringLiteral("actTVorbDMLctoFisEnt"));
        lista.CriarAction({QStringLiteral("TVorbDCLctoFisEnt"), QString()}, nenhum).SetControlaDireito(false);
        lista.Criar().SetName(QStringLiteral("DireitoLctoConferencia")).SetCriarMenu(false).SetTag(3);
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
            QStringLiteral(
                "insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, ADMINISTRADOR, ATIVO) "
                "values (:pCodigo, :pNome, 'x', :pAdministrador, '1')"),
            {codigo, QString::fromLatin1(nome), administrador});
    }

    static bool podeCriar(const char* classe) {
        return nDMDireitoUsuario().PodeCriar(QString::fromLatin1(classe));
    }

    QTemporaryDir pasta_;
};

TEST_F(Direitos, ARightIsHeldWhenGrantedToTheUserOrByAnAdministrator) {
    TnDMDireitoUsuario& direitos = nDMDireitoUsuario();
    EXPECT_EQ(direitos.PegarDireito(QStringLiteral("DireitoLctoConferencia")),
              QLatin1Char('0'));  // nobody logged

    Nutil::setUsuarioLogado(2, QStringLiteral("ana"));
    EXPECT_EQ(direitos.PegarDireito(QStringLiteral("DireitoLctoConferencia")), QLatin1Char('0'));
    direitos.GravarDireito(2, QStringLiteral("DireitoLctoConferencia"), TnDMDireitoUsuario::Concedido);
    EXPECT_EQ(direitos.PegarDireito(QStringLiteral("direitolctoconferencia")), QLatin1Char('8'));
    EXPECT_FALSE(direitos.TemDireito(QStringLiteral("DireitoLctoSemChaveAcesso")));
    direitos.GravarDireito(2, QStringLiteral("DireitoLctoConferencia"), TnDMDireitoUsuario::Negado);
    EXPECT_FALSE(direitos.TemDireito(QStringLiteral("DireitoLctoConferencia")));
    EXPECT_FALSE(direitos.EhAdministrador());

    Nutil::setUsuarioLogado(1, QStringLiteral("ADMIN"));  // another user: read again
    EXPECT_TRUE(direitos.EhAdministrador());
    EXPECT_TRUE(direitos.TemDireito(QStringLiteral("DireitoLctoConferencia")));
}

TEST_F(Direitos, EveryRightIsHeldWhileTheControlIsOffOrSuspended) {
    TnDMDireitoUsuario& direitos = nDMDireitoUsuario();
    Nutil::setUsuarioLogado(2, QStringLiteral("ana"));
    ASSERT_FALSE(direitos.TemDireito(QStringLiteral("DireitoLctoConferencia")));

    direitos.SetControleSuspenso(true);
    EXPECT_TRUE(direitos.TemDireito(QStringLiteral("DireitoLctoConferencia")));
    EXPECT_TRUE(podeCriar("TVorbDMLctoFisEnt"));
    direitos.SetControleSuspenso(false);

    TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, false);
    EXPECT_FALSE(direitos.ControleLigado());
    EXPECT_EQ(direitos.PegarDireito(QStringLiteral("DireitoLctoConferencia")), QLatin1Char('8'));
    Nutil::setUsuarioLogado(0, QString());
    EXPECT_TRUE(direitos.TemDireito(QStringLiteral("DireitoLctoConferencia")));
    EXPECT_TRUE(podeCriar("TVorbDMLctoFisEnt"));
}

TEST_F(Direitos, CreationFollowsTheRightOfTheClassActionOrOfItsMaster) {
    Nutil::setUsuarioLogado(2, QStringLiteral("ana"));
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

    nDMDireitoUsuario().GravarDireito(2, QStringLiteral("actTVorbDMLctoFisEnt"),
                                      TnDMDireitoUsuario::Concedido);
    for (const Caso& caso : casos) EXPECT_EQ(podeCriar(caso.classe), caso.comDireito) << caso.classe;

    // An action given by the caller decides in place of the class's own.
    TnActionList lista;
    TnAction& semControle =
        lista.Criar().SetName(QStringLiteral("nActAbrirCadastro")).SetControlaDireito(false);
    nDMDireitoUsuario().GravarDireito(2, QStringLiteral("actTVorbDMLctoFisEnt"), TnDMDireitoUsuario::Negado);
    EXPECT_TRUE(nDMDireitoUsuario().PodeCriar(QStringLiteral("TVorbDMLctoFisEnt"), &semControle));
}

TEST_F(Direitos, TheAdministrationOffersTheActionsThatDoNotFollowAMaster) {
    QStringList nomes;
    for (const TnAction* acao : TnDMDireitoUsuario::DireitosDisponiveis(Nutilform::ActionListSistema()))
        nomes.append(acao->Name());
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("actTVorbDMLctoFisEnt"),
                                  QStringLiteral("DireitoLctoConferencia")}));
}

}  // namespace
