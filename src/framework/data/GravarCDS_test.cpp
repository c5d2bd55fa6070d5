#include "framework/data/GravarCDS.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTabela = u"TESTEITEM"_s;

class GravarCDSTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
        inserirItemDeTeste(5, "cinco");
        nDMConexao().ExecuteCommand(u"update TESTEITEM set FATOR = 2.5 where CODIGO = 5"_s);
        // Row 5 is in the table, row 7 is not; EXTRA is no column of the table.
        cds.AddField(u"CODIGOEMPRESA"_s, ftInteger);
        cds.AddField(u"CODIGO"_s, ftInteger);
        cds.AddField(u"NOME"_s, ftString, 40);
        cds.AddField(u"VALOR"_s, ftFMTBcd, 2);
        cds.AddField(u"EXTRA"_s, ftString, 5);
        cds.CreateDataSet();
        cds.LoadFromRows({{1, 5, u"CINCO"_s, u"10,50"_s, u"x"_s}, {1, 7, u"SETE"_s, QVariant(), u"y"_s}});
    }

    static QVariant valor(int codigo, const char* coluna) {
        return TnDMSQLDataSet::PegarValorCampo(kTabela, QString::fromLatin1(coluna),
                                               u"CODIGOEMPRESA = 1 and CODIGO = %1"_s.arg(codigo));
    }
    static int linhas() { return TnDMSQLDataSet::PegarQtdRegistro(kTabela, u"CODIGO"_s, {}); }

    TnClientDataSet cds{u"cdsItens"_s};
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
        nDMConexao().ExecuteCommand(u"delete from TESTEITEM where CODIGO = 7"_s);
        nDMConexao().ExecuteCommand(u"update TESTEITEM set NOME = 'cinco' where CODIGO = 5"_s);
        EXPECT_EQ(Nutildb::GravarCDS(kTabela, cds, caso.atualizar, u"CODIGOEMPRESA;CODIGO;"_s, caso.inserir),
                  caso.gravados);
        EXPECT_EQ(valor(5, "NOME").toString(), QString::fromLatin1(caso.nome5));
        EXPECT_EQ(!valor(7, "CODIGO").isNull(), caso.existe7);
    }
    // Columns the dataset does not have keep their values; the inserted row has only its own.
    EXPECT_EQ(valor(5, "FATOR").value<Bcd>().toString(), u"2.5000"_s);
    EXPECT_EQ(valor(5, "VALOR").value<Bcd>().toString(), u"10.50"_s);
    EXPECT_EQ(cds.RecNo(), 1);
}

TEST_F(GravarCDSTest, WritesOnlyTheRowsOfTheView) {
    cds.SetFilter(u"CODIGO = 7"_s);
    cds.SetFiltered(true);
    EXPECT_EQ(Nutildb::GravarCDS(kTabela, cds, true, u"CODIGOEMPRESA;CODIGO"_s), 1);
    EXPECT_EQ(valor(5, "NOME").toString(), u"cinco"_s);
    EXPECT_EQ(valor(7, "NOME").toString(), u"SETE"_s);
}

TEST_F(GravarCDSTest, AFailingRowLeavesTheTableAsItWas) {
    cds.Last();
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(QString(30, u'x'));  // the column takes 20
    cds.Post();
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, u"CODIGOEMPRESA;CODIGO"_s), EnError);
    EXPECT_EQ(valor(5, "NOME").toString(), u"cinco"_s);
    EXPECT_EQ(linhas(), 1);

    // Inside the caller's transaction only the call's own work is undone.
    nDMConexao().StartTransaction(1);
    inserirItemDeTeste(9, "nove");
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, u"CODIGOEMPRESA;CODIGO"_s), EnError);
    nDMConexao().Commit(1);
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(valor(5, "NOME").toString(), u"cinco"_s);
}

TEST_F(GravarCDSTest, KeysMustBeFieldsAndColumns) {
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, u"CODIGOEMPRESA;NAOEXISTE"_s), EnError);
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, u"CODIGO;EXTRA"_s), EnError);
    EXPECT_THROW(Nutildb::GravarCDS(kTabela, cds, true, u";"_s), EnError);
    EXPECT_THROW(Nutildb::GravarCDS(u"TESTEITEM; drop table X"_s, cds, true, u"CODIGO"_s), EnError);
    EXPECT_EQ(linhas(), 1);
}

}  // namespace
