// The merge statements run for real on the engine of the test: both servers must leave the
// same rows.
#include <gtest/gtest.h>

#include "framework/db/MergeUpsert.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

namespace {

class MergeUpsertBancoTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
        nDMConexao().ExecuteDirect(
            {QStringLiteral(
                 "create table TESTECOPIA (CODIGOEMPRESA integer not null, CODIGO integer not null, NOME "
                 "varchar(20), constraint PKTESTECOPIA primary key (CODIGOEMPRESA, CODIGO))"),
             QStringLiteral("insert into TESTECOPIA values (2, 1, 'antigo')")});
        inserirItemDeTeste(1, "um");
        inserirItemDeTeste(2, "dois");
    }

    // Copies company 1's items to company 2, updating the names when asked.
    static void copiar(bool sobrepor) {
        TMergeUpsert merge;
        merge.getComum(
            QStringLiteral("TESTECOPIA"), QStringLiteral("D"), QStringLiteral("CODIGOEMPRESA, CODIGO, NOME"),
            QStringLiteral("select cast(2 as integer) CODIGOEMPRESA, I.CODIGO, I.NOME from TESTEITEM I "
                           "where I.CODIGOEMPRESA = 1"));
        merge.getMerge(QStringLiteral("O"),
                       QStringLiteral("D.CODIGOEMPRESA = O.CODIGOEMPRESA and D.CODIGO = O.CODIGO"),
                       QStringLiteral("O.CODIGOEMPRESA, O.CODIGO, O.NOME"),
                       sobrepor ? QStringLiteral("D.NOME = O.NOME") : QString());
        merge.getUpsert(sobrepor ? QStringLiteral("NOME = EXCLUDED.NOME") : QString(),
                        QStringLiteral("PKTESTECOPIA"));
        nDMConexao().ExecuteDirect({merge.toSQL(nDMConexao().PegarTipoCon())});
    }

    static QString nome(int codigo) {
        return TnDMSQLDataSet::PegarValorCampo(
                   QStringLiteral("TESTECOPIA"), QStringLiteral("NOME"),
                   QStringLiteral("CODIGOEMPRESA = 2 and CODIGO = %1").arg(codigo))
            .toString();
    }
};

TEST_F(MergeUpsertBancoTest, InsertsMissingRowsAndKeepsExistingOnesWithoutUpdate) {
    copiar(false);
    EXPECT_EQ(nome(1), QStringLiteral("antigo"));
    EXPECT_EQ(nome(2), QStringLiteral("dois"));
}

TEST_F(MergeUpsertBancoTest, UpdatesExistingRowsWhenAsked) {
    copiar(true);
    EXPECT_EQ(nome(1), QStringLiteral("um"));
    EXPECT_EQ(nome(2), QStringLiteral("dois"));
    copiar(true);  // running again changes nothing
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("TESTECOPIA"), {}, {}), 2);
}

}  // namespace
