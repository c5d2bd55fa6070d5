#include "framework/db/LoteEscrita.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

class LoteEscritaTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
    }
    static int count() { return TnDMSQLDataSet::PegarQtdRegistro(u"TESTEITEM"_s, {}, {}); }
};

// Documents of an import share a transaction per batch; a failed one is undone alone and
// reported, whether it raised on a duplicate key or rolled its own transaction back.
TEST_F(LoteEscritaTest, FailedDocumentIsUndoneAloneAndTheBatchGoesOn) {
    QStringList falhas;
    auto falhou = [&](const QString& mensagem) { falhas.append(mensagem); };
    {
        LoteEscrita lote(2);
        for (int codigo = 1; codigo <= 5; ++codigo) {
            const bool gravado = lote.Gravar(
                [&] {
                    inserirItemDeTeste(codigo * 10, "doc");
                    if (codigo == 2) inserirItemDeTeste(10, "repetido");  // duplicate key
                    if (codigo == 4) {
                        TnDMConexao& conexao = nDMConexao();
                        conexao.StartTransaction(1);
                        inserirItemDeTeste(41, "interno");
                        conexao.RollBack(1);
                    }
                },
                falhou);
            EXPECT_EQ(gravado, codigo != 2 && codigo != 4) << codigo;
        }
        EXPECT_TRUE(nDMConexao().InTransaction());  // the fifth document's batch is open
        lote.Concluir();
    }
    EXPECT_FALSE(nDMConexao().InTransaction());
    ASSERT_EQ(falhas.size(), 2);
    EXPECT_EQ(count(), 3);
    for (int codigo : {10, 30, 50})
        EXPECT_TRUE(
            TnDMSQLDataSet::PegarTemRegistro(u"TESTEITEM"_s, u"CODIGO"_s, u"CODIGO = %1"_s.arg(codigo)))
            << codigo;
}

TEST_F(LoteEscritaTest, BatchLeftWithoutConcluirIsRolledBack) {
    {
        LoteEscrita lote(10);
        lote.Gravar([] { inserirItemDeTeste(1, "a"); }, [](const QString&) {});
    }
    EXPECT_FALSE(nDMConexao().InTransaction());
    EXPECT_EQ(count(), 0);
}

// The statistics of the tables written are refreshed inside the open batch as the load doubles
// (from the 64th document), without disturbing it; a table name must be a plain identifier.
TEST_F(LoteEscritaTest, TablesWrittenAreAnalyzedAsTheLoadGrowsAndNamesAreChecked) {
    EXPECT_THROW(LoteEscrita(10, {u"TESTEITEM; drop table TESTEITEM"_s}), EnError);
    LoteEscrita lote(100, {u"TESTEITEM"_s});
    for (int codigo = 1; codigo <= 130; ++codigo)
        EXPECT_TRUE(lote.Gravar([&] { inserirItemDeTeste(codigo, "x"); }, [](const QString&) {})) << codigo;
    lote.Concluir();
    EXPECT_EQ(count(), 130);
}

}  // namespace
