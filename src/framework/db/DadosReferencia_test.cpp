#include "framework/db/DadosReferencia.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "framework/core/Errors.h"
#include "framework/db/Conversao.h"
#include "framework/db/Esquema.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class ArquivoDeTeste {
  public:
    QString escrever(const QString& name, const QByteArray& contents) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
        return path;
    }

  private:
    QTemporaryDir folder_;
};

std::optional<QString> campo(const ArquivoReferencia& file, size_t row, int column) {
    return file.linhas.at(row).valores.at(static_cast<size_t>(column));
}

TEST(LerArquivoReferencia, SplitsQuotedValuesAndTellsNullFromEmpty) {
    ArquivoDeTeste files;
    const QString path = files.escrever(u"CST.csv"_s,
                                        "\xEF\xBB\xBF"
                                        "codigo;descricao;obs\r\n"
                                        "00;\"Tributada; integral\";\r\n"
                                        "\r\n"
                                        "10;\"Com \"\"ST\"\"\nem duas linhas\";\"\"\n"
                                        "20;Ação;x");
    const ArquivoReferencia file = LerArquivoReferencia(path);
    EXPECT_EQ(file.colunas, (QStringList{u"CODIGO"_s, u"DESCRICAO"_s, u"OBS"_s}));
    ASSERT_EQ(file.linhas.size(), 3u);
    EXPECT_EQ(campo(file, 0, 1), u"Tributada; integral"_s);
    EXPECT_FALSE(campo(file, 0, 2).has_value());  // empty: NULL
    EXPECT_EQ(campo(file, 1, 1), u"Com \"ST\"\nem duas linhas"_s);
    EXPECT_EQ(campo(file, 1, 2), QString());  // "": the empty text
    EXPECT_TRUE(campo(file, 1, 2)->isEmpty());
    EXPECT_EQ(campo(file, 2, 1), u"Ação"_s);
    EXPECT_EQ(file.linhas.at(1).numero, 4);
    EXPECT_EQ(file.linhas.at(2).numero, 6);
}

TEST(LerArquivoReferencia, MalformedFilesNameTheFileAndLine) {
    struct Caso {
        QByteArray contents;
        const char* message;
    };
    const Caso casos[] = {
        {"A;B\n1;2\n3\n", "linha 3: 1 valores, mas o cabeçalho nomeia 2 colunas"},
        {"A;B\n1;\"aberto\n", "linha 2: aspas abertas e não fechadas"},
        {"A;B\n1;x\"y\"\n", "linha 2: aspas no meio de um valor"},
        {"A;A\n", "linha 1: a coluna A aparece duas vezes"},
        {"", "está vazio"},
        {"A\n\xC3\x28\n", "não está em UTF-8"},
    };
    ArquivoDeTeste files;
    for (const Caso& caso : casos) {
        const QString path = files.escrever(u"X.csv"_s, caso.contents);
        try {
            LerArquivoReferencia(path);
            ADD_FAILURE() << "accepted: " << caso.contents.toStdString();
        } catch (const EnError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(caso.message)))
                << error.message().toStdString();
        }
    }
}

class DadosReferenciaTest : public TestDatabase {
  protected:
    void declarar(EsquemaBanco& esquema, const QString& estados, const QString& cidades = QString()) {
        esquema.tabela(u"TSTESTADO"_s)
            .caractere(u"SIGLAESTADO"_s, 2)
            .texto(u"NOMEESTADO"_s, 40)
            .obrigatoria()
            .decimal(u"ALIQINTERNA"_s, 5, 2)
            .data(u"DATAINICIO"_s)
            .chavePrimaria({u"SIGLAESTADO"_s});
        esquema.tabela(u"TSTCIDADE"_s)
            .inteiro(u"CODIGOCIDADE"_s)
            .caractere(u"SIGLAESTADO"_s, 2)
            .texto(u"NOMECIDADE"_s, 60)
            .chavePrimaria({u"CODIGOCIDADE"_s})
            .chaveEstrangeira(u"FKTSTCIDADEESTADO"_s, {u"SIGLAESTADO"_s}, u"TSTESTADO"_s);
        // Declared child first: the conversion loads the referred table's file before it.
        if (!cidades.isEmpty()) esquema.dadosReferencia(u"TSTCIDADE"_s, cidades);
        esquema.dadosReferencia(u"TSTESTADO"_s, estados);
    }

    static int count(const QString& table) {
        auto cursor = nDMConexao().ExecuteQuery(u"select count(*) from %1"_s.arg(table));
        cursor->next();
        return cursor->value(0).toInt();
    }

    ArquivoDeTeste files_;
};

TEST_F(DadosReferenciaTest, LoadedTwiceInsertsOnceAndNeverOverwritesTheUsersChange) {
    const QString estados = files_.escrever(u"TSTESTADO.csv"_s,
                                            "SIGLAESTADO;NOMEESTADO;ALIQINTERNA;DATAINICIO\n"
                                            "SC;Santa Catarina;17.00;2024-01-01\n"
                                            "SP;São Paulo;18;\n");
    const QString cidades = files_.escrever(u"TSTCIDADE.csv"_s,
                                            "CODIGOCIDADE;SIGLAESTADO;NOMECIDADE\n"
                                            "4205407;SC;Florianópolis\n");
    EsquemaBanco esquema;
    declarar(esquema, estados, cidades);
    const ResultadoConversao first = ConverterBanco(esquema);
    ASSERT_EQ(first.dadosCarregados.size(), 2u);
    EXPECT_EQ(first.dadosCarregados[0].tabela, u"TSTESTADO"_s);
    EXPECT_EQ(first.dadosCarregados[0].inseridos, 2);
    EXPECT_EQ(first.dadosCarregados[1].inseridos, 1);
    auto cursor = nDMConexao().ExecuteQuery(
        u"select NOMEESTADO, DATAINICIO, ALIQINTERNA from TSTESTADO where SIGLAESTADO = 'SP'"_s);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toString(), u"São Paulo"_s);
    EXPECT_TRUE(cursor->value(1).isNull());
    cursor.reset();

    nDMConexao().ExecuteDirect(
        {u"update TSTESTADO set NOMEESTADO = 'SC (alterado)' where SIGLAESTADO = 'SC'"_s});
    const ResultadoConversao unchanged = ConverterBanco(esquema, true);
    ASSERT_EQ(unchanged.dadosCarregados.size(), 2u);
    EXPECT_EQ(unchanged.dadosCarregados[0].inseridos, 0);
    EXPECT_EQ(unchanged.dadosCarregados[0].existentes, 2);
    EXPECT_EQ(count(u"TSTESTADO"_s), 2);

    // A row added to the file is something new: the next start loads it and only it.
    files_.escrever(u"TSTESTADO.csv"_s,
                    "SIGLAESTADO;NOMEESTADO;ALIQINTERNA;DATAINICIO\n"
                    "SC;Santa Catarina;17.00;2024-01-01\n"
                    "SP;São Paulo;18;\n"
                    "PR;Paraná;19.5;\n");
    const ResultadoConversao grown = ConverterBanco(esquema);
    EXPECT_FALSE(grown.jaAtualizado);
    EXPECT_EQ(grown.dadosCarregados[0].inseridos, 1);
    EXPECT_EQ(count(u"TSTESTADO"_s), 3);
    auto sc = nDMConexao().ExecuteQuery(u"select NOMEESTADO from TSTESTADO where SIGLAESTADO = 'SC'"_s);
    ASSERT_TRUE(sc->next());
    EXPECT_EQ(sc->value(0).toString(), u"SC (alterado)"_s);
}

TEST_F(DadosReferenciaTest, AFailingRowRollsBackItsWholeFileAndNamesFileAndLine) {
    const QString estados = files_.escrever(u"TSTESTADO.csv"_s,
                                            "SIGLAESTADO;NOMEESTADO\n"
                                            "SC;Santa Catarina\n");
    // The second city refers to a state no file has: the server refuses it.
    const QString cidades = files_.escrever(u"TSTCIDADE.csv"_s,
                                            "CODIGOCIDADE;SIGLAESTADO;NOMECIDADE\n"
                                            "4205407;SC;Florianópolis\n"
                                            "3550308;SP;São Paulo\n");
    EsquemaBanco esquema;
    declarar(esquema, estados, cidades);
    try {
        ConverterBanco(esquema);
        FAIL() << "orphan city loaded";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(cidades + u", linha 3"_s)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u"FKTSTCIDADEESTADO"_s, Qt::CaseInsensitive))
            << error.message().toStdString();
    }
    EXPECT_FALSE(nDMConexao().InTransaction());
    EXPECT_EQ(count(u"TSTCIDADE"_s), 0);
    EXPECT_EQ(count(u"TSTESTADO"_s), 1);  // its own file had loaded and stays

    // Values are checked against the column before anything is written.
    files_.escrever(u"TSTCIDADE.csv"_s,
                    "CODIGOCIDADE;SIGLAESTADO;NOMECIDADE\n"
                    "4205407;SC;Florianópolis\n"
                    "42x;SC;Blumenau\n");
    try {
        ConverterBanco(esquema);
        FAIL() << "bad number loaded";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(cidades + u", linha 3: coluna CODIGOCIDADE"_s))
            << error.message().toStdString();
    }
    EXPECT_EQ(count(u"TSTCIDADE"_s), 0);
}

TEST_F(DadosReferenciaTest, FileMustNameKnownColumnsIncludingTheKey) {
    EsquemaBanco esquema;
    declarar(esquema, files_.escrever(u"TSTESTADO.csv"_s, "SIGLAESTADO;NOMEESTADO\nSC;Santa Catarina\n"));
    ConverterBanco(esquema);
    const DefinicaoTabela estado = *esquema.definicao(u"TSTESTADO"_s);
    const struct {
        QByteArray contents;
        const char* message;
    } casos[] = {
        {"NOMEESTADO\nParaná\n", "falta a coluna SIGLAESTADO"},
        {"SIGLAESTADO;POPULACAO\nPR;1\n", "não tem a coluna POPULACAO"},
        {"SIGLAESTADO;NOMEESTADO\nPR;Paraná\nPR;Paraná\n", "linha 3: a mesma chave já aparece na linha 2"},
        {"SIGLAESTADO;NOMEESTADO\nPRX;Paraná\n", "o texto tem 3 caracteres e a coluna aceita 2"},
        {"SIGLAESTADO;NOMEESTADO\n;Paraná\n", "faz parte da chave e não pode ficar vazia"},
    };
    for (const auto& caso : casos) {
        const QString path = files_.escrever(u"E.csv"_s, caso.contents);
        try {
            CarregarDadosReferencia(estado, path);
            ADD_FAILURE() << "accepted: " << caso.contents.toStdString();
        } catch (const EnError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(caso.message)))
                << error.message().toStdString();
        }
    }
    EXPECT_EQ(count(u"TSTESTADO"_s), 1);
}

}  // namespace
