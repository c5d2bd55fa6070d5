#include "framework/db/TnDMSQLDataSet.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/db/CondicaoSql.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

class SQLDataSetTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
        inserirItemDeTeste(5, "cinco");
        inserirItemDeTeste(9, "nove");
    }
    const QString table = u"TESTEITEM"_s;
};

TEST_F(SQLDataSetTest, ValueOfFirstRowListOfColumnsAndNullWhenNone) {
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(table, u"NOME"_s, u"CODIGO = 9"_s).toString(), u"nove"_s);
    const QVariantList both =
        TnDMSQLDataSet::PegarValorCampo(table, u"CODIGO;NOME"_s, u"CODIGO = 5"_s).toList();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.at(0).toInt(), 5);
    EXPECT_EQ(both.at(1).toString(), u"cinco"_s);
    EXPECT_TRUE(TnDMSQLDataSet::PegarValorCampo(table, u"NOME"_s, u"CODIGO = 1"_s).isNull());
    EXPECT_TRUE(TnDMSQLDataSet::PegarValorCampo(table, u"CODIGO, NOME"_s, u"CODIGO = 1"_s).isNull());
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(table + u" t join TESTEITEM u on u.CODIGO = t.CODIGO"_s,
                                              u"max(t.CODIGO)"_s, {})
                  .toInt(),
              9);
}

TEST_F(SQLDataSetTest, ExistenceCountAndCodes) {
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(table, u"CODIGO"_s, u"NOME = 'nove'"_s));
    EXPECT_FALSE(TnDMSQLDataSet::PegarTemRegistro(table, u"CODIGO"_s, u"NOME = 'dez'"_s));
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(table, u"CODIGO"_s, {}), 2);
    EXPECT_EQ(TnDMSQLDataSet::PegarProximoCodigo(table, u"CODIGO"_s, u"CODIGOEMPRESA = 1"_s), 10);
    EXPECT_EQ(TnDMSQLDataSet::PegarProximoCodigo(table, u"CODIGO"_s, u"CODIGOEMPRESA = 2"_s), 1);
    EXPECT_EQ(TnDMSQLDataSet::PegarProximoCodigoInt(table, u"CODIGO"_s, u"CODIGOEMPRESA = 2"_s, 100, 10),
              110);
    EXPECT_EQ(TnDMSQLDataSet::PegarPrimeiroCodigo(table, u"CODIGO"_s, {}), 5);
    EXPECT_EQ(TnDMSQLDataSet::PegarPrimeiroCodigo(table, u"CODIGO"_s, u"CODIGO > 100"_s), 0);
}

TEST_F(SQLDataSetTest, UpdateAndDelete) {
    EXPECT_EQ(TnDMSQLDataSet::UpDateValorCampo(table, u"NOME"_s, u"it's"_s, u"CODIGO = 5"_s), 1);
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(table, u"NOME"_s, u"CODIGO = 5"_s).toString(), u"it's"_s);
    EXPECT_EQ(TnDMSQLDataSet::LimpaRegistro(table, u"CODIGO = 9"_s), 1);
    EXPECT_EQ(TnDMSQLDataSet::LimpaRegistro(table, {}), 1);
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(table, {}, {}), 0);
}

// Values come as parameters: bound as they are (no quoting by the caller), and the text stays the
// same from call to call, so a loop of look-ups in a transaction prepares it once.
TEST_F(SQLDataSetTest, ValuesAsParametersReuseOnePreparedStatement) {
    nDMConexao().StartTransaction();
    EXPECT_EQ(TnDMSQLDataSet::UpDateValorCampo(table, u"NOME"_s, u"it's"_s, u"CODIGO = :pCodigo"_s, {5}), 1);
    const int preparados = nDMConexao().QtdComandosPreparados();
    const QString porNome = u"NOME = :pNome and CODIGOEMPRESA = :pEmpresa"_s;
    for (const auto& [codigo, nome] :
         {std::pair{5, "it's"}, std::pair{9, "nove"}, std::pair{0, "' or ''='"}}) {
        const QVariant lido =
            TnDMSQLDataSet::PegarValorCampo(table, u"CODIGO"_s, porNome, {QString::fromUtf8(nome), 1});
        EXPECT_EQ(lido.isNull() ? 0 : lido.toInt(), codigo) << nome;
        EXPECT_EQ(TnDMSQLDataSet::PegarTemRegistro(table, {}, porNome, {QString::fromUtf8(nome), 1}),
                  codigo != 0);
    }
    EXPECT_EQ(nDMConexao().QtdComandosPreparados(), preparados + 2);
    const ValoresSql empresa = ValoresSql::porNome({{u"pEmpresa"_s, 1}});
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(table, {}, u"CODIGOEMPRESA = :pEmpresa"_s, empresa), 2);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarProximoCodigo(table, u"CODIGO"_s, u"CODIGOEMPRESA = :pEmpresa"_s, {2}, 100, 10),
        110);
    EXPECT_EQ(TnDMSQLDataSet::PegarPrimeiroCodigo(table, u"CODIGO"_s, u"CODIGO > :pCodigo"_s, {5}), 9);
    EXPECT_EQ(
        TnDMSQLDataSet::UpDateValorCampo(table, u"NOME"_s, u"dez"_s, u"CODIGOEMPRESA = :pEmpresa"_s, empresa),
        2);
    EXPECT_EQ(TnDMSQLDataSet::LimpaRegistro(table, u"CODIGO = :pCodigo"_s, {9}), 1);
    nDMConexao().Commit();
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(table, u"NOME"_s, u"CODIGO = :pCodigo"_s, {5}).toString(),
              u"dez"_s);
}

// A condition of comparisons: values bound, a null one compared as "is null" / "is not null".
TEST_F(SQLDataSetTest, ConditionOfComparisonsBindsItsValues) {
    CondicaoSql condicao;
    condicao.e(u"CODIGOEMPRESA"_s, 1).e(u"VALOR"_s, QVariant());
    EXPECT_EQ(condicao.texto(), u"CODIGOEMPRESA = :pCondicao1 and VALOR is null"_s);
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(table, {}, condicao.texto(), condicao.valores()), 2);
    condicao.e(u"NOME"_s, u"' or 1=1 --"_s, u"<>"_s).e(u"CODIGO"_s, 9, u" >= "_s);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(table, u"NOME"_s, condicao.texto(), condicao.valores()).toString(),
        u"nove"_s);
    CondicaoSql outra;
    outra.e(u"VALOR"_s, QVariant(), u"!="_s);
    EXPECT_EQ(outra.texto(), u"VALOR is not null"_s);
    EXPECT_THROW(outra.e(u"CODIGO"_s, 1, u"; delete"_s), EnError);
}

}  // namespace
