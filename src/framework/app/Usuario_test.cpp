#include "framework/app/Usuario.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

using std::chrono::milliseconds;

const QString Senha = u"correta-Cavalo-42"_s;

class Usuarios : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());  // refusals are logged
        // Waiting moves the test's clock, so the waits recorded are the ones earned.
        usuarios_.SetRelogio([this] { return agora_; });
        usuarios_.SetEsperar([this](milliseconds espera) {
            esperas_.push_back(espera.count());
            agora_ = agora_.addMSecs(espera.count());
        });
    }
    void TearDown() override {
        usuarios_.Deslogar();
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    // The message of a refused login.
    QString recusa(const QString& nome, const QString& senha) {
        try {
            usuarios_.Logar(nome, senha);
        } catch (const EnError& erro) {
            return erro.message();
        }
        return u"aceito"_s;
    }

    QTemporaryDir pasta_;
    TnDMUsuario usuarios_;
    std::vector<qint64> esperas_;
    QDateTime agora_ = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
};

TEST_F(Usuarios, PasswordsAreStoredOnlyAsSaltedSlowHashes) {
    const int ana = usuarios_.CriarUsuario(u"ana"_s, Senha);
    const int bia = usuarios_.CriarUsuario(u"bia"_s, Senha);

    auto cursor = nDMConexao().ExecuteQuery(
        u"select CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA, "
        "ADMINISTRADOR, ATIVO from USUARIO order by CODIGOUSUARIO"_s);
    QStringList hashes;
    while (cursor->next()) {
        for (int i = 0; i < cursor->columnCount(); ++i)
            EXPECT_FALSE(cursor->value(i).toString().contains(Senha))
                << cursor->columnNames().at(i).toStdString();
        hashes.append(cursor->value(2).toString());
    }
    ASSERT_EQ(hashes.size(), 2);
    EXPECT_TRUE(hashes[0].startsWith(u"$argon2id$"_s)) << hashes[0].toStdString();
    EXPECT_NE(hashes[0], hashes[1]);  // salted: one password, two texts
    EXPECT_TRUE(TnDMUsuario::ConferirSenha(hashes[0], Senha));
    EXPECT_TRUE(TnDMUsuario::ConferirSenha(hashes[1], Senha));
    EXPECT_FALSE(TnDMUsuario::ConferirSenha(hashes[0], Senha + u' '));
    EXPECT_FALSE(TnDMUsuario::ConferirSenha(u"não é um hash"_s, Senha));
    EXPECT_NE(ana, bia);
}

TEST_F(Usuarios, LoginSetsTheSessionAndRefusesEveryFailureWithOneMessage) {
    const int ana = usuarios_.CriarUsuario(u"Ana"_s, Senha);
    const int inativo = usuarios_.CriarUsuario(u"inativo"_s, Senha);
    usuarios_.SetAtivo(inativo, false);

    const QString semUsuario = recusa(u"ninguem"_s, Senha);
    EXPECT_EQ(semUsuario, TnDMUsuario::MensagemLoginRecusado);
    EXPECT_EQ(recusa(u"ana"_s, u"errada-123"_s), semUsuario);
    EXPECT_EQ(recusa(u"inativo"_s, Senha), semUsuario);
    EXPECT_EQ(recusa(QString(), Senha), semUsuario);
    EXPECT_EQ(Nutil::codigoUsuarioLogado(), 0);

    const TnUsuario logado = usuarios_.Logar(u" ANA "_s, Senha);
    EXPECT_EQ(logado.codigo, ana);
    EXPECT_EQ(Nutil::codigoUsuarioLogado(), ana);
    EXPECT_EQ(Nutil::nomeUsuarioLogado(), u"Ana"_s);

    usuarios_.AlterarSenha(ana, u"outra-senha-99"_s);
    EXPECT_EQ(recusa(u"ana"_s, Senha), semUsuario);
    EXPECT_EQ(usuarios_.Logar(u"ana"_s, u"outra-senha-99"_s).codigo, ana);
}

TEST_F(Usuarios, RepeatedRefusalsOfANameWaitLongerUntilALoginSucceeds) {
    usuarios_.CriarUsuario(u"ana"_s, Senha);
    for (int i = 0; i < 3; ++i) recusa(u"ana"_s, u"errada-123"_s);
    recusa(u"ANA"_s, u"errada-123"_s);  // the same name, any case
    recusa(u"ninguem"_s, Senha);        // an unknown name counts alike
    recusa(u"ninguem"_s, Senha);
    EXPECT_EQ(esperas_, (std::vector<qint64>{1000, 2000, 4000, 8000, 1000, 2000}));

    usuarios_.Logar(u"ana"_s, Senha);  // a success starts the count again
    esperas_.clear();
    recusa(u"ana"_s, u"errada-123"_s);
    EXPECT_EQ(esperas_, (std::vector<qint64>{1000}));

    EXPECT_EQ(TnDMUsuario::EsperaAposFalhas(0).count(), 0);
    EXPECT_EQ(TnDMUsuario::EsperaAposFalhas(6).count(), 30000);  // capped
    EXPECT_EQ(TnDMUsuario::EsperaAposFalhas(100).count(), 30000);
}

TEST_F(Usuarios, FirstStartCreatesTheAdministratorWithThePasswordAsked) {
    int perguntas = 0;
    // Giving up, or a password too short, creates nobody.
    EXPECT_THROW(usuarios_.CriarAdministradorInicial([&](const QString&) {
        ++perguntas;
        return std::optional<QString>();
    }),
                 EnOperacaoCancelada);
    EXPECT_THROW(
        usuarios_.CriarAdministradorInicial([](const QString&) { return std::optional(u"curta"_s); }),
        EnError);
    EXPECT_FALSE(usuarios_.ExisteUsuario());

    QString perguntado;
    EXPECT_TRUE(usuarios_.CriarAdministradorInicial([&](const QString& nome) {
        perguntado = nome;
        return std::optional(Senha);
    }));
    EXPECT_EQ(perguntado, TnDMUsuario::NomeAdministrador);
    EXPECT_TRUE(usuarios_.Logar(TnDMUsuario::NomeAdministrador, Senha).administrador);

    // With users present nothing is asked.
    perguntas = 0;
    EXPECT_FALSE(usuarios_.CriarAdministradorInicial([&](const QString&) {
        ++perguntas;
        return std::optional(Senha);
    }));
    EXPECT_EQ(perguntas, 0);
}

TEST_F(Usuarios, NamesAreUniqueIgnoringCaseAndPasswordsHaveAMinimumLength) {
    usuarios_.CriarUsuario(u"Ana"_s, Senha);
    EXPECT_THROW(usuarios_.CriarUsuario(u" ANA "_s, Senha), EnError);
    EXPECT_THROW(usuarios_.CriarUsuario(u"bia"_s, u"1234567"_s), EnError);
    EXPECT_THROW(usuarios_.CriarUsuario(u"  "_s, Senha), EnError);
    EXPECT_THROW(usuarios_.CriarUsuario(QString(41, u'x'), Senha), EnError);
    EXPECT_THROW(usuarios_.AlterarSenha(999, Senha), EnError);
    EXPECT_EQ(usuarios_.PegarUsuario(u"ana"_s)->nome, u"Ana"_s);
    EXPECT_FALSE(usuarios_.PegarUsuario(u"bia"_s).has_value());
}

TEST_F(Usuarios, APasswordNeedsEightCharactersBesidesSpacesAndIsNotTheName) {
    const struct {
        const char* senha;
        bool aceita;
    } casos[] = {{"        ", false}, {"  abc  def  ", false}, {"a b c d e f g h", true},
                 {"Bruna", false},    {" bruna1234 ", true},   {"BRUNA-SILVA", true}};
    const int bruna = usuarios_.CriarUsuario(u"Bruna"_s, Senha);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.senha);
        const QString senha = QString::fromUtf8(caso.senha);
        if (caso.aceita) {
            EXPECT_NO_THROW(usuarios_.AlterarSenha(bruna, senha));
        } else {
            EXPECT_THROW(usuarios_.AlterarSenha(bruna, senha), EnError);
            EXPECT_THROW(usuarios_.CriarUsuario(u"outra"_s, senha), EnError);
        }
    }
    EXPECT_THROW(usuarios_.CriarUsuario(u"carlos1234"_s, u" CARLOS1234 "_s), EnError);
}

// The refusals of a user are counted in the database: another program (another workstation)
// earns the next wait, and a login there first serves what is left of the last one.
TEST_F(Usuarios, RefusalsOfAUserHoldForEveryProgram) {
    usuarios_.CriarUsuario(u"ana"_s, Senha);
    recusa(u"ana"_s, u"errada-123"_s);
    recusa(u"ana"_s, u"errada-123"_s);
    EXPECT_EQ(esperas_, (std::vector<qint64>{1000, 2000}));

    TnDMUsuario outroPrograma;
    std::vector<qint64> esperasOutro;
    outroPrograma.SetRelogio([this] { return agora_; });
    outroPrograma.SetEsperar([&](milliseconds espera) { esperasOutro.push_back(espera.count()); });
    EXPECT_THROW(outroPrograma.Logar(u"ana"_s, u"errada-456"_s), EnError);
    EXPECT_EQ(esperasOutro, (std::vector<qint64>{4000}));  // the third refusal in a row

    // No time went by in the other program: its wait is served before this check.
    esperas_.clear();
    usuarios_.Logar(u"ana"_s, Senha);
    EXPECT_EQ(esperas_, (std::vector<qint64>{4000}));
    auto cursor = nDMConexao().ExecuteQuery(u"select FALHASLOGIN from USUARIO"_s);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toInt(), 0);  // a success starts the count again
}

}  // namespace
