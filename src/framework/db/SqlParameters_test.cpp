#include "framework/db/SqlParameters.h"

#include <gtest/gtest.h>

#include <QDate>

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
    const QString mensagem =
        erroDe([] { extrairParametros(QStringLiteral("select a from t where b = ? and c = :c")); });
    EXPECT_TRUE(mensagem.contains(QStringLiteral("\"?\""))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("select a from t where b = ? and c = :c")));
    // Alone, or inside literals, they are the text's own business.
    EXPECT_EQ(extrairParametros(QStringLiteral("select a from t where b = ?")).texto,
              QStringLiteral("select a from t where b = ?"));
    EXPECT_EQ(extrairParametros(QStringLiteral("select '?' from t where b = :b")).texto,
              QStringLiteral("select '?' from t where b = ?"));
}

TEST(SqlParametersBinding, ByNameAnyCase) {
    SqlParameters p(extrairParametros(QStringLiteral(
        "select 1 from t where a = :pCodigoEmpresa and b between :pDataInicial and :pDataFinal "
        "and c = :PCODIGOEMPRESA")));
    EXPECT_EQ(p.nomes(), (QStringList{"PCODIGOEMPRESA", "PDATAINICIAL", "PDATAFINAL"}));
    p.atribuir(QStringLiteral("pcodigoempresa"), 7);
    p.atribuir(QStringLiteral(":pDataInicial"), QDate(2024, 1, 1));
    EXPECT_FALSE(p.atribuido(QStringLiteral("PDATAFINAL")));
    p.atribuir(QStringLiteral("PDATAFINAL"), QDate(2024, 1, 31));
    EXPECT_TRUE(p.atribuido(QStringLiteral("pDataFinal")));
    EXPECT_EQ(p.valoresDosMarcadores(), (QVariantList{7, QDate(2024, 1, 1), QDate(2024, 1, 31), 7}));
}

TEST(SqlParametersBinding, ByPositionOfFirstAppearance) {
    // 0 the company, 1 the establishment, ... whatever the order of later occurrences.
    SqlParameters p(extrairParametros(QStringLiteral(
        "update X set V = 1 where CODIGOESTAB = :pCodigoEstab and CODIGOEMPRESA = :pCodigoEmpresa and K = "
        ":pCodigoEstab + :pChave")));
    p.atribuirPorPosicao({2, 1, 99});
    EXPECT_EQ(p.valoresDosMarcadores(), (QVariantList{2, 1, 2, 99}));
    // A null value is a value: SQL NULL.
    p.limpar();
    p.atribuirPorPosicao({QVariant(), 1, 3});
    EXPECT_EQ(p.valoresDosMarcadores(), (QVariantList{QVariant(), 1, QVariant(), 3}));
}

TEST(SqlParametersBinding, ErrorsNameTheParameterAndQuoteTheStatement) {
    const QString sql = QStringLiteral("select 1 from t where a = :pCodigoEmpresa and b = :pCodigoEstab");
    SqlParameters p(extrairParametros(sql));
    p.atribuir(QStringLiteral("pCodigoEmpresa"), 1);
    QString mensagem = erroDe([&] { p.valoresDosMarcadores(); });
    EXPECT_TRUE(mensagem.contains(QStringLiteral("\"PCODIGOESTAB\" sem valor"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(sql)) << mensagem.toStdString();

    mensagem = erroDe([&] { p.atribuir(QStringLiteral("pCodigoPessoa"), 1); });
    EXPECT_TRUE(mensagem.contains(QStringLiteral("\"PCODIGOPESSOA\" não existe"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(sql));

    mensagem = erroDe([&] { p.atribuirPorPosicao({1, 2, 3}); });
    EXPECT_TRUE(mensagem.contains(QStringLiteral("3 valores para 2 parâmetros"))) << mensagem.toStdString();

    p.limpar();
    mensagem = erroDe([&] { p.valoresDosMarcadores(); });
    EXPECT_TRUE(mensagem.contains(QStringLiteral("\"PCODIGOEMPRESA\" sem valor"))) << mensagem.toStdString();
}

TEST(SqlParametersPrepare, EscapesThenParameters) {
    const QString sql = QStringLiteral("select {LIMIT(:n)} a from t where {Year(d)} = :pAno and b = :N");
    SqlPreparado fb = prepararSql(sql, TipoCon::Firebird, true);
    EXPECT_EQ(
        fb.texto,
        QStringLiteral("select FIRST ? a from t where CAST(EXTRACT(YEAR FROM d) AS INTEGER) = ? and b = ?"));
    EXPECT_EQ(fb.nomes, (QStringList{"N", "PANO"}));
    EXPECT_EQ(fb.ordem, (QVector<int>{0, 1, 0}));
    EXPECT_EQ(fb.original, sql);

    // On PostgreSQL the limit moves to the end, yet the positions of the names stay those of the
    // text as written.
    SqlPreparado pg = prepararSql(sql, TipoCon::PostgreSql, true);
    EXPECT_EQ(
        pg.texto,
        QStringLiteral("select a from t where CAST(EXTRACT(YEAR FROM d) AS INTEGER) = ? and b = ? LIMIT ?"));
    EXPECT_EQ(pg.nomes, (QStringList{"N", "PANO"}));
    EXPECT_EQ(pg.ordem, (QVector<int>{1, 0, 0}));
    SqlParameters valores(pg);
    valores.atribuirPorPosicao({5, 2024});
    EXPECT_EQ(valores.valoresDosMarcadores(), (QVariantList{2024, 5, 5}));

    // A name held only by the branch of another server keeps its position and needs no value.
    const QString escolha =
        QStringLiteral("select a from t where {iif(FIREBIRD, b = :fb, POSTGRESQL, c = :pg)} and d = :d");
    SqlPreparado soPg = prepararSql(escolha, TipoCon::PostgreSql, true);
    EXPECT_EQ(soPg.texto, QStringLiteral("select a from t where c = ? and d = ?"));
    EXPECT_EQ(soPg.nomes, (QStringList{"FB", "PG", "D"}));
    EXPECT_EQ(soPg.ordem, (QVector<int>{1, 2}));
    SqlParameters semFb(soPg);
    semFb.atribuir(QStringLiteral("pg"), 1);
    semFb.atribuir(QStringLiteral("d"), 2);
    EXPECT_EQ(semFb.valoresDosMarcadores(), (QVariantList{1, 2}));
}

TEST(SqlParametersPrepare, SwitchOffKeepsTheTextButBindsNames) {
    const QString sql =
        QStringLiteral("select {LIMIT(1)} a, STRLEN(b) from t where c = :pC and d ~ '[[:digit:]]'");
    SqlPreparado p = prepararSql(sql, TipoCon::PostgreSql, false);
    EXPECT_EQ(p.texto,
              QStringLiteral("select {LIMIT(1)} a, STRLEN(b) from t where c = ? and d ~ '[[:digit:]]'"));
    EXPECT_EQ(p.nomes, (QStringList{"PC"}));

    // The default follows the global switch.
    {
        Nutil::PodeOnSQLConverteGuard desligado(false);
        EXPECT_EQ(prepararSql(sql, TipoCon::Firebird).texto, p.texto);
    }
    EXPECT_EQ(prepararSql(sql, TipoCon::Firebird).texto,
              QStringLiteral("select FIRST 1 a, CHAR_LENGTH(b) from t where c = ? and d ~ '[[:digit:]]'"));
}

TEST(SqlParametersPrepare, EscapeErrorsQuoteTheCallersText) {
    const QString sql = QStringLiteral("select {SUBSTRING(a)} from t where b = :b");
    const QString mensagem = erroDe([&] { prepararSql(sql, TipoCon::Firebird, true); });
    EXPECT_TRUE(mensagem.contains(QStringLiteral("SUBSTRING"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(sql)) << mensagem.toStdString();
}
