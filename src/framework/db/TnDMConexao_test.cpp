#include "framework/db/TnDMConexao.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "framework/core/Bcd.h"
#include "framework/core/Errors.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

class ConexaoTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
    }

    static int count() { return TnDMSQLDataSet::PegarQtdRegistro(u"TESTEITEM"_s, {}, {}); }
    static void insert(int code, const char* name = "x") { inserirItemDeTeste(code, name); }
};

TEST_F(ConexaoTest, ValuesComeBackTheSameOnBothEngines) {
    nDMConexao().ExecuteCommand(
        u"insert into TESTEITEM values (:pEmpresa, :pCodigo, :pNome, :pFlag, :pValor, :pFator, :pData, "
        ":pQuando)"_s,
        ValoresSql::porNome({{u"pEmpresa"_s, 1},
                             {u"PCODIGO"_s, 7},
                             {u"pNome"_s, u"Ação d'água"_s},
                             {u"pFlag"_s, true},
                             {u"pValor"_s, QVariant::fromValue(Bcd::fromString(u"1234567.89"_s))},
                             {u"pFator"_s, u"0.0001"_s},
                             {u"pData"_s, QDate(2024, 2, 29)},
                             {u"pQuando"_s, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))}}));
    auto cursor = nDMConexao().ExecuteQuery(u"select t.* from TESTEITEM t"_s);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->columnNames().first(), u"CODIGOEMPRESA"_s);
    EXPECT_EQ(cursor->value(u"nome"_s).toString(), u"Ação d'água"_s);
    EXPECT_EQ(cursor->value(u"FLAG"_s).toString(), u"1"_s);
    EXPECT_EQ(cursor->columnType(cursor->columnIndex(u"VALOR"_s)), TipoColuna::Bcd);
    EXPECT_EQ(cursor->value(u"VALOR"_s).value<Bcd>().toString(), u"1234567.89"_s);
    EXPECT_EQ(cursor->value(u"FATOR"_s).value<Bcd>().toString(), u"0.0001"_s);
    EXPECT_EQ(cursor->value(u"DATA"_s).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(cursor->value(u"QUANDO"_s).toDateTime().time(), QTime(23, 59, 58));
    EXPECT_EQ(cursor->value(u"CODIGO"_s).metaType().id(), QMetaType::Int);
    EXPECT_FALSE(cursor->next());
}

// Code that walks a result and looks something up for each row runs a second query on the same
// connection; the first result must keep all its rows on both engines.
TEST_F(ConexaoTest, AQueryRunWhileAResultIsOpenLeavesThatResultWhole) {
    for (int code = 1; code <= 3; ++code) insert(code);
    auto cursor = nDMConexao().ExecuteQuery(u"select CODIGO from TESTEITEM order by CODIGO"_s);
    QList<int> lidos;
    while (cursor->next()) {
        lidos << cursor->value(0).toInt();
        auto consulta = nDMConexao().ExecuteQuery(u"select count(*) from TESTEITEM"_s);
        ASSERT_TRUE(consulta->next());
        EXPECT_EQ(consulta->value(0).toInt(), 3);
        nDMConexao().ExecuteCommand(u"update TESTEITEM set NOME = 'y' where CODIGO = :pCodigo"_s,
                                    {lidos.last()});
    }
    EXPECT_EQ(lidos, (QList<int>{1, 2, 3}));
}

// Queries are kept prepared in a transaction: the same text run again while a cursor of it is
// still open (a recursive read), or after one left half read, gives each run its own rows.
TEST_F(ConexaoTest, AQueryKeptPreparedGivesEachRunItsOwnRows) {
    for (int code = 1; code <= 4; ++code) insert(code);
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1);
    const QString sql = u"select CODIGO from TESTEITEM where CODIGO >= :pDe order by CODIGO"_s;
    auto lerTudo = [&](int de) {
        QList<int> lidos;
        auto cursor = conexao.ExecuteQuery(sql, {de});
        while (cursor->next()) lidos << cursor->value(0).toInt();
        return lidos;
    };
    {
        auto metade = conexao.ExecuteQuery(sql, {1});
        ASSERT_TRUE(metade->next());
    }
    auto externo = conexao.ExecuteQuery(sql, {2});
    QList<QList<int>> internos;
    QList<int> lidos;
    while (externo->next()) {
        lidos << externo->value(0).toInt();
        internos << lerTudo(lidos.last() + 1);
    }
    conexao.Commit(1);
    EXPECT_EQ(lidos, (QList<int>{2, 3, 4}));
    EXPECT_EQ(internos, (QList<QList<int>>{{3, 4}, {4}, {}}));
    EXPECT_EQ(lerTudo(3), (QList<int>{3, 4}));
}

TEST_F(ConexaoTest, RepeatedParameterTakesOneValueAndUnboundOneIsNamed) {
    insert(1);
    insert(2);
    auto cursor = nDMConexao().ExecuteQuery(
        u"select count(*) from TESTEITEM where CODIGO >= :pCodigo and CODIGOEMPRESA = :pEmpresa and "
        "CODIGO <= :PCODIGO"_s,
        {1, 1});
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toInt(), 1);
    try {
        nDMConexao().ExecuteQuery(u"select * from TESTEITEM where CODIGO = :pCodigo and NOME = :pNome"_s,
                                  {1});
        FAIL() << "unbound parameter accepted";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(u"PNOME"_s, Qt::CaseInsensitive))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u"select * from TESTEITEM"_s));
    }
}

TEST_F(ConexaoTest, EmptyTextStaysEmptyAndNullStaysNull) {
    insert(1, "");
    nDMConexao().ExecuteCommand(u"insert into TESTEITEM (CODIGOEMPRESA, CODIGO, NOME) values (1, 2, :p)"_s,
                                {QVariant()});
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(u"TESTEITEM"_s, u"CODIGO"_s, u"NOME = '' and CODIGO = 1"_s));
    EXPECT_TRUE(
        TnDMSQLDataSet::PegarTemRegistro(u"TESTEITEM"_s, u"CODIGO"_s, u"NOME is null and CODIGO = 2"_s));
}

TEST_F(ConexaoTest, UpperCaseOfPortugueseTextIsTheSameOnBothEngines) {
    insert(1, "ação");
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"TESTEITEM"_s, u"{UCASE(NOME)}"_s, {}).toString(), u"AÇÃO"_s);
}

TEST_F(ConexaoTest, NestedWriteTransactionsCommitOnlyAtTheOutermost) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1);
    insert(1);
    connection.StartTransaction(1);
    EXPECT_TRUE(connection.InTransaction());
    insert(2);
    connection.Commit(1);
    EXPECT_TRUE(connection.InTransaction());
    connection.RollBack(1);
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_F(ConexaoTest, InnerRollbackUndoesTheWholeAndOuterCommitReportsIt) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1);
    insert(1);
    connection.StartTransaction(1);
    insert(2);
    connection.RollBack(1);
    insert(3);  // the outer level carries on, but can no longer commit
    EXPECT_THROW(connection.Commit(1), EnError);
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_F(ConexaoTest, ReadOnlyTransactionInsideWriteSeesTheWrites) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1);
    insert(1);
    connection.StartTransactionRO(1);
    EXPECT_EQ(count(), 1);
    connection.CommitRO(1);
    EXPECT_TRUE(connection.InTransaction());
    connection.Commit(1);
    connection.CommitRO(1);  // committing a read-only transaction that is not open is harmless
    EXPECT_EQ(count(), 1);
}

TEST_F(ConexaoTest, WriteStartedInsideReadOnlyCommitsAndReadingGoesOn) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransactionRO(1);
    EXPECT_TRUE(connection.ReadOnlyTrans());
    connection.StartTransaction(1);
    insert(1);
    connection.Commit(1);
    EXPECT_EQ(count(), 1);
    connection.CommitRO(1);
    EXPECT_FALSE(connection.ReadOnlyTrans());
    EXPECT_FALSE(connection.InTransaction());
}

TEST_F(ConexaoTest, SavepointKeepsTheTransactionUsableAfterAFailedStatement) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1);
    insert(1);
    // A duplicate-key retry: the failed attempt must not poison the transaction.
    int code = 1;
    for (int attempt = 0; attempt < 10; ++attempt) {
        try {
            connection.ComSavepoint([&] { insert(code); });
            break;
        } catch (const Nutilexception::EnErroBanco& error) {
            ASSERT_EQ(error.tipo(), Nutilexception::ErroChaveDuplicada);
            ++code;
        }
    }
    connection.Commit(1);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(count(), 2);
}

TEST_F(ConexaoTest, DatabaseErrorsAreClassified) {
    insert(1);
    try {
        insert(1);
        FAIL() << "duplicate accepted";
    } catch (const Nutilexception::EnErroBanco& error) {
        EXPECT_EQ(error.tipo(), Nutilexception::ErroChaveDuplicada);
        EXPECT_EQ(Nutilexception::ErroBanco(error), Nutilexception::ErroChaveDuplicada);
        EXPECT_FALSE(error.mensagemServidor().isEmpty());
        // The person reads what happened; the server's own text follows for support.
        const QString paraUsuario = Nutilexception::MensagemParaUsuario(error);
        EXPECT_TRUE(paraUsuario.startsWith(u"Estes dados já foram gravados"_s)) << paraUsuario.toStdString();
        EXPECT_TRUE(paraUsuario.contains(error.mensagemServidor()));
    }
    nDMConexao().ExecuteDirect({u"create unique index IXTESTEITEMNOME on TESTEITEM (NOME)"_s});
    try {
        insert(2);  // same name as row 1: refused by the unique index, not by the key
        FAIL() << "duplicate in a unique index accepted";
    } catch (const Nutilexception::EnErroBanco& error) {
        EXPECT_EQ(error.tipo(), Nutilexception::ErroChaveDuplicada) << error.mensagemServidor().toStdString();
    }
    try {
        nDMConexao().ExecuteCommand(u"insert into TESTEFILHO values (1, 1, 99)"_s);
        FAIL() << "orphan accepted";
    } catch (const Nutilexception::EnErroBanco& error) {
        EXPECT_EQ(error.tipo(), Nutilexception::ErroReferencia);
        EXPECT_EQ(error.restricao(), u"FKTESTEFILHOITEM"_s);
    }
    try {
        nDMConexao().ExecuteCommand(u"update NAOEXISTE set X = 1"_s);
        FAIL() << "missing table accepted";
    } catch (const Nutilexception::EnErroBanco& error) {
        EXPECT_EQ(error.tipo(), Nutilexception::ErroOutro);
        EXPECT_TRUE(error.sql().contains(u"NAOEXISTE"_s));
    }
}

TEST_F(ConexaoTest, ExecuteCommandCountsRowsAndExecuteDirectSkipsBlankTexts) {
    nDMConexao().ExecuteDirect({u"insert into TESTEITEM (CODIGOEMPRESA, CODIGO) values (1, 1)"_s, u"   "_s,
                                u"insert into TESTEITEM (CODIGOEMPRESA, CODIGO) values (1, 2)"_s});
    EXPECT_EQ(nDMConexao().ExecuteCommand(u"update TESTEITEM set NOME = 'a' where CODIGOEMPRESA = 1"_s), 2);
}

// Reads of the connection's own attachment so far, from Firebird's monitoring tables (a fresh
// snapshot per statement outside a transaction): catalogue look-ups go through indexes.
qint64 leiturasPorIndiceFirebird() {
    QSqlQuery query(nDMConexao().database());
    query.exec(
        u"select s.MON$RECORD_IDX_READS from MON$ATTACHMENTS a join MON$RECORD_STATS s on "
        "s.MON$STAT_ID = a.MON$STAT_ID where a.MON$ATTACHMENT_ID = CURRENT_CONNECTION"_s);
    return query.next() ? query.value(0).toLongLong() : -1;
}

// A read sends its own statement and nothing else: the description of its exact decimals comes
// from the statement, never from a catalogue query per column.
TEST_F(ConexaoTest, AReadOfExactDecimalsSendsNoCatalogueQuery) {
    if (nDMConexao().PegarTipoCon() != TipoCon::Firebird) GTEST_SKIP() << "Firebird describes by catalogue";
    nDMConexao().ExecuteCommand(
        u"insert into TESTEITEM (CODIGOEMPRESA, CODIGO, VALOR, FATOR) values (1, 1, 12.5, 0.0001)"_s);
    const QString sql = u"select VALOR, FATOR, VALOR * 2 as DOBRO from TESTEITEM"_s;
    nDMConexao().ExecuteQuery(sql)->next();
    const qint64 antes = leiturasPorIndiceFirebird();
    auto cursor = nDMConexao().ExecuteQuery(sql);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(leiturasPorIndiceFirebird() - antes, 0);
    EXPECT_EQ(cursor->columnType(0), TipoColuna::Bcd);
    EXPECT_EQ(cursor->columnScale(1), 4);
    EXPECT_EQ(cursor->columnScale(2), 2);
    EXPECT_EQ(cursor->value(0).value<Bcd>().toString(), u"12.50"_s);
    EXPECT_EQ(cursor->value(u"dobro"_s).value<Bcd>().toString(), u"25.00"_s);
}

TEST(ConexaoSemBanco, FileThatCannotBeCreatedNamesThePlace) {
    QTemporaryDir folder;
    const QString blocker = folder.filePath(u"arquivo"_s);
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ConexaoConfig config;
    config.arquivo = blocker + u"/dentro/vorb.fdb"_s;  // a folder inside a plain file
    TnDMConexao connection;
    try {
        connection.Conectar(config, true);
        FAIL() << "opened an impossible place";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(blocker)) << error.message().toStdString();
    }
    EXPECT_FALSE(connection.Conectado());
}

TEST(ConexaoSemBanco, ServerThatDoesNotAnswerNamesThePlace) {
    ConexaoConfig config;
    config.tipo = TipoCon::PostgreSql;
    config.host = u"/nonexistent-socket-folder"_s;
    config.banco = u"vorb"_s;
    TnDMConexao connection;
    try {
        connection.Conectar(config, false);
        FAIL() << "connected to nothing";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(u"/nonexistent-socket-folder"_s))
            << error.message().toStdString();
    }
}

}  // namespace
