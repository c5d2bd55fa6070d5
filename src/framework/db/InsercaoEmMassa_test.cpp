#include "framework/db/InsercaoEmMassa.h"

#include <gtest/gtest.h>

#include <QDate>

#include "framework/core/Errors.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

class InsercaoEmMassaTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
    }
    static int count() { return TnDMSQLDataSet::PegarQtdRegistro(u"TESTEITEM"_s, {}, {}); }
    static InsercaoEmMassa itens() {
        return InsercaoEmMassa(u"TESTEITEM"_s,
                               {u"CODIGOEMPRESA"_s, u"CODIGO"_s, u"NOME"_s, u"FLAG"_s, u"DATA"_s}, 3);
    }
};

// Rows over several statements (the last one partial) keep their values and types.
TEST_F(InsercaoEmMassaTest, WritesEveryRowWithItsValues) {
    InsercaoEmMassa insercao = itens();
    for (int codigo = 1; codigo <= 7; ++codigo)
        insercao.Adicionar({1, codigo, u"item %1"_s.arg(codigo), codigo % 2 == 0, QDate(2024, 1, codigo)});
    insercao.Gravar();
    EXPECT_EQ(insercao.Count(), 0);
    EXPECT_FALSE(nDMConexao().InTransaction());
    EXPECT_EQ(count(), 7);
    auto cursor =
        nDMConexao().ExecuteQuery(u"select NOME, FLAG, DATA from TESTEITEM where CODIGO = :pCodigo"_s, {6});
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toString(), u"item 6"_s);
    EXPECT_EQ(cursor->value(1).toString(), u"1"_s);
    EXPECT_EQ(cursor->value(2).toDate(), QDate(2024, 1, 6));
}

// A failed row, in the first or a later statement, leaves nothing written (neither the bulk's
// rows nor the caller's) and the error names the row and keeps the kind.
TEST_F(InsercaoEmMassaTest, FailedRowWritesNothingAndIsNamed) {
    for (int repetida : {2, 5}) {
        InsercaoEmMassa insercao = itens();
        for (int codigo = 1; codigo <= 6; ++codigo)
            insercao.Adicionar({1, codigo == repetida ? 1 : codigo, u"x"_s, false, QDate()});
        TnDMConexao& conexao = nDMConexao();
        conexao.StartTransaction(1);
        inserirItemDeTeste(100);
        try {
            insercao.Gravar();
            ADD_FAILURE() << repetida;
        } catch (const Nutilexception::EnErroBanco& erro) {
            EXPECT_EQ(erro.tipo(), Nutilexception::ErroChaveDuplicada) << repetida;
            EXPECT_TRUE(erro.message().startsWith(u"Linha %1 de TESTEITEM: "_s.arg(repetida)))
                << erro.message().toStdString();
        }
        EXPECT_THROW(conexao.Commit(1), EnError);  // the caller's work cannot be committed half done
        if (conexao.InTransaction()) conexao.RollBack(1);
        EXPECT_EQ(count(), 0) << repetida;
    }
}

TEST_F(InsercaoEmMassaTest, RefusesBadNamesAndRowsOfTheWrongSize) {
    EXPECT_THROW(InsercaoEmMassa(u"TESTEITEM; drop table X"_s, {u"CODIGO"_s}), EnError);
    EXPECT_THROW(InsercaoEmMassa(u"TESTEITEM"_s, {u"CODIGO)"_s}), EnError);
    InsercaoEmMassa insercao = itens();
    EXPECT_THROW(insercao.Adicionar({1, 2}), EnError);
    EXPECT_EQ(insercao.Count(), 0);
}

}  // namespace
