#include "framework/db/SqlParameters.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

struct Caso {
    const char* entrada;
    const char* texto;
    QStringList nomes;
    QVector<int> ordem;
};

void conferir(const std::vector<Caso>& casos) {
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(testing::Message() << "linha " << i << ": " << c.entrada);
        const SqlPreparado p = extrairParametros(QString::fromUtf8(c.entrada));
        EXPECT_EQ(p.texto.toStdString(), std::string(c.texto));
        EXPECT_EQ(p.nomes.join(u',').toStdString(), c.nomes.join(u',').toStdString());
        EXPECT_EQ(p.ordem, c.ordem);
        EXPECT_EQ(p.original.toStdString(), std::string(c.entrada));
    }
}

// Runs f and gives the message of the SqlTextError it throws, or "" when it throws none.
template <typename F>
QString erroDe(F f) {
    try {
        f();
    } catch (const SqlTextError& e) {
        return e.message();
    }
    return QString();
}

}  // namespace

TEST(SqlParametersScan, CorpusAndTrickyTexts) {
    conferir({
        // one name twice, one value.
        {"SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND SOCIEDADECONTAPARTICIPACAO "
         "= '1' "
         "UNION ALL SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "SOCIEDADECONTAPARTICIPACAO = '0'",
         "SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = ? AND SOCIEDADECONTAPARTICIPACAO = '1' "
         "UNION ALL SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = ? AND SOCIEDADECONTAPARTICIPACAO = "
         "'0'",
         {"CODIGOEMPRESA"},
         {0, 0}},
        // a repeated parameter after others.
        {"delete from LCTOCTB LC where LC.CODIGOEMPRESA = :pCodigoEmpresa and LC.DATALCTOCTB between "
         ":pDataInicial "
         "and :pDataFinal and LC.ORIGEM = 1 and ((LC.CODIGOESTAB = :pCodigoEstab and LC.CODIGOESTABORI is "
         "null) or "
         "(LC.CODIGOESTABORI = :pCodigoEstab))",
         "delete from LCTOCTB LC where LC.CODIGOEMPRESA = ? and LC.DATALCTOCTB between ? and ? and LC.ORIGEM "
         "= 1 and "
         "((LC.CODIGOESTAB = ? and LC.CODIGOESTABORI is null) or (LC.CODIGOESTABORI = ?))",
         {"PCODIGOEMPRESA", "PDATAINICIAL", "PDATAFINAL", "PCODIGOESTAB"},
         {0, 1, 2, 3, 3}},
        // upper-case names glued to "=".
        {"SELECT CHAVELCTOFISSAI            , cast(SUM(VALORFCPST) as numeric(14,2)) TOTAL       FROM "
         "LCTOFISSAISPEDC191      WHERE CODIGOEMPRESA=:PCODIGOEMPRESA        AND CODIGOESTAB=:PCODIGOESTAB   "
         "     "
         "AND DATALCTOFIS BETWEEN :PDATAINI AND :PDATAFIM   GROUP BY CHAVELCTOFISSAI",
         "SELECT CHAVELCTOFISSAI            , cast(SUM(VALORFCPST) as numeric(14,2)) TOTAL       FROM "
         "LCTOFISSAISPEDC191      WHERE CODIGOEMPRESA=?        AND CODIGOESTAB=?        "
         "AND DATALCTOFIS BETWEEN ? AND ?   GROUP BY CHAVELCTOFISSAI",
         {"PCODIGOEMPRESA", "PCODIGOESTAB", "PDATAINI", "PDATAFIM"},
         {0, 1, 2, 3}},
        // lower-case names.
        {"SELECT COUNT(*) AS QuantidadedDif FROM unidmedidanome a JOIN unidmedidanome b ON a.codigoun = "
         "b.codigoun "
         "WHERE a.codigoempresa = :empresaOrigem AND b.codigoempresa = :empresaDestino AND "
         "COALESCE(a.nomeun, '') <> "
         "COALESCE(b.nomeun, '')",
         "SELECT COUNT(*) AS QuantidadedDif FROM unidmedidanome a JOIN unidmedidanome b ON a.codigoun = "
         "b.codigoun "
         "WHERE a.codigoempresa = ? AND b.codigoempresa = ? AND COALESCE(a.nomeun, '') <> COALESCE(b.nomeun, "
         "'')",
         {"EMPRESAORIGEM", "EMPRESADESTINO"},
         {0, 1}},
        // ":digit" inside a literal is not a parameter.
        {" AND REGEXP_LIKE(p.CODBARRA, '^[[:digit:]]+$') and P.CODIGOEMPRESA = :pCodigoEmpresa",
         " AND REGEXP_LIKE(p.CODBARRA, '^[[:digit:]]+$') and P.CODIGOEMPRESA = ?",
         {"PCODIGOEMPRESA"},
         {0}},
        {" AND TEXTREGEXEQ(p.CODBARRA,'^[[:digit:]]+(\\.[[:digit:]]+)?$')",
         " AND TEXTREGEXEQ(p.CODBARRA,'^[[:digit:]]+(\\.[[:digit:]]+)?$')",
         {},
         {}},
        // one name in two cases is one parameter.
        {"where A.CODIGOEMPRESA = :pCodigoEmpresa and B.CODIGOEMPRESA = :pCODIGOEMPRESA",
         "where A.CODIGOEMPRESA = ? and B.CODIGOEMPRESA = ?",
         {"PCODIGOEMPRESA"},
         {0, 0}},
        // "::" casts, also right after a parameter.
        {"select a::text, :p::int, b :: date from t where c = :P",
         "select a::text, ?::int, b :: date from t where c = ?",
         {"P"},
         {0, 0}},
        // Comments, quoted identifiers, literals with colons, slices and a lone colon.
        {"select :a -- :b\n, /* :c */ \"x:y\", '10:30:00', 'JSON {\"k\":1}', v[1:2], : d, :A from t",
         "select ? -- :b\n, /* :c */ \"x:y\", '10:30:00', 'JSON {\"k\":1}', v[1:2], : d, ? from t",
         {"A"},
         {0, 0}},
        {"select 'it''s :x', :y_1$, :_z from t", "select 'it''s :x', ?, ? from t", {"Y_1$", "_Z"}, {0, 1}},
        {"select 1 from t", "select 1 from t", {}, {}},
        {"", "", {}, {}},
    });
}

TEST(SqlParametersScan, QuestionMarksWithNamesRefused) {
    const QString mensagem = erroDe([] { extrairParametros(u"select a from t where b = ? and c = :c"_s); });
    EXPECT_TRUE(mensagem.contains(u"\"?\""_s)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(u"select a from t where b = ? and c = :c"_s));
    // Alone, or inside literals, they are the text's own business.
    EXPECT_EQ(extrairParametros(u"select a from t where b = ?"_s).texto, u"select a from t where b = ?"_s);
    EXPECT_EQ(extrairParametros(u"select '?' from t where b = :b"_s).texto,
              u"select '?' from t where b = ?"_s);
}

TEST(SqlParametersBinding, ByNameAnyCase) {
    SqlParameters p(extrairParametros(
        u"select 1 from t where a = :pCodigoEmpresa and b between :pDataInicial and :pDataFinal "
        "and c = :PCODIGOEMPRESA"_s));
    EXPECT_EQ(p.nomes(), (QStringList{"PCODIGOEMPRESA", "PDATAINICIAL", "PDATAFINAL"}));
    p.atribuir(u"pcodigoempresa"_s, 7);
    p.atribuir(u":pDataInicial"_s, QDate(2024, 1, 1));
    EXPECT_FALSE(p.atribuido(u"PDATAFINAL"_s));
    p.atribuir(u"PDATAFINAL"_s, QDate(2024, 1, 31));
    EXPECT_TRUE(p.atribuido(u"pDataFinal"_s));
    EXPECT_EQ(p.valoresDosMarcadores(), (QVariantList{7, QDate(2024, 1, 1), QDate(2024, 1, 31), 7}));
}

TEST(SqlParametersBinding, ByPositionOfFirstAppearance) {
    // 0 the company, 1 the establishment, ... whatever the order of later occurrences.
    SqlParameters p(extrairParametros(
        u"update X set V = 1 where CODIGOESTAB = :pCodigoEstab and CODIGOEMPRESA = :pCodigoEmpresa and K = "
        ":pCodigoEstab + :pChave"_s));
    p.atribuirPorPosicao({2, 1, 99});
    EXPECT_EQ(p.valoresDosMarcadores(), (QVariantList{2, 1, 2, 99}));
    // A null value is a value: SQL NULL.
    p.limpar();
    p.atribuirPorPosicao({QVariant(), 1, 3});
    EXPECT_EQ(p.valoresDosMarcadores(), (QVariantList{QVariant(), 1, QVariant(), 3}));
}

TEST(SqlParametersBinding, ErrorsNameTheParameterAndQuoteTheStatement) {
    const QString sql = u"select 1 from t where a = :pCodigoEmpresa and b = :pCodigoEstab"_s;
    SqlParameters p(extrairParametros(sql));
    p.atribuir(u"pCodigoEmpresa"_s, 1);
    QString mensagem = erroDe([&] { p.valoresDosMarcadores(); });
    EXPECT_TRUE(mensagem.contains(u"\"PCODIGOESTAB\" sem valor"_s)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(sql)) << mensagem.toStdString();

    mensagem = erroDe([&] { p.atribuir(u"pCodigoPessoa"_s, 1); });
    EXPECT_TRUE(mensagem.contains(u"\"PCODIGOPESSOA\" não existe"_s)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(sql));

    mensagem = erroDe([&] { p.atribuirPorPosicao({1, 2, 3}); });
    EXPECT_TRUE(mensagem.contains(u"3 valores para 2 parâmetros"_s)) << mensagem.toStdString();

    p.limpar();
    mensagem = erroDe([&] { p.valoresDosMarcadores(); });
    EXPECT_TRUE(mensagem.contains(u"\"PCODIGOEMPRESA\" sem valor"_s)) << mensagem.toStdString();
}

TEST(SqlParametersPrepare, EscapesThenParameters) {
    const QString sql = u"select {LIMIT(:n)} a from t where {Year(d)} = :pAno and b = :N"_s;
    SqlPreparado fb = prepararSql(sql, TipoCon::Firebird, true);
    EXPECT_EQ(fb.texto,
              u"select FIRST ? a from t where CAST(EXTRACT(YEAR FROM d) AS INTEGER) = ? and b = ?"_s);
    EXPECT_EQ(fb.nomes, (QStringList{"N", "PANO"}));
    EXPECT_EQ(fb.ordem, (QVector<int>{0, 1, 0}));
    EXPECT_EQ(fb.original, sql);

    // On PostgreSQL the limit moves to the end, yet the positions of the names stay those of the
    // text as written.
    SqlPreparado pg = prepararSql(sql, TipoCon::PostgreSql, true);
    EXPECT_EQ(pg.texto,
              u"select a from t where CAST(EXTRACT(YEAR FROM d) AS INTEGER) = ? and b = ? LIMIT ?"_s);
    EXPECT_EQ(pg.nomes, (QStringList{"N", "PANO"}));
    EXPECT_EQ(pg.ordem, (QVector<int>{1, 0, 0}));
    SqlParameters valores(pg);
    valores.atribuirPorPosicao({5, 2024});
    EXPECT_EQ(valores.valoresDosMarcadores(), (QVariantList{2024, 5, 5}));

    // A name held only by the branch of another server keeps its position and needs no value.
    const QString escolha =
        u"select a from t where {iif(FIREBIRD, b = :fb, POSTGRESQL, c = :pg)} and d = :d"_s;
    SqlPreparado soPg = prepararSql(escolha, TipoCon::PostgreSql, true);
    EXPECT_EQ(soPg.texto, u"select a from t where c = ? and d = ?"_s);
    EXPECT_EQ(soPg.nomes, (QStringList{"FB", "PG", "D"}));
    EXPECT_EQ(soPg.ordem, (QVector<int>{1, 2}));
    SqlParameters semFb(soPg);
    semFb.atribuir(u"pg"_s, 1);
    semFb.atribuir(u"d"_s, 2);
    EXPECT_EQ(semFb.valoresDosMarcadores(), (QVariantList{1, 2}));
}

TEST(SqlParametersPrepare, SwitchOffKeepsTheTextButBindsNames) {
    const QString sql = u"select {LIMIT(1)} a, STRLEN(b) from t where c = :pC and d ~ '[[:digit:]]'"_s;
    SqlPreparado p = prepararSql(sql, TipoCon::PostgreSql, false);
    EXPECT_EQ(p.texto, u"select {LIMIT(1)} a, STRLEN(b) from t where c = ? and d ~ '[[:digit:]]'"_s);
    EXPECT_EQ(p.nomes, (QStringList{"PC"}));

    // The default follows the global switch.
    {
        Nutil::PodeOnSQLConverteGuard desligado(false);
        EXPECT_EQ(prepararSql(sql, TipoCon::Firebird).texto, p.texto);
    }
    EXPECT_EQ(prepararSql(sql, TipoCon::Firebird).texto,
              u"select FIRST 1 a, CHAR_LENGTH(b) from t where c = ? and d ~ '[[:digit:]]'"_s);
}

TEST(SqlParametersPrepare, EscapeErrorsQuoteTheCallersText) {
    const QString sql = u"select {SUBSTRING(a)} from t where b = :b"_s;
    const QString mensagem = erroDe([&] { prepararSql(sql, TipoCon::Firebird, true); });
    EXPECT_TRUE(mensagem.contains(u"SUBSTRING"_s)) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(sql)) << mensagem.toStdString();
}
