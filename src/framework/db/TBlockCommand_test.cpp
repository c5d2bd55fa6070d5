#include "framework/db/TBlockCommand.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

class BlockCommandTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
    }
    static QString insertText(int code) {
        return u"insert into TESTEITEM (CODIGOEMPRESA, CODIGO, NOME) values (1, %1, 'a:b')"_s.arg(code);
    }
    static int count() { return TnDMSQLDataSet::PegarQtdRegistro(u"TESTEITEM"_s, {}, {}); }
};

TEST_F(BlockCommandTest, RunsInOrderAndClears) {
    TBlockCommand batch(nDMConexao().PegarTipoCon());
    batch.Add(insertText(1));
    batch.Add(u"  "_s);
    batch.Add(u"update TESTEITEM set NOME = 'b' where CODIGO = 1"_s);
    EXPECT_EQ(batch.Count(), 2);
    batch.ExecutarComTransacao();
    EXPECT_EQ(batch.Count(), 0);
    EXPECT_FALSE(nDMConexao().InTransaction());
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"TESTEITEM"_s, u"NOME"_s, {}).toString(), u"b"_s);
}

TEST_F(BlockCommandTest, FailureLeavesNoPartialRowsAndGivesTheStandardText) {
    TBlockCommand batch(nDMConexao().PegarTipoCon());
    batch.Add(insertText(1));
    batch.Add(insertText(2));
    batch.Add(insertText(1));
    try {
        batch.ExecutarComTransacao();
        FAIL() << "duplicate accepted";
    } catch (const EnError& error) {
        EXPECT_TRUE(error.message().startsWith(
            u"Problema ao gravar os registros no Banco de Dados! Mensagem original: "_s));
    }
    EXPECT_FALSE(nDMConexao().InTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_F(BlockCommandTest, InsideTheCallersTransactionItsRollbackDecides) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1);
    TBlockCommand batch(connection.PegarTipoCon());
    batch.Add(insertText(1));
    batch.GravarCommands();
    EXPECT_TRUE(connection.InTransaction());
    connection.RollBack(1);
    EXPECT_EQ(count(), 0);
}

TEST_F(BlockCommandTest, AutoBatchRunsEachFullBlock) {
    TAutoExecBlockCommand batch(nDMConexao().PegarTipoCon(), 2);
    batch.Add(insertText(1));
    EXPECT_EQ(count(), 0);
    batch.Add(insertText(2));
    EXPECT_EQ(count(), 2);
    batch.Add(insertText(3));
    batch.Executar();
    EXPECT_EQ(count(), 3);
}

}  // namespace
