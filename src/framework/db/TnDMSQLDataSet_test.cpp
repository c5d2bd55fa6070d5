#include "framework/db/TnDMSQLDataSet.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/db/CondicaoSql.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

namespace {

class SQLDataSetTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
        inserirItemDeTeste(5, "cinco");
        inserirItemDeTeste(9, "nove");
    }
    const QString table = QStringLiteral("TESTEITEM");
};

TEST_F(SQLDataSetTest, ValueOfFirstRowListOfColumnsAndNullWhenNone) {
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("NOME"), QStringLiteral("CODIGO = 9"))
                  .toString(),
              QStringLiteral("nove"));
    const QVariantList both =
        TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("CODIGO;NOME"), QStringLiteral("CODIGO = 5"))
            .toList();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.at(0).toInt(), 5);
    EXPECT_EQ(both.at(1).toString(), QStringLiteral("cinco"));
    EXPECT_TRUE(TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("NOME"), QStringLiteral("CODIGO = 1"))
                    .isNull());
    EXPECT_TRUE(
        TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("CODIGO, NOME"), QStringLiteral("CODIGO = 1"))
            .isNull());
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(table + QStringLiteral(" t join TESTEITEM u on u.CODIGO = t.CODIGO"),
                                        QStringLiteral("max(t.CODIGO)"), {})
            .toInt(),
        9);
}

TEST_F(SQLDataSetTest, ExistenceCountAndCodes) {
    EXPECT_TRUE(
        TnDMSQLDataSet::PegarTemRegistro(table, QStringLiteral("CODIGO"), QStringLiteral("NOME = 'nove'")));
    EXPECT_FALSE(
        TnDMSQLDataSet::PegarTemRegistro(table, QStringLiteral("CODIGO"), QStringLiteral("NOME = 'dez'")));
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(table, QStringLiteral("CODIGO"), {}), 2);
    EXPECT_EQ(TnDMSQLDataSet::PegarProximoCodigo(table, QStringLiteral("CODIGO"),
                                                 QStringLiteral("CODIGOEMPRESA = 1")),
              10);
    EXPECT_EQ(TnDMSQLDataSet::PegarProximoCodigo(table, QStringLiteral("CODIGO"),
                                                 QStringLiteral("CODIGOEMPRESA = 2")),
              1);
    EXPECT_EQ(TnDMSQLDataSet::PegarProximoCodigoInt(table, QStringLiteral("CODIGO"),
                                                    QStringLiteral("CODIGOEMPRESA = 2"), 100, 10),
              110);
    EXPECT_EQ(TnDMSQLDataSet::PegarPrimeiroCodigo(table, QStringLiteral("CODIGO"), {}), 5);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarPrimeiroCodigo(table, QStringLiteral("CODIGO"), QStringLiteral("CODIGO > 100")),
        0);
}

TEST_F(SQLDataSetTest, UpdateAndDelete) {
    EXPECT_EQ(TnDMSQLDataSet::UpDateValorCampo(table, QStringLiteral("NOME"), QStringLiteral("it's"),
                                               QStringLiteral("CODIGO = 5")),
              1);
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("NOME"), QStringLiteral("CODIGO = 5"))
                  .toString(),
              QStringLiteral("it's"));
    EXPECT_EQ(TnDMSQLDataSet::LimpaRegistro(table, QStringLiteral("CODIGO = 9")), 1);
    EXPECT_EQ(TnDMSQLDataSet::LimpaRegistro(table, {}), 1);
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(table, {}, {}), 0);
}

// Values come as parameters: bound as they are (no quoting by the caller), and the text stays the
// same from call to call, so a loop of look-ups in a transaction prepares it once.
TEST_F(SQLDataSetTest, ValuesAsParametersReuseOnePreparedStatement) {
    nDMConexao().StartTransaction();
    EXPECT_EQ(TnDMSQLDataSet::UpDateValorCampo(table, QStringLiteral("NOME"), QStringLiteral("it's"),
                                               QStringLiteral("CODIGO = :pCodigo"), {5}),
              1);
    const int preparados = nDMConexao().QtdComandosPreparados();
    const QString porNome = QStringLiteral("NOME = :pNome and CODIGOEMPRESA = :pEmpresa");
    for (const auto& [codigo, nome] :
         {std::pair{5, "it's"}, std::pair{9, "nove"}, std::pair{0, "' or ''='"}}) {
        const QVariant lido = TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("CODIGO"), porNome,
                                                              {QString::fromUtf8(nome), 1});
        EXPECT_EQ(lido.isNull() ? 0 : lido.toInt(), codigo) << nome;
        EXPECT_EQ(TnDMSQLDataSet::PegarTemRegistro(table, {}, porNome, {QString::fromUtf8(nome), 1}),
                  codigo != 0);
    }
    EXPECT_EQ(nDMConexao().QtdComandosPreparados(), preparados + 2);
    const ValoresSql empresa = ValoresSql::porNome({{QStringLiteral("pEmpresa"), 1}});
    EXPECT_EQ(
        TnDMSQLDataSet::PegarQtdRegistro(table, {}, QStringLiteral("CODIGOEMPRESA = :pEmpresa"), empresa), 2);
    EXPECT_EQ(TnDMSQLDataSet::PegarProximoCodigo(table, QStringLiteral("CODIGO"),
                                                 QStringLiteral("CODIGOEMPRESA = :pEmpresa"), {2}, 100, 10),
              110);
    EXPECT_EQ(TnDMSQLDataSet::PegarPrimeiroCodigo(table, QStringLiteral("CODIGO"),
                                                  QStringLiteral("CODIGO > :pCodigo"), {5}),
              9);
    EXPECT_EQ(TnDMSQLDataSet::UpDateValorCampo(table, QStringLiteral("NOME"), QStringLiteral("dez"),
                                               QStringLiteral("CODIGOEMPRESA = :pEmpresa"), empresa),
              2);
    EXPECT_EQ(TnDMSQLDataSet::LimpaRegistro(table, QStringLiteral("CODIGO = :pCodigo"), {9}), 1);
    nDMConexao().Commit();
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("NOME"),
                                              QStringLiteral("CODIGO = :pCodigo"), {5})
                  .toString(),
              QStringLiteral("dez"));
}

// A condition of comparisons: values bound, a null one compared as "is null" / "is not null".
TEST_F(SQLDataSetTest, ConditionOfComparisonsBindsItsValues) {
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CODIGOEMPRESA"), 1).e(QStringLiteral("VALOR"), QVariant());
    EXPECT_EQ(condicao.texto(), QStringLiteral("CODIGOEMPRESA = :pCondicao1 and VALOR is null"));
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(table, {}, condicao.texto(), condicao.valores()), 2);
    condicao.e(QStringLiteral("NOME"), QStringLiteral("' or 1=1 --"), QStringLiteral("<>"))
        .e(QStringLiteral("CODIGO"), 9, QStringLiteral(" >= "));
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(table, QStringLiteral("NOME"), condicao.texto(), condicao.valores())
            .toString(),
        QStringLiteral("nove"));
    CondicaoSql outra;
    outra.e(QStringLiteral("VALOR"), QVariant(), QStringLiteral("!="));
    EXPECT_EQ(outra.texto(), QStringLiteral("VALOR is not null"));
    EXPECT_THROW(outra.e(QStringLiteral("CODIGO"), 1, QStringLiteral("; delete")), EnError);
}

}  // namespace
