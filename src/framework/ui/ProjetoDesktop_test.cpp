#include "framework/ui/ProjetoDesktop.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "framework/app/RegistroClasses.h"
#include "framework/app/Usuario.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/FrmLogin.h"
#include "framework/ui/FrmSelecao.h"
#include "framework/ui/TnFrmMenuTorvane.h"
#include "framework/ui/TnFrmSplashTorvane.h"
#include "testing/TestDatabase.h"

using namespace vorb::screen_tests;

namespace {

const QString Senha = QStringLiteral("correta-Cavalo-42");

// A main window that notes whether it was on the screen when its show and activate hooks ran.
class TTesteMenuVisivel : public TnFrmMenuTorvane {
  public:
    static inline QStringList ganchos;

    void FormShow() override {
        TnFrmMenuTorvane::FormShow();
        ganchos << QStringLiteral("FormShow %1").arg(isVisible());
    }
    void FormActivate() override {
        TnFrmMenuTorvane::FormActivate();
        ganchos << QStringLiteral("FormActivate %1").arg(isVisible());
    }
};

class TTesteSplash : public TnFrmSplashTorvane {
  public:
    QStringList GetListaSplashItens() const override {
        return {QStringLiteral("Um"), QStringLiteral("Dois")};
    }
};

}  // namespace

VORB_REGISTRAR_CLASSE(TTesteMenuVisivel)
VORB_REGISTRAR_CLASSE(TTesteSplash)

namespace {

class ProjetoDesktop : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
    }
    void TearDown() override {
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    // Chooses company 1, establishment 2 and May 2024, then waits for the main window, reads
    // it and closes it.
    void escolherEFechar() {
        aoAbrir<TnFrmSelecao>([this](TnFrmSelecao& selecao) {
            selecao.Empresa().setEditText(QStringLiteral("1"));
            selecao.Estab().setEditText(QStringLiteral("2"));
            selecao.Competencia().setDate(QDate(2024, 5, 1));
            aoMostrarJanela();
            clicar(selecao, QStringLiteral("Ok"));
        });
    }

    void aoMostrarJanela() {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            for (QWidget* janela : QApplication::topLevelWidgets()) {
                auto* principal = dynamic_cast<TnFrmMenuTorvane*>(janela);
                if (!principal || !principal->isVisible()) continue;
                timer->stop();
                timer->deleteLater();
                titulo_ = principal->windowTitle();
                periodo_ = principal->TextoPainel(3);
                principal->close();
                QApplication::exit(0);
                return;
            }
        });
        timer->start(5);
    }

    QTemporaryDir pasta_;
    QString titulo_;
    QString periodo_;
};

TEST_F(ProjetoDesktop, FirstStartGoesFromTheAdministratorPasswordToTheMainWindow) {
    // The operator's settings file, with its comments: the program only reads it.
    const QByteArray configuracao = "; escritório central\n[Config]\nLogar=0\n";
    {
        QFile ini(Nutil::PegarArquivoConfiguracao());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(configuracao);
    }
    aoAbrir<TnFrmSenhaAdministrador>([this](TnFrmSenhaAdministrador& senha) {
        senha.Senha().setText(Senha);
        senha.Confirmacao().setText(Senha);
        aoAbrir<TnFrmLogin>([this](TnFrmLogin& login) {
            EXPECT_EQ(login.Usuario().text(), TnDMUsuario::NomeAdministrador);
            login.Senha().setText(Senha);
            escolherEFechar();
            clicar(login, QStringLiteral("Entrar"));
        });
        clicar(senha, QStringLiteral("Ok"));
    });
    EXPECT_EQ(Nutilprojeto::ExecutarProjetoDesktop(QStringLiteral("Fiscal - Teste"),
                                                   QStringLiteral("TnFrmMenuTorvane")),
              0);
    EXPECT_EQ(titulo_, QStringLiteral("Fiscal - Teste - 0001 / 0002"));
    EXPECT_EQ(periodo_, QStringLiteral("Período: 01/05/2024 a 31/05/2024"));
    // The next start proposes the same user and selection.
    EXPECT_EQ(TnFrmLogin::UltimoUsuario(), TnDMUsuario::NomeAdministrador);
    const std::optional<TnUsuario> administrador = nDMUsuario().PegarUsuario(TnDMUsuario::NomeAdministrador);
    ASSERT_TRUE(administrador);
    Nutil::setUsuarioLogado(administrador->codigo, administrador->nome);  // remembered per user
    EXPECT_EQ(SelecaoLembrada::ler().estab, 2);
    Nutil::setUsuarioLogado(0, QString());
    QFile ini(Nutil::PegarArquivoConfiguracao());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), configuracao);
}

TEST_F(ProjetoDesktop, ARefusedLoginComesBackWithTheReason) {
    nDMUsuario().CriarUsuario(QStringLiteral("ana"), Senha);
    QString recusa;
    aoAbrir<TnFrmLogin>([&](TnFrmLogin& login) {
        login.Usuario().setText(QStringLiteral("ana"));
        login.Senha().setText(QStringLiteral("errada-errada"));
        aoAbrir<TnFrmLogin>(
            [&](TnFrmLogin& deNovo) {
                recusa = deNovo.Mensagem().text();
                deNovo.Senha().setText(Senha);
                escolherEFechar();
                clicar(deNovo, QStringLiteral("Entrar"));
            },
            10000);
        clicar(login, QStringLiteral("Entrar"));
    });
    EXPECT_EQ(Nutilprojeto::ExecutarProjetoDesktop(QStringLiteral("Fiscal - Teste"),
                                                   QStringLiteral("TnFrmMenuTorvane")),
              0);
    EXPECT_EQ(recusa, TnDMUsuario::MensagemLoginRecusado);
    EXPECT_EQ(titulo_, QStringLiteral("Fiscal - Teste - 0001 / 0002"));
}

TEST_F(ProjetoDesktop, GivingUpAtTheLoginEndsWithoutAWindow) {
    nDMUsuario().CriarUsuario(QStringLiteral("ana"), Senha);
    aoAbrir<TnFrmLogin>([](TnFrmLogin& login) { clicar(login, QStringLiteral("Cancelar")); });
    EXPECT_NE(Nutilprojeto::ExecutarProjetoDesktop(QStringLiteral("Fiscal - Teste"),
                                                   QStringLiteral("TnFrmMenuTorvane")),
              0);
    for (QWidget* janela : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TnFrmMenuTorvane*>(janela), nullptr);
}

TEST_F(ProjetoDesktop, TheWindowRunsItsShowAndActivateHooksOnceItIsOnTheScreen) {
    nDMUsuario().CriarUsuario(QStringLiteral("ana"), Senha);
    TTesteMenuVisivel::ganchos.clear();
    aoAbrir<TnFrmLogin>([this](TnFrmLogin& login) {
        login.Usuario().setText(QStringLiteral("ana"));
        login.Senha().setText(Senha);
        escolherEFechar();
        clicar(login, QStringLiteral("Entrar"));
    });
    EXPECT_EQ(Nutilprojeto::ExecutarProjetoDesktop(QStringLiteral("Fiscal - Teste"),
                                                   QStringLiteral("TTesteMenuVisivel")),
              0);
    EXPECT_EQ(TTesteMenuVisivel::ganchos,
              (QStringList{QStringLiteral("FormShow 1"), QStringLiteral("FormActivate 1")}));
}

TEST_F(ProjetoDesktop, TheSplashShowsItsItemsFromTheStartUntilTheMainWindowShows) {
    nDMUsuario().CriarUsuario(QStringLiteral("ana"), Senha);
    QStringList naLogin;
    bool visivelNaLogin = false;
    aoAbrir<TnFrmLogin>([&](TnFrmLogin& login) {
        if (TnFrmSplashTorvane* splash = Nutilprojeto::SplashAtual()) {
            visivelNaLogin = splash->isVisible();
            naLogin = splash->ItensMostrados() << splash->Titulo();
        }
        login.Usuario().setText(QStringLiteral("ana"));
        login.Senha().setText(Senha);
        escolherEFechar();
        clicar(login, QStringLiteral("Entrar"));
    });
    EXPECT_EQ(Nutilprojeto::ExecutarProjetoDesktop(QStringLiteral("Fiscal - Teste"),
                                                   QStringLiteral("TnFrmMenuTorvane"),
                                                   QStringLiteral("TTesteSplash")),
              0);
    EXPECT_TRUE(visivelNaLogin);
    EXPECT_EQ(naLogin,
              (QStringList{QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Fiscal - Teste")}));
    EXPECT_EQ(Nutilprojeto::SplashAtual(), nullptr);  // closed before the window showed
    EXPECT_FALSE(titulo_.isEmpty());

    // A class that is not a splash shows nothing.
    Nutilprojeto::MostrarSplash(QStringLiteral("TnFrmMenuTorvane"), QStringLiteral("x"));
    EXPECT_EQ(Nutilprojeto::SplashAtual(), nullptr);
}

}  // namespace
