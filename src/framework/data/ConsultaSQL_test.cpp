#include "framework/data/ConsultaSQL.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/data/CacheSQL.h"
#include "framework/data/NutildbCDS.h"
#include "framework/dataset/Definicao.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class ConsultaSQLTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        const QString memo = isPostgreSql() ? u"text"_s : u"blob sub_type text"_s;
        nDMConexao().ExecuteDirect(
            {u"create table TESTECONSULTA (CODIGO smallint not null primary key, QUANT integer, "
             "GRANDE bigint, VALOR numeric(18,2), FATOR numeric(15,4), NOME varchar(20), SIGLA "
             "char(3), DATA date, QUANDO timestamp, TAXA double precision, OBS %1)"_s.arg(memo)});
        inserir(2, u"dois"_s, u"20.25"_s);
        inserir(1, u"um"_s, u"10.50"_s);
        inserir(3, u"três"_s, u"0.01"_s);
    }

    static void inserir(int codigo, const QString& nome, const QString& valor) {
        nDMConexao().ExecuteCommand(
            u"insert into TESTECONSULTA (CODIGO, QUANT, GRANDE, VALOR, FATOR, NOME, SIGLA, DATA, QUANDO, "
            "TAXA, OBS) values (:pCodigo, :pQuant, :pGrande, :pValor, :pFator, :pNome, :pSigla, "
            ":pData, :pQuando, :pTaxa, :pObs)"_s,
            {codigo, codigo * 100, Q_INT64_C(9000000000) + codigo,
             QVariant::fromValue(Bcd::fromString(valor)), QVariant::fromValue(Bcd::fromString(u"1.2345"_s)),
             nome, u"AB"_s, QDate(2024, 1, codigo), QDateTime(QDate(2024, 1, codigo), QTime(13, 5, 9)),
             0.5 * codigo, u"observação longa %1"_s.arg(codigo)});
    }

    static QString ordenado() {
        return u"select codigo, quant, grande, valor, fator, nome, sigla, data, quando, taxa, obs from "
               "TESTECONSULTA where CODIGO >= :pDe order by CODIGO"_s;
    }
};

TEST_F(ConsultaSQLTest, ColumnsBecomeTypedUpperCaseFieldsAndTheDatasetStartsOnItsFirstRow) {
    auto cds = Nutildb::ExecutarSQL(ordenado(), {1});
    struct Esperado {
        const char* nome;
        TFieldType tipo;
        int tamanho;  // characters of a text, scale of a decimal
    };
    const Esperado esperados[] = {
        {"CODIGO", ftSmallint, 0}, {"QUANT", ftInteger, 0}, {"GRANDE", ftLargeint, 0},
        {"VALOR", ftFMTBcd, 2},    {"FATOR", ftFMTBcd, 4},  {"NOME", ftString, 20},
        {"SIGLA", ftString, 3},    {"DATA", ftDate, 0},     {"QUANDO", ftTimeStamp, 0},
        {"TAXA", ftFloat, 0},      {"OBS", ftMemo, 0},
    };
    ASSERT_EQ(cds->FieldCount(), static_cast<int>(std::size(esperados)));
    for (int i = 0; i < cds->FieldCount(); ++i) {
        SCOPED_TRACE(esperados[i].nome);
        EXPECT_EQ(cds->Fields(i).FieldName(), QLatin1String(esperados[i].nome));
        EXPECT_EQ(cds->Fields(i).DataType(), esperados[i].tipo);
        EXPECT_EQ(cds->Fields(i).Size(), esperados[i].tamanho);
    }
    EXPECT_EQ(cds->RecordCount(), 3);
    EXPECT_EQ(cds->RecNo(), 1);
    EXPECT_EQ(cds->ChangeCount(), 0);
    EXPECT_EQ(cds->FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(cds->FieldByName("GRANDE").AsLargeInt(), Q_INT64_C(9000000001));
    EXPECT_EQ(cds->FieldByName("VALOR").AsBCD().toString(), u"10.50"_s);
    EXPECT_EQ(cds->FieldByName("FATOR").AsBCD().toString(), u"1.2345"_s);
    EXPECT_EQ(cds->FieldByName("SIGLA").AsString(), u"AB "_s);
    EXPECT_EQ(cds->FieldByName("DATA").AsDate(), QDate(2024, 1, 1));
    EXPECT_EQ(cds->FieldByName("QUANDO").AsDateTime(), QDateTime(QDate(2024, 1, 1), QTime(13, 5, 9)));
    EXPECT_DOUBLE_EQ(cds->FieldByName("TAXA").AsFloat(), 0.5);
    EXPECT_EQ(cds->FieldByName("OBS").AsString(), u"observação longa 1"_s);
    cds->Last();
    EXPECT_EQ(cds->FieldByName("NOME").AsString(), u"três"_s);

    OpcoesSQL opcoes;
    opcoes.SomenteLeitura = true;
    opcoes.IndexFieldNames = u"NOME"_s;
    auto leitura = Nutildb::ExecutarSQL(ordenado(), {1}, opcoes);
    EXPECT_EQ(leitura->FieldByName("NOME").AsString(), u"dois"_s);
    leitura->Edit();
    EXPECT_THROW(leitura->FieldByName("NOME").SetAsString(u"x"_s), EnError);
}

// PostgreSQL reports no scale for computed decimals; the rows give it, so both engines agree.
TEST_F(ConsultaSQLTest, ComputedColumnsKeepTheirScaleOnBothEngines) {
    auto cds = Nutildb::ExecutarSQL(
        u"select sum(VALOR) TOTAL, max(FATOR) MAIOR, count(*) QTD, sum(VALOR * 2) DOBRO from TESTECONSULTA"_s);
    EXPECT_EQ(cds->FieldByName("TOTAL").DataType(), ftFMTBcd);
    EXPECT_EQ(cds->FieldByName("TOTAL").Scale(), 2);
    EXPECT_EQ(cds->FieldByName("TOTAL").AsBCD().toString(), u"30.76"_s);
    EXPECT_EQ(cds->FieldByName("MAIOR").Scale(), 4);
    EXPECT_EQ(cds->FieldByName("QTD").DataType(), ftLargeint);
    EXPECT_EQ(cds->FieldByName("QTD").AsInteger(), 3);
    EXPECT_EQ(cds->FieldByName("DOBRO").AsBCD().toString(), u"61.52"_s);
}

TEST_F(ConsultaSQLTest, ReadOnlyQueriesEndTheirTransactionInEveryCase) {
    TnDMConexao& conexao = nDMConexao();
    auto cds = Nutildb::ExecutarSQLRO(ordenado(), {2});
    EXPECT_EQ(cds->RecordCount(), 2);
    EXPECT_FALSE(conexao.ReadOnlyTrans());
    EXPECT_FALSE(conexao.InTransaction());
    EXPECT_THROW(Nutildb::ExecutarSQLROnCDS(u"select NADA from TESTECONSULTA"_s), EnError);
    EXPECT_FALSE(conexao.ReadOnlyTrans());

    // Inside a write transaction the read sees what the caller wrote, and the caller's
    // transaction goes on.
    conexao.StartTransaction(1);
    inserir(4, u"quatro"_s, u"4"_s);
    EXPECT_EQ(Nutildb::ExecutarSQLRO(ordenado(), {4})->RecordCount(), 1);
    EXPECT_TRUE(conexao.InTransaction());
    conexao.RollBack(1);
}

TEST_F(ConsultaSQLTest, RefreshSQLOpensOnFirstUseAndRerunsWithNewValues) {
    std::unique_ptr<TnClientDataSet> cursor;
    Nutildb::RefreshSQL(cursor, ordenado(), {3});
    ASSERT_TRUE(cursor);
    const TnClientDataSet* primeiro = cursor.get();
    EXPECT_EQ(cursor->RecordCount(), 1);

    // Pending edits are dropped: the rows are the query's again.
    cursor->Edit();
    cursor->FieldByName("NOME").SetAsString(u"editado"_s);
    cursor->Post();
    Nutildb::RefreshSQL(cursor, ordenado(), {2});
    EXPECT_EQ(cursor.get(), primeiro);
    EXPECT_EQ(cursor->RecordCount(), 2);
    EXPECT_EQ(cursor->RecNo(), 1);
    EXPECT_EQ(cursor->FieldByName("CODIGO").AsInteger(), 2);
    EXPECT_EQ(cursor->ChangeCount(), 0);
    Nutildb::RefreshSQL(*cursor, {1});
    EXPECT_EQ(cursor->RecordCount(), 3);

    Nutildb::DestruirSQL(cursor);
    EXPECT_FALSE(cursor);
    Nutildb::DestruirSQL(cursor);

    TnClientDataSet naoConsulta(u"cdsLocal"_s);
    naoConsulta.AddField(u"A"_s, ftInteger);
    naoConsulta.CreateDataSet();
    EXPECT_THROW(Nutildb::RefreshSQL(naoConsulta, {1}), EnError);
}

TEST_F(ConsultaSQLTest, CacheRerunsTheDatasetOfTheSameTextWithNewValues) {
    Nsqlcache_u::TnSQLCache cache;
    const QString sql = u"select CODIGO, NOME from TESTECONSULTA where CODIGO = :pCodigo"_s;
    TnClientDataSet& primeiro = cache.ExecutarSQL(sql, {1});
    EXPECT_EQ(primeiro.FieldByName("NOME").AsString(), u"um"_s);
    TnClientDataSet& mesmo = cache.ExecutarSQL(u"  "_s + sql.toLower() + u"\n"_s, {2});
    EXPECT_EQ(&mesmo, &primeiro);
    EXPECT_EQ(mesmo.FieldByName("NOME").AsString(), u"dois"_s);
    EXPECT_EQ(cache.Quantidade(), 1);
    EXPECT_EQ(Nsqlcache_u::TnSQLCache::Chave(sql), Nsqlcache_u::TnSQLCache::Chave(sql.toLower() + u" "_s));

    cache.ExecutarSQL(u"select NOME from TESTECONSULTA where CODIGO = :pCodigo"_s, {3});
    EXPECT_EQ(cache.Quantidade(), 2);
    cache.Limpar();
    EXPECT_EQ(cache.Quantidade(), 0);
}

// Loading fills existing fields by name, without per-row events and without change log.
TEST_F(ConsultaSQLTest, ManyRowsLoadWithoutEventsIntoTheFieldsOfTheirNames) {
    TnClientDataSet cds(u"cdsCarga"_s);
    cds.AddField(u"N"_s, ftInteger);
    cds.AddField(u"TEXTO"_s, ftString, 20);
    cds.CreateDataSet();
    int eventos = 0;
    cds.AfterInsert = cds.AfterPost = cds.OnNewRecord =
        cds.BeforeScroll = [&](TnClientDataSet&) { ++eventos; };
    nDMConexao().ExecuteDirect({u"create table TESTEDIGITO (D integer)"_s});
    for (int d = 0; d < 10; ++d) nDMConexao().ExecuteCommand(u"insert into TESTEDIGITO values (:pD)"_s, {d});
    auto cursor = nDMConexao().ExecuteQuery(
        u"select A.D * 1000 + B.D * 100 + C.D * 10 + E.D + 1 N, 'linha' TEXTO, A.D SEM_CAMPO from "
        "TESTEDIGITO A, TESTEDIGITO B, TESTEDIGITO C, TESTEDIGITO E order by 1"_s);
    EXPECT_EQ(CarregarCursor(cds, *cursor), 10000);
    EXPECT_EQ(eventos, 0);
    EXPECT_EQ(cds.RecordCount(), 10000);
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(cds.FieldCount(), 2);
    cds.Last();
    EXPECT_EQ(cds.FieldByName("N").AsInteger(), 10000);
    EXPECT_EQ(cds.FieldByName("TEXTO").AsString(), u"linha"_s);
}

TEST(ArrumarIsNull, ComparisonsWithNullBecomeNullTests) {
    const struct {
        const char* filtro;
        const char* esperado;
    } casos[] = {
        {"CODIGOTABCTBFIS = NULL", "CODIGOTABCTBFIS is null"},
        {"A=null and B <> Null", "A is null and B is not null"},
        {"(X != NULL) or Y = 1", "(X is not null) or Y = 1"},
        {"NOME = 'x = NULL' and Z = NULL", "NOME = 'x = NULL' and Z is null"},
        {"NOME = 'it''s = null' and NULO = NULLO", "NOME = 'it''s = null' and NULO = NULLO"},
        {"A is null", "A is null"},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Nutildb::ArrumarIsNull(QString::fromUtf8(caso.filtro)), QString::fromUtf8(caso.esperado))
            << caso.filtro;
}

TEST(AddFieldLookup, AddsTheResultFieldsOfTheLinksTheResolverGives) {
    TnClientDataSet estados(u"cdsEstados"_s);
    estados.AddField(u"SIGLA"_s, ftString, 2);
    estados.AddField(u"NOMEESTADO"_s, ftString, 40);
    estados.CreateDataSet();
    estados.LoadFromRows({{u"SC"_s, u"Santa Catarina"_s}});

    TnClientDataSet cds(u"cdsDoc"_s);
    TnField& sigla = cds.AddField(u"SIGLAESTADO"_s, ftString, 2);
    auto definicao = std::make_shared<TnDefinicao>();
    definicao->SetLinkLookupDataSetNome(u"VorbDCEstado"_s)
        .SetLinkLookupKeyFields(u"SIGLA"_s)
        .SetLinkLookupResultField(u"NOMEESTADO;SIGLAESTADO;NAOEXISTE"_s);
    sigla.SetDefinicao(definicao);
    TnField& outro = cds.AddField(u"ORIGEM"_s, ftString, 2);
    auto semTwin = std::make_shared<TnDefinicao>();
    semTwin->SetLinkLookupDataSetNome(u"VorbDCAusente"_s).SetLinkLookupResultField(u"X"_s);
    outro.SetDefinicao(semTwin);

    Nutildb::SetResolvedorLookup([&](const QString& nome) {
        return nome.compare(u"vorbdcestado"_s, Qt::CaseInsensitive) == 0 ? &estados : nullptr;
    });
    const int adicionados = Nutildb::AddFieldLookup(cds);
    Nutildb::SetResolvedorLookup({});
    EXPECT_EQ(adicionados, 1);  // SIGLAESTADO is there already, NAOEXISTE is not in the lookup
    ASSERT_NE(cds.FindField(u"NOMEESTADO"_s), nullptr);
    EXPECT_EQ(cds.FieldByName("NOMEESTADO").FieldKind(), fkLookup);

    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("SIGLAESTADO").SetAsString(u"SC"_s);
    cds.Post();
    EXPECT_EQ(cds.FieldByName("NOMEESTADO").AsString(), u"Santa Catarina"_s);
}

}  // namespace
