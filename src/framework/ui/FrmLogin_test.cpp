#include "framework/ui/FrmLogin.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "framework/core/Pastas.h"
#include "framework/ui/AjudaTestesTela.h"

using namespace vorb::screen_tests;

namespace {

class Login : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
    }
    void TearDown() override { Nutil::setFolderRoot(QString()); }

    QTemporaryDir pasta_;
};

TEST_F(Login, AdministratorPasswordMustBeTypedTwiceAndLongEnough) {
    TnFrmSenhaAdministrador dialogo(QStringLiteral("ADMIN"));
    struct Caso {
        QString senha;
        QString confirmacao;
        QString mensagem;
    };
    const Caso casos[] = {
        {QStringLiteral("correta-Cavalo-42"), QStringLiteral("correta-Cavalo-43"),
         QStringLiteral("As senhas digitadas não conferem.")},
        {QStringLiteral("curta"), QStringLiteral("curta"),
         QStringLiteral("A senha deve ter pelo menos 8 caracteres.")},
        {QStringLiteral("correta-Cavalo-42"), QStringLiteral("correta-Cavalo-42"), QString()},
    };
    for (const Caso& caso : casos) {
        dialogo.Senha().setText(caso.senha);
        dialogo.Confirmacao().setText(caso.confirmacao);
        EXPECT_EQ(dialogo.conferir(), caso.mensagem.isEmpty()) << caso.mensagem.toStdString();
        EXPECT_EQ(dialogo.Mensagem().text(), caso.mensagem);
    }
    EXPECT_EQ(dialogo.senha(), QStringLiteral("correta-Cavalo-42"));
}

TEST_F(Login, EnterNeedsAUserAndARefusalShowsInTheDialog) {
    TnFrmLogin dialogo;
    aoAbrirModal([](QWidget& janela) {
        auto& login = dynamic_cast<TnFrmLogin&>(janela);
        clicar(janela, QStringLiteral("Entrar"));  // refused: the user name is missing
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(login.Mensagem().text(), QStringLiteral("Informe o usuário."));
        login.Usuario().setText(QStringLiteral(" ana "));
        login.Senha().setText(QStringLiteral("segredo"));
        clicar(janela, QStringLiteral("Entrar"));
    });
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(dialogo.Credenciais().usuario, QStringLiteral("ana"));
    EXPECT_EQ(dialogo.Credenciais().senha, QStringLiteral("segredo"));

    dialogo.SetRecusa(QStringLiteral("Usuário ou senha inválidos."));
    EXPECT_EQ(dialogo.Mensagem().text(), QStringLiteral("Usuário ou senha inválidos."));
    EXPECT_TRUE(dialogo.Senha().text().isEmpty());
}

TEST_F(Login, TheLastUserIsProposed) {
    EXPECT_TRUE(TnFrmLogin().Usuario().text().isEmpty());
    TnFrmLogin::LembrarUsuario(QStringLiteral("bia"));
    EXPECT_EQ(TnFrmLogin().Usuario().text(), QStringLiteral("bia"));
}

}  // namespace
