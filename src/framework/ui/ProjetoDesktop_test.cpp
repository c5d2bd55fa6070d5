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

using namespace Qt::StringLiterals;

using namespace vorb::screen_tests;

namespace {

const QString Senha = u"correta-Cavalo-42"_s;

// A main window that notes whether it was on the screen when its show and activate hooks ran.
class TTesteMenuVisivel : public TnFrmMenuTorvane {
  public:
    static inline QStringList ganchos;

    void FormShow() override {
        TnFrmMenuTorvane::FormShow();
        ganchos << u"FormShow %1"_s.arg(isVisible());
    }
    void FormActivate() override {
        TnFrmMenuTorvane::FormActivate();
        ganchos << u"FormActivate %1"_s.arg(isVisible());
    }
};

class TTesteSplash : public TnFrmSplashTorvane {
  public:
    QStringList GetListaSplashItens() const override { return {u"Um"_s, u"Dois"_s}; }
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
            selecao.Empresa().setEditText(u"1"_s);
            selecao.Estab().setEditText(u"2"_s);
            selecao.Competencia().setDate(QDate(2024, 5, 1));
            aoMostrarJanela();
            clicar(selecao, u"Ok"_s);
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
            clicar(login, u"Entrar"_s);
        });
        clicar(senha, u"Ok"_s);
    });
    EXPECT_EQ(Nutilprojeto::ExecutarProjetoDesktop(u"Fiscal - Teste"_s, u"TnFrmMenuTorvane"_s), 0);
    EXPECT_EQ(titulo_, u"Fiscal - Teste - 0001 / 0002"_s);
    EXPECT_EQ(periodo_, u"Período: 01/05/2024 a 31/05/2024"_s);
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
    nDMUsuario().CriarUsuario(u"ana"_s, Senha);
    QString recusa;
    aoAbrir<TnFrmLogin>([&](TnFrmLogin& login) {
        login.Usuario().setText(u"ana"_s);
        login.Senha().setText(u"errada-errada"_s);
        aoAbrir<TnFrmLogin>(
            [&](TnFrmLogin& deNovo) {
                recusa = deNovo.Mensagem().text();
                deNovo.Senha().setText(Senha);
                escolherEFechar();
                clicar(deNovo, u"Entrar"_s);
            },
            10000);
        clicar(login, u"Entrar"_s);
    });
    EXPECT_EQ(Nutilprojeto::ExecutarProjetoDesktop(u"Fiscal - Teste"_s, u"TnFrmMenuTorvane"_s), 0);
    EXPECT_EQ(recusa, TnDMUsuario::MensagemLoginRecusado);
    EXPECT_EQ(titulo_, u"Fiscal - Teste - 0001 / 0002"_s);
}

TEST_F(ProjetoDesktop, GivingUpAtTheLoginEndsWithoutAWindow) {
    nDMUsuario().CriarUsuario(u"ana"_s, Senha);
    aoAbrir<TnFrmLogin>([](TnFrmLogin& login) { clicar(login, u"Cancelar"_s); });
    EXPECT_NE(Nutilprojeto::ExecutarProjetoDesktop(u"Fiscal - Teste"_s, u"TnFrmMenuTorvane"_s), 0);
    for (QWidget* janela : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TnFrmMenuTorvane*>(janela), nullptr);
}

TEST_F(ProjetoDesktop, TheWindowRunsItsShowAndActivateHooksOnceItIsOnTheScreen) {
    nDMUsuario().CriarUsuario(u"ana"_s, Senha);
    TTesteMenuVisivel::ganchos.clear();
    aoAbrir<TnFrmLogin>([this](TnFrmLogin& login) {
        login.Usuario().setText(u"ana"_s);
        login.Senha().setText(Senha);
        escolherEFechar();
        clicar(login, u"Entrar"_s);
    });
    EXPECT_EQ(Nutilprojeto::ExecutarProjetoDesktop(u"Fiscal - Teste"_s, u"TTesteMenuVisivel"_s), 0);
    EXPECT_EQ(TTesteMenuVisivel::ganchos, (QStringList{u"FormShow 1"_s, u"FormActivate 1"_s}));
}

TEST_F(ProjetoDesktop, TheSplashShowsItsItemsFromTheStartUntilTheMainWindowShows) {
    nDMUsuario().CriarUsuario(u"ana"_s, Senha);
    QStringList naLogin;
    bool visivelNaLogin = false;
    aoAbrir<TnFrmLogin>([&](TnFrmLogin& login) {
        if (TnFrmSplashTorvane* splash = Nutilprojeto::SplashAtual()) {
            visivelNaLogin = splash->isVisible();
            naLogin = splash->ItensMostrados() << splash->Titulo();
        }
        login.Usuario().setText(u"ana"_s);
        login.Senha().setText(Senha);
        escolherEFechar();
        clicar(login, u"Entrar"_s);
    });
    EXPECT_EQ(
        Nutilprojeto::ExecutarProjetoDesktop(u"Fiscal - Teste"_s, u"TnFrmMenuTorvane"_s, u"TTesteSplash"_s),
        0);
    EXPECT_TRUE(visivelNaLogin);
    EXPECT_EQ(naLogin, (QStringList{u"Um"_s, u"Dois"_s, u"Fiscal - Teste"_s}));
    EXPECT_EQ(Nutilprojeto::SplashAtual(), nullptr);  // closed before the window showed
    EXPECT_FALSE(titulo_.isEmpty());

    // A class that is not a splash shows nothing.
    Nutilprojeto::MostrarSplash(u"TnFrmMenuTorvane"_s, u"x"_s);
    EXPECT_EQ(Nutilprojeto::SplashAtual(), nullptr);
}

}  // namespace
