#include "framework/data/GravarCDS.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

namespace {

const QString kTabela = QStringLiteral("TESTEITEM");

class GravarCDSTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
        inserirItemDeTeste(5, "cinco");
        nDMConexao().ExecuteCommand(QStringLiteral("update TESTEITEM set FATOR = 2.5 where CODIGO = 5"));
        // Row 5 is in the table, row 7 is not; EXTRA is no column of the table.
        cds.AddField(QStringLiteral("CODIGOEMPRESA"), ftInteger);
        cds.AddField(QStringLiteral("CODIGO"), ftInteger);
        cds.AddField(QStringLiteral("NOME"), ftString, 40);
        cds.AddField(QStringLiteral("VALOR"), ftFMTBcd, 2);
        cds.AddField(QStringLiteral("EXTRA"), ftString, 5);
        cds.CreateDataSet();
        cds.LoadFromRows({{1, 5, QStringLiteral("CINCO"), QStringLiteral("10,50"), QStringLiteral("x")},
                          {1, 7, QStringLiteral("SETE"), QVariant(), QStringLiteral("y")}});
    }

    static QVariant valor(int codigo, const char* coluna) {
        return TnDMSQLDataSet::PegarValorCampo(
            kTabela, QString::fromLatin1(coluna),
            QStringLiteral("CODIGOEMPRESA = 1 and CODIGO = %1").arg(codigo));
    }
    static int linhas() { return TnDMSQLDataSet::PegarQtdRegistro(kTabela, QStringLiteral("CODIGO"), {}); }

    TnClientDataSet cds{QStringLiteral("cdsItens")};
};

TEST_F(GravarCDSTest, UpdatesExistingAndInsertsMissingRowsAsAsked) {
    const struct {
        bool atualizar;
        bool inserir;
        int gravados;
        const char* nome5;
        bool existe7;
    } casos[] = {
        {true, true, 2, "CINCO", true},
        {false, true, 1, "cinco", true},
        {true, false, 1, "CINCO", false},
        {false, false, 0, "cinco", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "atualizar " << caso.atualizar << ", inserir " << caso.inserir);
        nDMConexao().ExecuteCommand(QStringLiteral("delete from TESTEITEM where CODIGO = 7"));
        nDMConexao().ExecuteCommand(QStringLiteral("update TESTEITEM set NOME = 'cinco' where CODIGO = 5"));
        EXPECT_EQ(Nutildb::GravarCDS(kTabela, cds, caso.atualizar, QStringLiteral("CODIGOEMPRESA;CODIGO;"),
                                     caso.inserir),
                  caso.gravados);
        EXPECT_EQ(valor(5, "NOME").toString(), QString::fromLatin1(caso.nome5));
        EXPECT_EQ(!valor(7, "CODIGO").isNull(), caso.existe7);
    }
    // Columns the dataset does not have keep their values; the inserted row has only its own.
    EXPECT_EQ(valor(5, "FATOR").value<Bcd>().toString(), QStringLiteral("2.5000"));
    EXPECT_EQ(valor(5, "VALOR").value<Bcd>().toString(), QStringLiteral("10.50"));
    EXPECT_EQ(cds.RecNo(), 1);
}

TEST_F(GravarCDSTest, WritesOnlyTheRowsOfTheView) {
    cds.SetFilter(QStringLiteral("CODIGO = 7"));
    cds.SetFiltered(true);
    EXPECT_EQ(Nutildb::GravarCDS(kTabela, cds, true, QStringLiteral("CODIGOEMPRESA;CODIGO")), 1);
    EXPECT_EQ(valor(5, "NOME").toString(), QStringLiteral("cinco"));
    EXPECT_EQ(valor(7, "NOME").toString(), QStringLiteral("SETE"));
}

TEST_F(GravarCDSTest, AFailingRowLeavesTheTableAsItWas) {
    cds.Last();
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(QString(30, QLatin1Char('x')));  // the column takes 20
    cds.Post();
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, QStringLiteral("CODIGOEMPRESA;CODIGO")), EnError);
    EXPECT_EQ(valor(5, "NOME").toString(), QStringLiteral("cinco"));
    EXPECT_EQ(linhas(), 1);

    // Inside the caller's transaction only the call's own work is undone.
    nDMConexao().StartTransaction(1);
    inserirItemDeTeste(9, "nove");
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, QStringLiteral("CODIGOEMPRESA;CODIGO")), EnError);
    nDMConexao().Commit(1);
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(valor(5, "NOME").toString(), QStringLiteral("cinco"));
}

TEST_F(GravarCDSTest, KeysMustBeFieldsAndColumns) {
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, QStringLiteral("CODIGOEMPRESA;NAOEXISTE")), EnError);
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, QStringLiteral("CODIGO;EXTRA")), EnError);
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, QStringLiteral(";")), EnError);
    EXPECT_THROW(
        Nutildb::GravarCDS(QStringLiteral("TESTEITEM; drop table X"), cds, true, QStringLiteral("CODIGO")),
        EnError);
    EXPECT_EQ(linhas(), 1);
}

}  // namespace
