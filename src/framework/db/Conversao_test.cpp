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

using namespace Qt::StringLiterals;

namespace {

// A parent and a child table with every column type, an index, a foreign key and a generator.
void declararPedido(EsquemaBanco& esquema) {
    esquema.tabela(u"TSTCLIENTE"_s)
        .inteiro(u"CODIGOEMPRESA"_s)
        .inteiro(u"CODIGOCLIENTE"_s)
        .texto(u"NOMECLIENTE"_s, 60)
        .obrigatoria()
        .flag(u"ATIVO"_s)
        .obrigatoria()
        .padrao(true)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOCLIENTE"_s})
        .indice(u"IXTSTCLIENTENOME"_s, {u"NOMECLIENTE"_s});
    esquema.tabela(u"TSTPEDIDO"_s)
        .inteiro(u"CODIGOEMPRESA"_s)
        .inteiroGrande(u"CHAVEPEDIDO"_s)
        .inteiro(u"CODIGOCLIENTE"_s)
        .inteiroPequeno(u"SEQ"_s)
        .caractere(u"UF"_s, 2)
        .data(u"DATAPEDIDO"_s)
        .dataHora(u"DATAHORAPEDIDO"_s)
        .decimal(u"VALORPEDIDO"_s, 18, 2)
        .padrao(0)
        .flutuante(u"FATOR"_s)
        .memo(u"OBSERVACAO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVEPEDIDO"_s})
        .chaveEstrangeira(u"FKTSTPEDIDOCLIENTE"_s, {u"CODIGOEMPRESA"_s, u"CODIGOCLIENTE"_s}, u"TSTCLIENTE"_s)
        .gerador(u"GEN_TSTPEDIDO"_s);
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
    EXPECT_EQ(sorted(first.tabelasCriadas), (QStringList{u"TSTCLIENTE"_s, u"TSTPEDIDO"_s}));
    EXPECT_EQ(first.indicesCriados, QStringList{u"IXTSTCLIENTENOME"_s});
    EXPECT_EQ(first.chavesEstrangeirasCriadas, QStringList{u"FKTSTPEDIDOCLIENTE"_s});
    EXPECT_EQ(first.geradoresCriados, QStringList{u"GEN_TSTPEDIDO"_s});
    EXPECT_TRUE(first.avisos.isEmpty()) << first.avisos.join(u'\n').toStdString();
    EXPECT_EQ(raised, 1);

    // The names the code relies on, as the server keeps them.
    const CatalogoBanco catalogo = LerCatalogo(nDMConexao());
    EXPECT_EQ(catalogo.chavesPrimarias.value(u"TSTPEDIDO"_s), u"PKTSTPEDIDO"_s);
    EXPECT_TRUE(catalogo.restricoes.contains(u"FKTSTPEDIDOCLIENTE"_s));
    EXPECT_TRUE(catalogo.indices.contains(u"FKTSTPEDIDOCLIENTE"_s));  // the key's columns are indexed

    // The defaults and every type take and give back their values.
    executar(u"insert into TSTCLIENTE (CODIGOEMPRESA, CODIGOCLIENTE, NOMECLIENTE) values (1, 7, 'Ana')"_s);
    nDMConexao().ExecuteCommand(
        u"insert into TSTPEDIDO (CODIGOEMPRESA, CHAVEPEDIDO, CODIGOCLIENTE, SEQ, UF, DATAPEDIDO, "
        "DATAHORAPEDIDO, FATOR, OBSERVACAO) values (1, 5000000000, 7, 3, 'SC', :pData, :pQuando, 0.25, "
        ":pObs)"_s,
        {QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(10, 30)), QString(9000, u'x')});
    EXPECT_EQ(valor(u"select ATIVO from TSTCLIENTE"_s).toString(), u"1"_s);
    EXPECT_EQ(valor(u"select VALORPEDIDO from TSTPEDIDO"_s).value<Bcd>().toString(), u"0.00"_s);
    EXPECT_EQ(valor(u"select CHAVEPEDIDO from TSTPEDIDO"_s).toLongLong(), 5000000000LL);
    EXPECT_EQ(valor(u"select OBSERVACAO from TSTPEDIDO"_s).toString().size(), 9000);
    EXPECT_THROW(executar(u"insert into TSTPEDIDO (CODIGOEMPRESA, CHAVEPEDIDO, CODIGOCLIENTE) values "
                          "(1, 2, 99)"_s),
                 EnError);

    const ResultadoConversao second = ConverterBanco(esquema);
    EXPECT_TRUE(second.jaAtualizado);
    EXPECT_EQ(second.versao, first.versao);
    EXPECT_EQ(raised, 2);

    // Comparing the whole catalogue finds nothing to do either: every declared type reads back
    // as declared on this engine.
    const ResultadoConversao checked = ConverterBanco(esquema, true);
    EXPECT_FALSE(checked.alterouEsquema());
    EXPECT_TRUE(checked.avisos.isEmpty()) << checked.avisos.join(u'\n').toStdString();
    EXPECT_EQ(checked.versao, first.versao);
}

TEST_F(ConversaoTest, ColumnAddedToTheDeclarationIsAddedToATableWithRows) {
    EsquemaBanco before;
    declararPedido(before);
    const int firstVersion = ConverterBanco(before).versao;
    executar(u"insert into TSTCLIENTE (CODIGOEMPRESA, CODIGOCLIENTE, NOMECLIENTE) values (1, 7, 'Ana')"_s);

    EsquemaBanco after;
    declararPedido(after);
    after.acrescentar(u"TSTCLIENTE"_s)
        .caractere(u"SIGLAESTADO"_s, 2)
        .obrigatoria()
        .padrao(u"SC"_s)
        .decimal(u"LIMITECREDITO"_s, 15, 2)
        .indice(u"IXTSTCLIENTEESTADO"_s, {u"SIGLAESTADO"_s});
    const ResultadoConversao result = ConverterBanco(after);
    EXPECT_EQ(result.colunasAdicionadas,
              (QStringList{u"TSTCLIENTE.SIGLAESTADO"_s, u"TSTCLIENTE.LIMITECREDITO"_s}));
    EXPECT_EQ(result.indicesCriados, QStringList{u"IXTSTCLIENTEESTADO"_s});
    EXPECT_TRUE(result.tabelasCriadas.isEmpty());
    EXPECT_EQ(result.versao, firstVersion + 1);

    auto cursor = nDMConexao().ExecuteQuery(
        u"select NOMECLIENTE, SIGLAESTADO, LIMITECREDITO from TSTCLIENTE where CODIGOCLIENTE = 7"_s);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toString(), u"Ana"_s);
    EXPECT_EQ(cursor->value(1).toString(), u"SC"_s);
    EXPECT_TRUE(cursor->value(2).isNull());
}

TEST_F(ConversaoTest, RequiredColumnWithoutDefaultIsRefusedOnlyWhenTheTableHasRows) {
    EsquemaBanco before;
    declararPedido(before);
    ConverterBanco(before);

    EsquemaBanco after;
    declararPedido(after);
    after.acrescentar(u"TSTCLIENTE"_s).inteiro(u"CODIGOGRUPO"_s).obrigatoria();
    executar(u"insert into TSTCLIENTE (CODIGOEMPRESA, CODIGOCLIENTE, NOMECLIENTE) values (1, 7, 'Ana')"_s);
    try {
        ConverterBanco(after);
        FAIL() << "required column added over rows without a default";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(u"TSTCLIENTE.CODIGOGRUPO"_s)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u"Declare um padrão"_s));
    }
    executar(u"delete from TSTCLIENTE"_s);
    EXPECT_EQ(ConverterBanco(after).colunasAdicionadas, QStringList{u"TSTCLIENTE.CODIGOGRUPO"_s});
}

TEST_F(ConversaoTest, StoredTypeThatDiffersIsReportedAndLeftAlone) {
    executar(
        u"create table TSTANTIGA (CODIGO integer not null, NOME varchar(10), "
        "constraint PKTSTANTIGA primary key (CODIGO))"_s);
    executar(u"insert into TSTANTIGA (CODIGO, NOME) values (1, 'Ana')"_s);
    EsquemaBanco esquema;
    esquema.tabela(u"TSTANTIGA"_s).inteiro(u"CODIGO"_s).texto(u"NOME"_s, 40).chavePrimaria({u"CODIGO"_s});
    const ResultadoConversao result = ConverterBanco(esquema);
    ASSERT_EQ(result.avisos.size(), 1);
    EXPECT_TRUE(
        result.avisos.first().contains(u"TSTANTIGA.NOME está no banco como VARCHAR(10) e foi "
                                       "declarada VARCHAR(40)"_s))
        << result.avisos.first().toStdString();
    EXPECT_EQ(LerCatalogo(nDMConexao()).colunas.value(u"TSTANTIGA"_s).value(u"NOME"_s), u"VARCHAR(10)"_s);
}

TEST_F(ConversaoTest, FailingStatementNamesItsObjectAndKeepsWhatWasCreatedBefore) {
    // Rows that make the declared unique index impossible until someone cleans them.
    executar(
        u"create table TSTDUPLA (CODIGO integer not null, DOCUMENTO varchar(14), "
        "constraint PKTSTDUPLA primary key (CODIGO))"_s);
    executar(u"insert into TSTDUPLA values (1, '123')"_s);
    executar(u"insert into TSTDUPLA values (2, '123')"_s);
    EsquemaBanco esquema;
    declararPedido(esquema);
    esquema.tabela(u"TSTDUPLA"_s)
        .inteiro(u"CODIGO"_s)
        .texto(u"DOCUMENTO"_s, 14)
        .chavePrimaria({u"CODIGO"_s})
        .indiceUnico(u"IXTSTDUPLADOCUMENTO"_s, {u"DOCUMENTO"_s});
    int raised = 0;
    Nutil::FDepoisConverter = [&raised](QObject*) { ++raised; };

    try {
        ConverterBanco(esquema);
        FAIL() << "unique index created over duplicates";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(u"criar o índice IXTSTDUPLADOCUMENTO da tabela TSTDUPLA"_s))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(config().descricao()));
    }
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(nDMConexao().InTransaction());
    const CatalogoBanco catalogo = LerCatalogo(nDMConexao());
    EXPECT_TRUE(catalogo.temTabela(u"TSTPEDIDO"_s));
    EXPECT_TRUE(catalogo.indices.contains(u"IXTSTCLIENTENOME"_s));

    executar(u"update TSTDUPLA set DOCUMENTO = '456' where CODIGO = 2"_s);
    const ResultadoConversao again = ConverterBanco(esquema);
    EXPECT_TRUE(again.tabelasCriadas.isEmpty());
    EXPECT_EQ(again.indicesCriados, QStringList{u"IXTSTDUPLADOCUMENTO"_s});
    EXPECT_EQ(raised, 1);
}

TEST_F(ConversaoTest, InvalidDeclarationsOrAnOpenTransactionStopBeforeAnyChange) {
    EsquemaBanco invalid;
    declararPedido(invalid);
    invalid.acrescentar(u"TSTPEDIDO"_s).texto(u"OBSERVACAOPEDIDOCOMNOMECOMPRIDOS"_s, 10);
    try {
        ConverterBanco(invalid);
        FAIL() << "invalid schema converted";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(u"OBSERVACAOPEDIDOCOMNOMECOMPRIDOS tem 32 caracteres"_s))
            << error.message().toStdString();
    }
    EXPECT_FALSE(LerCatalogo(nDMConexao()).temTabela(u"TSTPEDIDO"_s));

    EsquemaBanco esquema;
    declararPedido(esquema);
    nDMConexao().StartTransaction(1);
    EXPECT_THROW(ConverterBanco(esquema), EnError);
    nDMConexao().RollBack(1);
    EXPECT_FALSE(LerCatalogo(nDMConexao()).temTabela(u"TSTPEDIDO"_s));
}

TEST_F(ConversaoTest, ProgramSchemaIsValidAndTheTestDatabaseIsAtItsVersion) {
    EXPECT_TRUE(EsquemaRegistrado().validar().isEmpty())
        << EsquemaRegistrado().validar().join(u'\n').toStdString();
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
                manutencao({u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(banco)});
            } catch (const EnError&) {
            }
        }
        ConversaoTest::TearDown();
    }

    void manutencao(const QStringList& comandos) {
        ConexaoConfig postgres = config();
        postgres.banco = u"postgres"_s;
        TnDMConexao conexao;
        conexao.Conectar(postgres, false);
        conexao.ExecuteDirect(comandos);
    }

    // An empty database of this run's engine; a Firebird file only when `criar`.
    ConexaoConfig bancoVazio(bool criar) {
        ConexaoConfig vazio = config();
        if (isPostgreSql()) {
            vazio.banco = u"vorbvazio_%1"_s.arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
            manutencao({u"CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'"_s.arg(vazio.banco)});
            bancosPostgres_.append(vazio.banco);
        } else {
            vazio.arquivo = pasta_->filePath(u"novo/vorb.fdb"_s);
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
    std::vector<Etapa> etapas{1, total / 2, total, u"COMMIT"_s, u"gravar a versão"_s};
    if (!isPostgreSql()) etapas.insert(etapas.end(), {u"CREATE DATABASE"_s, u"mover o banco novo"_s});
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
                throw EnError(u"parada na etapa "_s + atual.left(60));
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
    EXPECT_FALSE(conferida.alterouEsquema()) << conferida.descricao().join(u'\n').toStdString();
    EXPECT_TRUE(conferida.avisos.isEmpty()) << conferida.avisos.join(u'\n').toStdString();
}

TEST_F(ConversaoPrimeira, AMissingFileIsCreatedOnlyWhenAllowed) {
    if (isPostgreSql()) GTEST_SKIP() << "only an embedded Firebird file is created by the program";
    ConexaoConfig configurado = bancoVazio(false);
    configurado.podeCriar = false;
    configurado.origem = u"configurado em vorb.ini, seção [Banco], chave Arquivo"_s;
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
    executar(u"create table EMPRESA (CODIGO integer, NOME varchar(20))"_s);
    try {
        ConverterBanco();
        FAIL() << "a database of another system was converted";
    } catch (const EnError& erro) {
        EXPECT_TRUE(erro.message().contains(u"não é um banco deste programa"_s))
            << erro.message().toStdString();
        EXPECT_TRUE(erro.message().contains(u"EMPRESA"_s));
    }
    const CatalogoBanco catalogo = LerCatalogo(nDMConexao());
    EXPECT_EQ(catalogo.colunas.keys(), QStringList{u"EMPRESA"_s});
    EXPECT_EQ(catalogo.colunas.value(u"EMPRESA"_s).size(), 2);
}

}  // namespace
