// The merge statements run for real on the engine of the test: both servers must leave the
// same rows.
#include <gtest/gtest.h>

#include "framework/db/MergeUpsert.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

class MergeUpsertBancoTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
        nDMConexao().ExecuteDirect(
            {u"create table TESTECOPIA (CODIGOEMPRESA integer not null, CODIGO integer not null, NOME "
             "varchar(20), constraint PKTESTECOPIA primary key (CODIGOEMPRESA, CODIGO))"_s,
             u"insert into TESTECOPIA values (2, 1, 'antigo')"_s});
        inserirItemDeTeste(1, "um");
        inserirItemDeTeste(2, "dois");
    }

    // Copies company 1's items to company 2, updating the names when asked.
    static void copiar(bool sobrepor) {
        TMergeUpsert merge;
        merge.getComum(u"TESTECOPIA"_s, u"D"_s, u"CODIGOEMPRESA, CODIGO, NOME"_s,
                       u"select cast(2 as integer) CODIGOEMPRESA, I.CODIGO, I.NOME from TESTEITEM I "
                       "where I.CODIGOEMPRESA = 1"_s);
        merge.getMerge(u"O"_s, u"D.CODIGOEMPRESA = O.CODIGOEMPRESA and D.CODIGO = O.CODIGO"_s,
                       u"O.CODIGOEMPRESA, O.CODIGO, O.NOME"_s, sobrepor ? u"D.NOME = O.NOME"_s : QString());
        merge.getUpsert(sobrepor ? u"NOME = EXCLUDED.NOME"_s : QString(), u"PKTESTECOPIA"_s);
        nDMConexao().ExecuteDirect({merge.toSQL(nDMConexao().PegarTipoCon())});
    }

    static QString nome(int codigo) {
        return TnDMSQLDataSet::PegarValorCampo(u"TESTECOPIA"_s, u"NOME"_s,
                                               u"CODIGOEMPRESA = 2 and CODIGO = %1"_s.arg(codigo))
            .toString();
    }
};

TEST_F(MergeUpsertBancoTest, InsertsMissingRowsAndKeepsExistingOnesWithoutUpdate) {
    copiar(false);
    EXPECT_EQ(nome(1), u"antigo"_s);
    EXPECT_EQ(nome(2), u"dois"_s);
}

TEST_F(MergeUpsertBancoTest, UpdatesExistingRowsWhenAsked) {
    copiar(true);
    EXPECT_EQ(nome(1), u"um"_s);
    EXPECT_EQ(nome(2), u"dois"_s);
    copiar(true);  // running again changes nothing
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"TESTECOPIA"_s, {}, {}), 2);
}

}  // namespace
