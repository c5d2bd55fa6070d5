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

namespace {

class ConexaoTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
    }

    static int count() { return TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("TESTEITEM"), {}, {}); }
    static void insert(int code, const char* name = "x") { inserirItemDeTeste(code, name); }
};

TEST_F(ConexaoTest, ValuesComeBackTheSameOnBothEngines) {
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into TESTEITEM values (:pEmpresa, :pCodigo, :pNome, :pFlag, :pValor, :pFator, :pData, "
            ":pQuando)"),
        ValoresSql::porNome(
            {{QStringLiteral("pEmpresa"), 1},
             {QStringLiteral("PCODIGO"), 7},
             {QStringLiteral("pNome"), QStringLiteral("Ação d'água")},
             {QStringLiteral("pFlag"), true},
             {QStringLiteral("pValor"), QVariant::fromValue(Bcd::fromString(QStringLiteral("1234567.89")))},
             {QStringLiteral("pFator"), QStringLiteral("0.0001")},
             {QStringLiteral("pData"), QDate(2024, 2, 29)},
             {QStringLiteral("pQuando"), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))}}));
    auto cursor = nDMConexao().ExecuteQuery(QStringLiteral("select t.* from TESTEITEM t"));
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->columnNames().first(), QStringLiteral("CODIGOEMPRESA"));
    EXPECT_EQ(cursor->value(QStringLiteral("nome")).toString(), QStringLiteral("Ação d'água"));
    EXPECT_EQ(cursor->value(QStringLiteral("FLAG")).toString(), QStringLiteral("1"));
    EXPECT_EQ(cursor->columnType(cursor->columnIndex(QStringLiteral("VALOR"))), TipoColuna::Bcd);
    EXPECT_EQ(cursor->value(QStringLiteral("VALOR")).value<Bcd>().toString(), QStringLiteral("1234567.89"));
    EXPECT_EQ(cursor->value(QStringLiteral("FATOR")).value<Bcd>().toString(), QStringLiteral("0.0001"));
    EXPECT_EQ(cursor->value(QStringLiteral("DATA")).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(cursor->value(QStringLiteral("QUANDO")).toDateTime().time(), QTime(23, 59, 58));
    EXPECT_EQ(cursor->value(QStringLiteral("CODIGO")).metaType().id(), QMetaType::Int);
    EXPECT_FALSE(cursor->next());
}

// Code that walks a result and looks something up for each row runs a second query on the same
// connection; the first result must keep all its rows on both engines.
TEST_F(ConexaoTest, AQueryRunWhileAResultIsOpenLeavesThatResultWhole) {
    for (int code = 1; code <= 3; ++code) insert(code);
    auto cursor = nDMConexao().ExecuteQuery(QStringLiteral("select CODIGO from TESTEITEM order by CODIGO"));
    QList<int> lidos;
    while (cursor->next()) {
        lidos << cursor->value(0).toInt();
        auto consulta = nDMConexao().ExecuteQuery(QStringLiteral("select count(*) from TESTEITEM"));
        ASSERT_TRUE(consulta->next());
        EXPECT_EQ(consulta->value(0).toInt(), 3);
        nDMConexao().ExecuteCommand(QStringLiteral("update TESTEITEM set NOME = 'y' where CODIGO = :pCodigo"),
                                    {lidos.last()});
    }
    EXPECT_EQ(lidos, (QList<int>{1, 2, 3}));
}

TEST_F(ConexaoTest, RepeatedParameterTakesOneValueAndUnboundOneIsNamed) {
    insert(1);
    insert(2);
    auto cursor = nDMConexao().ExecuteQuery(
        QStringLiteral(
            "select count(*) from TESTEITEM where CODIGO >= :pCodigo and CODIGOEMPRESA = :pEmpresa and "
            "CODIGO <= :PCODIGO"),
        {1, 1});
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toInt(), 1);
    try {
        nDMConexao().ExecuteQuery(
            QStringLiteral("select * from TESTEITEM where CODIGO = :pCodigo and NOME = :pNome"), {1});
        FAIL() << "unbound parameter accepted";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("PNOME"), Qt::CaseInsensitive))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("select * from TESTEITEM")));
    }
}

TEST_F(ConexaoTest, EmptyTextStaysEmptyAndNullStaysNull) {
    insert(1, "");
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into TESTEITEM (CODIGOEMPRESA, CODIGO, NOME) values (1, 2, :p)"),
        {QVariant()});
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(QStringLiteral("TESTEITEM"), QStringLiteral("CODIGO"),
                                                 QStringLiteral("NOME = '' and CODIGO = 1")));
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(QStringLiteral("TESTEITEM"), QStringLiteral("CODIGO"),
                                                 QStringLiteral("NOME is null and CODIGO = 2")));
}

TEST_F(ConexaoTest, UpperCaseOfPortugueseTextIsTheSameOnBothEngines) {
    insert(1, "ação");
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(QStringLiteral("TESTEITEM"), QStringLiteral("{UCASE(NOME)}"), {})
            .toString(),
        QStringLiteral("AÇÃO"));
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
    }
    nDMConexao().ExecuteDirect({QStringLiteral("create unique index IXTESTEITEMNOME on TESTEITEM (NOME)")});
    try {
        insert(2);  // same name as row 1: refused by the unique index, not by the key
        FAIL() << "duplicate in a unique index accepted";
    } catch (const Nutilexception::EnErroBanco& error) {
        EXPECT_EQ(error.tipo(), Nutilexception::ErroChaveDuplicada) << error.mensagemServidor().toStdString();
    }
    try {
        nDMConexao().ExecuteCommand(QStringLiteral("insert into TESTEFILHO values (1, 1, 99)"));
        FAIL() << "orphan accepted";
    } catch (const Nutilexception::EnErroBanco& error) {
        EXPECT_EQ(error.tipo(), Nutilexception::ErroReferencia);
        EXPECT_EQ(error.restricao(), QStringLiteral("FKTESTEFILHOITEM"));
    }
    try {
        nDMConexao().ExecuteCommand(QStringLiteral("update NAOEXISTE set X = 1"));
        FAIL() << "missing table accepted";
    } catch (const Nutilexception::EnErroBanco& error) {
        EXPECT_EQ(error.tipo(), Nutilexception::ErroOutro);
        EXPECT_TRUE(error.sql().contains(QStringLiteral("NAOEXISTE")));
    }
}

TEST_F(ConexaoTest, ExecuteCommandCountsRowsAndExecuteDirectSkipsBlankTexts) {
    nDMConexao().ExecuteDirect(
        {QStringLiteral("insert into TESTEITEM (CODIGOEMPRESA, CODIGO) values (1, 1)"), QStringLiteral("   "),
         QStringLiteral("insert into TESTEITEM (CODIGOEMPRESA, CODIGO) values (1, 2)")});
    EXPECT_EQ(nDMConexao().ExecuteCommand(
                  QStringLiteral("update TESTEITEM set NOME = 'a' where CODIGOEMPRESA = 1")),
              2);
}

// Reads of the connection's own attachment so far, from Firebird's monitoring tables (a fresh
// snapshot per statement outside a transaction): catalogue look-ups go through indexes.
qint64 leiturasPorIndiceFirebird() {
    QSqlQuery query(nDMConexao().database());
    query.exec(
        QStringLiteral("select s.MON$RECORD_IDX_READS from MON$ATTACHMENTS a join MON$RECORD_STATS s on "
                       "s.MON$STAT_ID = a.MON$STAT_ID where a.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
    return query.next() ? query.value(0).toLongLong() : -1;
}

// A read sends its own statement and nothing else: the description of its exact decimals comes
// from the statement, never from a catalogue query per column.
TEST_F(ConexaoTest, AReadOfExactDecimalsSendsNoCatalogueQuery) {
    if (nDMConexao().PegarTipoCon() != TipoCon::Firebird) GTEST_SKIP() << "Firebird describes by catalogue";
    nDMConexao().ExecuteCommand(QStringLiteral(
        "insert into TESTEITEM (CODIGOEMPRESA, CODIGO, VALOR, FATOR) values (1, 1, 12.5, 0.0001)"));
    const QString sql = QStringLiteral("select VALOR, FATOR, VALOR * 2 as DOBRO from TESTEITEM");
    nDMConexao().ExecuteQuery(sql)->next();
    const qint64 antes = leiturasPorIndiceFirebird();
    auto cursor = nDMConexao().ExecuteQuery(sql);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(leiturasPorIndiceFirebird() - antes, 0);
    EXPECT_EQ(cursor->columnType(0), TipoColuna::Bcd);
    EXPECT_EQ(cursor->columnScale(1), 4);
    EXPECT_EQ(cursor->columnScale(2), 2);
    EXPECT_EQ(cursor->value(0).value<Bcd>().toString(), QStringLiteral("12.50"));
    EXPECT_EQ(cursor->value(QStringLiteral("dobro")).value<Bcd>().toString(), QStringLiteral("25.00"));
}

TEST(ConexaoSemBanco, FileThatCannotBeCreatedNamesThePlace) {
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("arquivo"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ConexaoConfig config;
    config.arquivo = blocker + QStringLiteral("/dentro/vorb.fdb");  // a folder inside a plain file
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
    config.host = QStringLiteral("/nonexistent-socket-folder");
    config.banco = QStringLiteral("vorb");
    TnDMConexao connection;
    try {
        connection.Conectar(config, false);
        FAIL() << "connected to nothing";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("/nonexistent-socket-folder")))
            << error.message().toStdString();
    }
}

}  // namespace
