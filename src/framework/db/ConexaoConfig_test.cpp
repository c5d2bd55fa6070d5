#include "framework/db/ConexaoConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"

using namespace Qt::StringLiterals;

namespace {

struct CasoConfiguracao {
    const char* nome;
    QByteArray conteudo;
    const char* erro;  // part of the message; null: accepted
};

// The settings file decides where the data goes: a file that cannot be read or a value that
// cannot be right stops the program, naming the file, the section and the key.
TEST(ConexaoConfig, TheSettingsAreCheckedBeforeAnyDatabaseIsChosen) {
    const CasoConfiguracao casos[] = {
        {"empty file: the default", "", nullptr},
        {"comments kept by the operator", "; comentário\n# outro\n[Banco]\nTipo=firebird\n", nullptr},
        {"postgresql with a port", "[Banco]\nTipo=postgresql\nHost=db\nPorta=5433\nBanco=fiscal\n", nullptr},
        {"kind by its number", "[Banco]\nTipo=3\nPorta=5432\n", nullptr},
        {"unknown kind", "[Banco]\nTipo=oracle\n", "seção [Banco], chave Tipo: \"oracle\" não é um tipo"},
        {"port not a number", "[Banco]\nTipo=postgresql\nPorta=abc\n",
         "chave Porta: \"abc\" não é um número de porta"},
        {"port out of range", "[Banco]\nTipo=postgresql\nPorta=70000\n", "chave Porta: \"70000\""},
        {"port zero", "[Banco]\nTipo=postgresql\nPorta=0\n", "chave Porta"},
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "não é um texto UTF-8"},
        {"garbled line", "[Banco]\nTipo=firebird\nisto não é configuração\n", "a linha 3"},
        {"not UTF-8", "[Banco]\nArquivo=/dados/\xe7\xe3o.fdb\n", "não é um texto UTF-8"},
    };
    for (const CasoConfiguracao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(u"vorb.ini"_s);
        QFile file(arquivo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(caso.conteudo);
        file.close();
        try {
            ConexaoConfig::lerDasConfiguracoes(arquivo);
            EXPECT_EQ(caso.erro, nullptr) << "accepted";
        } catch (const EnError& erro) {
            ASSERT_NE(caso.erro, nullptr) << erro.message().toStdString();
            EXPECT_TRUE(erro.message().contains(QString::fromUtf8(caso.erro)))
                << erro.message().toStdString();
            EXPECT_TRUE(erro.message().contains(arquivo)) << erro.message().toStdString();
        }
    }
}

TEST(ConexaoConfig, OnlyTheDefaultDatabaseMayBeCreatedAndARelativePathIsTheSettingsFolders) {
    QTemporaryDir pasta;
    Nutil::setFolderRoot(pasta.filePath(u"raiz"_s));
    const QString arquivo = pasta.filePath(u"vorb.ini"_s);
    auto ler = [&](const QByteArray& conteudo) {
        QFile file(arquivo);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(conteudo);
        file.close();
        return ConexaoConfig::lerDasConfiguracoes(arquivo);
    };

    const ConexaoConfig nadaConfigurado = ler("[Config]\nLogar=1\n");
    EXPECT_TRUE(nadaConfigurado.podeCriar);
    EXPECT_TRUE(nadaConfigurado.arquivo.endsWith(u"/vorb.fdb"_s));

    const ConexaoConfig absoluto = ler("[Banco]\nArquivo=/srv/fiscal/vorb.fdb\n");
    EXPECT_FALSE(absoluto.podeCriar);
    EXPECT_EQ(absoluto.arquivo, u"/srv/fiscal/vorb.fdb"_s);
    EXPECT_TRUE(absoluto.origem.contains(u"seção [Banco], chave Arquivo"_s));

    const ConexaoConfig relativo = ler("[Banco]\nArquivo=dados/vorb.fdb\n");
    EXPECT_FALSE(relativo.podeCriar);
    EXPECT_EQ(relativo.arquivo, QDir(pasta.path()).filePath(u"dados/vorb.fdb"_s));
    EXPECT_TRUE(relativo.origem.contains(u"caminho relativo"_s)) << relativo.origem.toStdString();

    const ConexaoConfig servidor = ler("[Banco]\nArquivo=servidor:/srv/vorb.fdb\n");
    EXPECT_FALSE(servidor.embutido());
    EXPECT_EQ(servidor.arquivo, u"servidor:/srv/vorb.fdb"_s);

    // A folder where the file should be is not a settings file.
    QFile::remove(arquivo);
    ASSERT_TRUE(QDir().mkpath(arquivo));
    EXPECT_THROW(ConexaoConfig::lerDasConfiguracoes(arquivo), EnError);
    Nutil::setFolderRoot(QString());
}

}  // namespace
