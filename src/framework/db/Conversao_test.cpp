#include "framework/db/Conversao.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

#include "framework/core/Bcd.h"
#include "framework/core/Errors.h"
#include "framework/db/ConversaoCatalogo.h"
#include "framework/db/Esquema.h"
#include "framework/db/FirebirdArquivo.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <optional>
#include <variant>

namespace {

// A parent and a child table with every column type, an index, a foreign key and a generator.
void declararPedido(EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("TSTCLIENTE"))
        .inteiro(QStringLiteral("CODIGOEMPRESA"))
        .inteiro(QStringLiteral("CODIGOCLIENTE"))
        .texto(QStringLiteral("NOMECLIENTE"), 60)
        .obrigatoria()
        .flag(QStringLiteral("ATIVO"))
        .obrigatoria()
        .padrao(true)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOCLIENTE")})
        .indice(QStringLiteral("IXTSTCLIENTENOME"), {QStringLiteral("NOMECLIENTE")});
    esquema.tabela(QStringLiteral("TSTPEDIDO"))
        .inteiro(QStringLiteral("CODIGOEMPRESA"))
        .inteiroGrande(QStringLiteral("CHAVEPEDIDO"))
        .inteiro(QStringLiteral("CODIGOCLIENTE"))
        .inteiroPequeno(QStringLiteral("SEQ"))
        .caractere(QStringLiteral("UF"), 2)
        .data(QStringLiteral("DATAPEDIDO"))
        .dataHora(QStringLiteral("DATAHORAPEDIDO"))
        .decimal(QStringLiteral("VALORPEDIDO"), 18, 2)
        .padrao(0)
        .flutuante(QStringLiteral("FATOR"))
        .memo(QStringLiteral("OBSERVACAO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVEPEDIDO")})
        .chaveEstrangeira(QStringLiteral("FKTSTPEDIDOCLIENTE"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOCLIENTE")},
                          QStringLiteral("TSTCLIENTE"))
        .gerador(QStringLiteral("GEN_TSTPEDIDO"));
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

class ConversaoTest : public TestDatabase {
  protected:
    void TearDown() override {
        Nutil::FDepoisConverter = nullptr;
        TestDatabase::TearDown();
    }
    static void executar(const QString& sql) { nDMConexao().ExecuteDirect({sql}); }
    static QVariant valor(const QString& sql) {
        auto cursor = nDMConexao().ExecuteQuery(sql);
        return cursor->next() ? cursor->value(0) : QVariant();
    }
};

TEST_F(ConversaoTest, CreatesFromNothingAndASecondRunDoesNothing) {
    EsquemaBanco esquema;
    declararPedido(esquema);
    int raised = 0;
    Nutil::FDepoisConverter = [&raised](QObject*) { ++raised; };

    const ResultadoConversao first = ConverterBanco(esquema);
    EXPECT_FALSE(first.jaAtualizado);
    EXPECT_EQ(sorted(first.tabelasCriadas),
              (QStringList{QStringLiteral("TSTCLIENTE"), QStringLiteral("TSTPEDIDO")}));
    EXPECT_EQ(first.indicesCriados, QStringList{QStringLiteral("IXTSTCLIENTENOME")});
    EXPECT_EQ(first.chavesEstrangeirasCriadas, QStringList{QStringLiteral("FKTSTPEDIDOCLIENTE")});
    EXPECT_EQ(first.geradoresCriados, QStringList{QStringLiteral("GEN_TSTPEDIDO")});
    EXPECT_TRUE(first.avisos.isEmpty()) << first.avisos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(raised, 1);

    // The names the code relies on, as the server keeps them.
    const CatalogoBanco catalogo = LerCatalogo(nDMConexao());
    EXPECT_EQ(catalogo.chavesPrimarias.value(QStringLiteral("TSTPEDIDO")), QStringLiteral("PKTSTPEDIDO"));
    EXPECT_TRUE(catalogo.restricoes.contains(QStringLiteral("FKTSTPEDIDOCLIENTE")));
    EXPECT_TRUE(
        catalogo.indices.contains(QStringLiteral("FKTSTPEDIDOCLIENTE")));  // the key's columns are indexed

    // The defaults and every type take and give back their values.
    executar(QStringLiteral(
        "insert into TSTCLIENTE (CODIGOEMPRESA, CODIGOCLIENTE, NOMECLIENTE) values (1, 7, 'Ana')"));
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into TSTPEDIDO (CODIGOEMPRESA, CHAVEPEDIDO, CODIGOCLIENTE, SEQ, UF, DATAPEDIDO, "
            "DATAHORAPEDIDO, FATOR, OBSERVACAO) values (1, 5000000000, 7, 3, 'SC', :pData, :pQuando, 0.25, "
            ":pObs)"),
        {QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(10, 30)), QString(9000, QLatin1Char('x'))});
    EXPECT_EQ(valor(QStringLiteral("select ATIVO from TSTCLIENTE")).toString(), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select VALORPEDIDO from TSTPEDIDO")).value<Bcd>().toString(),
              QStringLiteral("0.00"));
    EXPECT_EQ(valor(QStringLiteral("select CHAVEPEDIDO from TSTPEDIDO")).toLongLong(), 5000000000LL);
    EXPECT_EQ(valor(QStringLiteral("select OBSERVACAO from TSTPEDIDO")).toString().size(), 9000);
    EXPECT_THROW(
        executar(QStringLiteral("insert into TSTPEDIDO (CODIGOEMPRESA, CHAVEPEDIDO, CODIGOCLIENTE) values "
                                "(1, 2, 99)")),
        EnError);

    const ResultadoConversao second = ConverterBanco(esquema);
    EXPECT_TRUE(second.jaAtualizado);
    EXPECT_EQ(second.versao, first.versao);
    EXPECT_EQ(raised, 2);

    // Comparing the whole catalogue finds nothing to do either: every declared type reads back
    // as declared on this engine.
    const ResultadoConversao checked = ConverterBanco(esquema, true);
    EXPECT_FALSE(checked.alterouEsquema());
    EXPECT_TRUE(checked.avisos.isEmpty()) << checked.avisos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(checked.versao, first.versao);
}

TEST_F(ConversaoTest, ColumnAddedToTheDeclarationIsAddedToATableWithRows) {
    EsquemaBanco before;
    declararPedido(before);
    const int firstVersion = ConverterBanco(before).versao;
    executar(QStringLiteral(
        "insert into TSTCLIENTE (CODIGOEMPRESA, CODIGOCLIENTE, NOMECLIENTE) values (1, 7, 'Ana')"));

    EsquemaBanco after;
    declararPedido(after);
    after.acrescentar(QStringLiteral("TSTCLIENTE"))
        .caractere(QStringLiteral("SIGLAESTADO"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("SC"))
        .decimal(QStringLiteral("LIMITECREDITO"), 15, 2)
        .indice(QStringLiteral("IXTSTCLIENTEESTADO"), {QStringLiteral("SIGLAESTADO")});
    const ResultadoConversao result = ConverterBanco(after);
    EXPECT_EQ(result.colunasAdicionadas, (QStringList{QStringLiteral("TSTCLIENTE.SIGLAESTADO"),
                                                      QStringLiteral("TSTCLIENTE.LIMITECREDITO")}));
    EXPECT_EQ(result.indicesCriados, QStringList{QStringLiteral("IXTSTCLIENTEESTADO")});
    EXPECT_TRUE(result.tabelasCriadas.isEmpty());
    EXPECT_EQ(result.versao, firstVersion + 1);

    auto cursor = nDMConexao().ExecuteQuery(QStringLiteral(
        "select NOMECLIENTE, SIGLAESTADO, LIMITECREDITO from TSTCLIENTE where CODIGOCLIENTE = 7"));
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toString(), QStringLiteral("Ana"));
    EXPECT_EQ(cursor->value(1).toString(), QStringLiteral("SC"));
    EXPECT_TRUE(cursor->value(2).isNull());
}

TEST_F(ConversaoTest, RequiredColumnWithoutDefaultIsRefusedOnlyWhenTheTableHasRows) {
    EsquemaBanco before;
    declararPedido(before);
    ConverterBanco(before);

    EsquemaBanco after;
    declararPedido(after);
    after.acrescentar(QStringLiteral("TSTCLIENTE")).inteiro(QStringLiteral("CODIGOGRUPO")).obrigatoria();
    executar(QStringLiteral(
        "insert into TSTCLIENTE (CODIGOEMPRESA, CODIGOCLIENTE, NOMECLIENTE) values (1, 7, 'Ana')"));
    try {
        ConverterBanco(after);
        FAIL() << "required column added over rows without a default";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("TSTCLIENTE.CODIGOGRUPO")))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("Declare um padrão")));
    }
    executar(QStringLiteral("delete from TSTCLIENTE"));
    EXPECT_EQ(ConverterBanco(after).colunasAdicionadas,
              QStringList{QStringLiteral("TSTCLIENTE.CODIGOGRUPO")});
}

TEST_F(ConversaoTest, StoredTypeThatDiffersIsReportedAndLeftAlone) {
    executar(
        QStringLiteral("create table TSTANTIGA (CODIGO integer not null, NOME varchar(10), "
                       "constraint PKTSTANTIGA primary key (CODIGO))"));
    executar(QStringLiteral("insert into TSTANTIGA (CODIGO, NOME) values (1, 'Ana')"));
    EsquemaBanco esquema;
    esquema.tabela(QStringLiteral("TSTANTIGA"))
        .inteiro(QStringLiteral("CODIGO"))
        .texto(QStringLiteral("NOME"), 40)
        .chavePrimaria({QStringLiteral("CODIGO")});
    const ResultadoConversao result = ConverterBanco(esquema);
    ASSERT_EQ(result.avisos.size(), 1);
    EXPECT_TRUE(
        result.avisos.first().contains(QStringLiteral("TSTANTIGA.NOME está no banco como VARCHAR(10) e foi "
                                                      "declarada VARCHAR(40)")))
        << result.avisos.first().toStdString();
    EXPECT_EQ(
        LerCatalogo(nDMConexao()).colunas.value(QStringLiteral("TSTANTIGA")).value(QStringLiteral("NOME")),
        QStringLiteral("VARCHAR(10)"));
}

TEST_F(ConversaoTest, FailingStatementNamesItsObjectAndKeepsWhatWasCreatedBefore) {
    // Rows that make the declared unique index impossible until someone cleans them.
    executar(
        QStringLiteral("create table TSTDUPLA (CODIGO integer not null, DOCUMENTO varchar(14), "
                       "constraint PKTSTDUPLA primary key (CODIGO))"));
    executar(QStringLiteral("insert into TSTDUPLA values (1, '123')"));
    executar(QStringLiteral("insert into TSTDUPLA values (2, '123')"));
    EsquemaBanco esquema;
    declararPedido(esquema);
    esquema.tabela(QStringLiteral("TSTDUPLA"))
        .inteiro(QStringLiteral("CODIGO"))
        .texto(QStringLiteral("DOCUMENTO"), 14)
        .chavePrimaria({QStringLiteral("CODIGO")})
        .indiceUnico(QStringLiteral("IXTSTDUPLADOCUMENTO"), {QStringLiteral("DOCUMENTO")});
    int raised = 0;
    Nutil::FDepoisConverter = [&raised](QObject*) { ++raised; };

    try {
        ConverterBanco(esquema);
        FAIL() << "unique index created over duplicates";
    } catch (const EnError& error) {
        EXPECT_TRUE(
            error.message().contains(QStringLiteral("criar o índice IXTSTDUPLADOCUMENTO da tabela TSTDUPLA")))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(config().descricao()));
    }
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(nDMConexao().InTransaction());
    const CatalogoBanco catalogo = LerCatalogo(nDMConexao());
    EXPECT_TRUE(catalogo.temTabela(QStringLiteral("TSTPEDIDO")));
    EXPECT_TRUE(catalogo.indices.contains(QStringLiteral("IXTSTCLIENTENOME")));

    executar(QStringLiteral("update TSTDUPLA set DOCUMENTO = '456' where CODIGO = 2"));
    const ResultadoConversao again = ConverterBanco(esquema);
    EXPECT_TRUE(again.tabelasCriadas.isEmpty());
    EXPECT_EQ(again.indicesCriados, QStringList{QStringLiteral("IXTSTDUPLADOCUMENTO")});
    EXPECT_EQ(raised, 1);
}

TEST_F(ConversaoTest, InvalidDeclarationsOrAnOpenTransactionStopBeforeAnyChange) {
    EsquemaBanco invalid;
    declararPedido(invalid);
    invalid.acrescentar(QStringLiteral("TSTPEDIDO"))
        .texto(QStringLiteral("OBSERVACAOPEDIDOCOMNOMECOMPRIDOS"), 10);
    try {
        ConverterBanco(invalid);
        FAIL() << "invalid schema converted";
    } catch (const EnError& error) {
        EXPECT_TRUE(
            error.message().contains(QStringLiteral("OBSERVACAOPEDIDOCOMNOMECOMPRIDOS tem 32 caracteres")))
            << error.message().toStdString();
    }
    EXPECT_FALSE(LerCatalogo(nDMConexao()).temTabela(QStringLiteral("TSTPEDIDO")));

    EsquemaBanco esquema;
    declararPedido(esquema);
    nDMConexao().StartTransaction(1);
    EXPECT_THROW(ConverterBanco(esquema), EnError);
    nDMConexao().RollBack(1);
    EXPECT_FALSE(LerCatalogo(nDMConexao()).temTabela(QStringLiteral("TSTPEDIDO")));
}

TEST_F(ConversaoTest, ProgramSchemaIsValidAndTheTestDatabaseIsAtItsVersion) {
    EXPECT_TRUE(EsquemaRegistrado().validar().isEmpty())
        << EsquemaRegistrado().validar().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ConverterBanco().jaAtualizado);
}

// Databases that the conversion meets for the first time: a file the program creates, an empty
// PostgreSQL database someone created for it, a database of another system.
class ConversaoPrimeira : public ConversaoTest {
  protected:
    void TearDown() override {
        Nutil::FAntesEtapaConversao = nullptr;
        Nutilsequence::FecharConexao();
        nDMConexao().Desconectar();
        for (const QString& banco : bancosPostgres_) {
            try {
                manutencao({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco)});
            } catch (const EnError&) {
            }
        }
        ConversaoTest::TearDown();
    }

    void manutencao(const QStringList& comandos) {
        ConexaoConfig postgres = config();
        postgres.banco = QStringLiteral("postgres");
        TnDMConexao conexao;
        conexao.Conectar(postgres, false);
        conexao.ExecuteDirect(comandos);
    }

    // An empty database of this run's engine; a Firebird file only when `criar`.
    ConexaoConfig bancoVazio(bool criar) {
        ConexaoConfig vazio = config();
        if (isPostgreSql()) {
            vazio.banco =
                QStringLiteral("vorbvazio_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
            manutencao(
                {QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(vazio.banco)});
            bancosPostgres_.append(vazio.banco);
        } else {
            vazio.arquivo = pasta_->filePath(QStringLiteral("novo/vorb.fdb"));
            QDir().mkpath(QFileInfo(vazio.arquivo).absolutePath());
            if (criar) criarBancoFirebird(vazio.arquivo, vazio.usuario);
        }
        vazio.podeCriar = true;
        return vazio;
    }

    std::optional<QTemporaryDir> pasta_{std::in_place};
    QStringList bancosPostgres_;
};

// A first conversion stopped at any step (as a kill would stop it) leaves no database file, or
// on PostgreSQL an empty database; the next start converts it whole.
TEST_F(ConversaoPrimeira, AFirstConversionStoppedAtAnyStepLeavesNothingAndTheNextStartWorks) {
    // The steps of a whole first conversion, counted on a database of its own.
    int total = 0;
    Nutil::FAntesEtapaConversao = [&total](const QString&) { ++total; };
    AbrirBanco(bancoVazio(false));
    Nutilsequence::FecharConexao();
    nDMConexao().Desconectar();
    ASSERT_GE(total, 3);

    pasta_.emplace();
    const ConexaoConfig vazio = bancoVazio(false);
    using Etapa = std::variant<int, QString>;  // the n-th step, or the first step that starts so
    std::vector<Etapa> etapas{1, total / 2, total, QStringLiteral("COMMIT"),
                              QStringLiteral("gravar a versão")};
    if (!isPostgreSql())
        etapas.insert(etapas.end(),
                      {QStringLiteral("CREATE DATABASE"), QStringLiteral("mover o banco novo")});
    for (const Etapa& etapa : etapas) {
        SCOPED_TRACE(std::holds_alternative<int>(etapa) ? QString::number(std::get<int>(etapa)).toStdString()
                                                        : std::get<QString>(etapa).toStdString());
        int contadas = 0;
        bool parou = false;
        Nutil::FAntesEtapaConversao = [&](const QString& atual) {
            ++contadas;
            const bool aqui = std::holds_alternative<int>(etapa) ? contadas == std::get<int>(etapa)
                                                                 : atual.startsWith(std::get<QString>(etapa));
            if (aqui && !parou) {
                parou = true;
                throw EnError(QStringLiteral("parada na etapa ") + atual.left(60));
            }
        };
        EXPECT_THROW(AbrirBanco(vazio), EnError);
        EXPECT_TRUE(parou);
        if (isPostgreSql()) {
            EXPECT_TRUE(LerCatalogo(nDMConexao()).colunas.isEmpty());
        } else {
            EXPECT_EQ(QDir(QFileInfo(vazio.arquivo).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                      QStringList());
        }
        Nutilsequence::FecharConexao();
        nDMConexao().Desconectar();
    }
    Nutil::FAntesEtapaConversao = nullptr;

    const ResultadoConversao primeira = AbrirBanco(vazio);
    EXPECT_EQ(primeira.versao, 1);
    EXPECT_FALSE(primeira.tabelasCriadas.isEmpty());
    EXPECT_EQ(primeira.banco, vazio.descricao());
    // Made in one go or step by step, the database is the one declared.
    const ResultadoConversao conferida = ConverterBanco(true);
    EXPECT_FALSE(conferida.alterouEsquema()) << conferida.descricao().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(conferida.avisos.isEmpty()) << conferida.avisos.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ConversaoPrimeira, AMissingFileIsCreatedOnlyWhenAllowed) {
    if (isPostgreSql()) GTEST_SKIP() << "only an embedded Firebird file is created by the program";
    ConexaoConfig configurado = bancoVazio(false);
    configurado.podeCriar = false;
    configurado.origem = QStringLiteral("configurado em vorb.ini, seção [Banco], chave Arquivo");
    try {
        AbrirBanco(configurado);
        FAIL() << "a configured path that is missing was created";
    } catch (const EnError& erro) {
        EXPECT_TRUE(erro.message().contains(configurado.arquivo)) << erro.message().toStdString();
        EXPECT_TRUE(erro.message().contains(configurado.origem)) << erro.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(configurado.arquivo));
}

// A database with tables of its own and no version table belongs to another system.
TEST_F(ConversaoPrimeira, ADatabaseOfAnotherSystemIsRefusedBeforeAnythingIsWritten) {
    const ConexaoConfig alheio = bancoVazio(true);
    nDMConexao().Conectar(alheio, false);
    executar(QStringLiteral("create table EMPRESA (CODIGO integer, NOME varchar(20))"));
    try {
        ConverterBanco();
        FAIL() << "a database of another system was converted";
    } catch (const EnError& erro) {
        EXPECT_TRUE(erro.message().contains(QStringLiteral("não é um banco deste programa")))
            << erro.message().toStdString();
        EXPECT_TRUE(erro.message().contains(QStringLiteral("EMPRESA")));
    }
    const CatalogoBanco catalogo = LerCatalogo(nDMConexao());
    EXPECT_EQ(catalogo.colunas.keys(), QStringList{QStringLiteral("EMPRESA")});
    EXPECT_EQ(catalogo.colunas.value(QStringLiteral("EMPRESA")).size(), 2);
}

}  // namespace
