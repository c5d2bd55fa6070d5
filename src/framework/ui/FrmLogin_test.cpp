#include "framework/ui/FrmLogin.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "framework/core/Pastas.h"
#include "framework/ui/AjudaTestesTela.h"

using namespace Qt::StringLiterals;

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
    TnFrmSenhaAdministrador dialogo(u"ADMIN"_s);
    struct Caso {
        QString senha;
        QString confirmacao;
        QString mensagem;
    };
    const Caso casos[] = {
        {u"correta-Cavalo-42"_s, u"correta-Cavalo-43"_s, u"As senhas digitadas não conferem."_s},
        {u"curta"_s, u"curta"_s, u"A senha deve ter pelo menos 8 caracteres."_s},
        {u"correta-Cavalo-42"_s, u"correta-Cavalo-42"_s, QString()},
    };
    for (const Caso& caso : casos) {
        dialogo.Senha().setText(caso.senha);
        dialogo.Confirmacao().setText(caso.confirmacao);
        EXPECT_EQ(dialogo.conferir(), caso.mensagem.isEmpty()) << caso.mensagem.toStdString();
        EXPECT_EQ(dialogo.Mensagem().text(), caso.mensagem);
    }
    EXPECT_EQ(dialogo.senha(), u"correta-Cavalo-42"_s);
}

TEST_F(Login, EnterNeedsAUserAndARefusalShowsInTheDialog) {
    TnFrmLogin dialogo;
    aoAbrirModal([](QWidget& janela) {
        auto& login = dynamic_cast<TnFrmLogin&>(janela);
        clicar(janela, u"Entrar"_s);  // refused: the user name is missing
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(login.Mensagem().text(), u"Informe o usuário."_s);
        login.Usuario().setText(u" ana "_s);
        login.Senha().setText(u"segredo"_s);
        clicar(janela, u"Entrar"_s);
    });
    ASSERT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(dialogo.Credenciais().usuario, u"ana"_s);
    EXPECT_EQ(dialogo.Credenciais().senha, u"segredo"_s);

    dialogo.SetRecusa(u"Usuário ou senha inválidos."_s);
    EXPECT_EQ(dialogo.Mensagem().text(), u"Usuário ou senha inválidos."_s);
    EXPECT_TRUE(dialogo.Senha().text().isEmpty());
}

TEST_F(Login, TheLastUserIsProposed) {
    EXPECT_TRUE(TnFrmLogin().Usuario().text().isEmpty());
    TnFrmLogin::LembrarUsuario(u"bia"_s);
    EXPECT_EQ(TnFrmLogin().Usuario().text(), u"bia"_s);
}

}  // namespace
