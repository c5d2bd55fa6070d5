#include "framework/db/SqlExpander.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr TipoCon FB = TipoCon::Firebird;
constexpr TipoCon PG = TipoCon::PostgreSql;

struct Caso {
    const char* entrada;
    TipoCon tipo;
    const char* esperado;
};

// One runner for every table: each row is expanded for its server and compared whole.
void conferir(const std::vector<Caso>& casos) {
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        const QString entrada = QString::fromUtf8(c.entrada);
        SCOPED_TRACE(testing::Message() << "linha " << i << " (tipo " << int(c.tipo) << "): " << c.entrada);
        try {
            EXPECT_EQ(expandirEscapes(entrada, c.tipo).toStdString(), std::string(c.esperado));
        } catch (const SqlTextError& e) {
            ADD_FAILURE() << "erro inesperado: " << e.what();
        }
    }
}

struct CasoErro {
    const char* entrada;
    TipoCon tipo;
    const char* trecho;  // part of the message: what is wrong
};

void conferirErros(const std::vector<CasoErro>& casos) {
    for (size_t i = 0; i < casos.size(); ++i) {
        const CasoErro& c = casos[i];
        const QString entrada = QString::fromUtf8(c.entrada);
        SCOPED_TRACE(testing::Message() << "linha " << i << ": " << c.entrada);
        try {
            const QString saida = expandirEscapes(entrada, c.tipo);
            ADD_FAILURE() << "esperava erro, veio: " << saida.toStdString();
        } catch (const SqlTextError& e) {
            const QString mensagem = e.message();
            EXPECT_TRUE(mensagem.contains(QString::fromUtf8(c.trecho))) << mensagem.toStdString();
            // Every message quotes the statement.
            EXPECT_TRUE(mensagem.contains(entrada.trimmed())) << mensagem.toStdString();
            EXPECT_EQ(std::string(e.what()), mensagem.toStdString());
        }
    }
}

}  // namespace

// The statements of the acceptance corpus that carry escapes, as the callers fill them in.
TEST(SqlExpanderCorpus, Statements) {
    conferir({
        // {Year}, parameters untouched.
        {"Select (O.DATAECF), O.FORMATRIBUTLUCRO from OPCAOECF O where (O.CODIGOEMPRESA = :pCodigoEmpresa) "
         "and "
         "({Year(O.DATAECF)} <= :pAnoPeriodo) and (O.FORMATRIBUTLUCRO in (1, 5)) order by O.DATAECF DESC ",
         FB,
         "Select (O.DATAECF), O.FORMATRIBUTLUCRO from OPCAOECF O where (O.CODIGOEMPRESA = :pCodigoEmpresa) "
         "and "
         "(CAST(EXTRACT(YEAR FROM O.DATAECF) AS INTEGER) <= :pAnoPeriodo) and (O.FORMATRIBUTLUCRO in (1, 5)) "
         "order by O.DATAECF DESC "},
        {"Select (O.DATAECF), O.FORMATRIBUTLUCRO from OPCAOECF O where (O.CODIGOEMPRESA = :pCodigoEmpresa) "
         "and "
         "({Year(O.DATAECF)} <= :pAnoPeriodo) and (O.FORMATRIBUTLUCRO in (1, 5)) order by O.DATAECF DESC ",
         PG,
         "Select (O.DATAECF), O.FORMATRIBUTLUCRO from OPCAOECF O where (O.CODIGOEMPRESA = :pCodigoEmpresa) "
         "and "
         "(CAST(EXTRACT(YEAR FROM O.DATAECF) AS INTEGER) <= :pAnoPeriodo) and (O.FORMATRIBUTLUCRO in (1, 5)) "
         "order by O.DATAECF DESC "},
        // TIMESTAMPADD in a CASE of the WHERE.
        {"select S.CODIGOOPERACAOFIS, cast(sum(S.VALORSUBTRIBUT) as numeric(14,2)) as VALORSUBTRIBUT, "
         "S.BASECALCULOSUBTRIBUT from LCTOFISENTSUBTRIBUT S where S.CODIGOEMPRESA = :pCodigoEmpresa and "
         "S.CODIGOESTAB = :pCodigoEstab and case when S.CODIGOOPERACAOFIS = 11405 then {TIMESTAMPADD(DAY, 7, "
         "S.DATALCTOFIS)} else S.DATALCTOFIS end BETWEEN :pDataInicial and :pDataFinal group by "
         "S.CODIGOOPERACAOFIS, S.BASECALCULOSUBTRIBUT order by S.CODIGOOPERACAOFIS, S.BASECALCULOSUBTRIBUT",
         FB,
         "select S.CODIGOOPERACAOFIS, cast(sum(S.VALORSUBTRIBUT) as numeric(14,2)) as VALORSUBTRIBUT, "
         "S.BASECALCULOSUBTRIBUT from LCTOFISENTSUBTRIBUT S where S.CODIGOEMPRESA = :pCodigoEmpresa and "
         "S.CODIGOESTAB = :pCodigoEstab and case when S.CODIGOOPERACAOFIS = 11405 then DATEADD(7 DAY TO "
         "CAST(S.DATALCTOFIS AS DATE)) else S.DATALCTOFIS end BETWEEN :pDataInicial and :pDataFinal group by "
         "S.CODIGOOPERACAOFIS, S.BASECALCULOSUBTRIBUT order by S.CODIGOOPERACAOFIS, S.BASECALCULOSUBTRIBUT"},
        {"select S.CODIGOOPERACAOFIS, cast(sum(S.VALORSUBTRIBUT) as numeric(14,2)) as VALORSUBTRIBUT, "
         "S.BASECALCULOSUBTRIBUT from LCTOFISENTSUBTRIBUT S where S.CODIGOEMPRESA = :pCodigoEmpresa and "
         "S.CODIGOESTAB = :pCodigoEstab and case when S.CODIGOOPERACAOFIS = 11405 then {TIMESTAMPADD(DAY, 7, "
         "S.DATALCTOFIS)} else S.DATALCTOFIS end BETWEEN :pDataInicial and :pDataFinal group by "
         "S.CODIGOOPERACAOFIS, S.BASECALCULOSUBTRIBUT order by S.CODIGOOPERACAOFIS, S.BASECALCULOSUBTRIBUT",
         PG,
         "select S.CODIGOOPERACAOFIS, cast(sum(S.VALORSUBTRIBUT) as numeric(14,2)) as VALORSUBTRIBUT, "
         "S.BASECALCULOSUBTRIBUT from LCTOFISENTSUBTRIBUT S where S.CODIGOEMPRESA = :pCodigoEmpresa and "
         "S.CODIGOESTAB = :pCodigoEstab and case when S.CODIGOOPERACAOFIS = 11405 then "
         "CAST(CAST(S.DATALCTOFIS "
         "AS DATE) + 7 * INTERVAL '1 day' AS DATE) else S.DATALCTOFIS end BETWEEN :pDataInicial and "
         ":pDataFinal group by S.CODIGOOPERACAOFIS, S.BASECALCULOSUBTRIBUT order by S.CODIGOOPERACAOFIS, "
         "S.BASECALCULOSUBTRIBUT"},
        // {LIMIT (1)} on SELECT *.
        {"SELECT {LIMIT (1)} * FROM LCTOFISENTCFOP", FB, "SELECT FIRST 1 * FROM LCTOFISENTCFOP"},
        {"SELECT {LIMIT (1)} * FROM LCTOFISENTCFOP", PG, "SELECT * FROM LCTOFISENTCFOP LIMIT 1"},
        // paging; the limit lands after ORDER BY.
        {"select {LIMIT(20, 10)} t_t.CODIGOEMPRESA,  t_t.CODIGOESTAB,  t_t.CODIGOCFOP,  t_t.DESCRCFOP,  "
         "t_t.CONTACTBLIVRO,  t_t.APURAFUNRURAL,  t_t.APURAISS,  t_t.APURAIRRFRET,  t_t.APURAIRPJRET,  "
         "t_t.APURAINSSRET,  t_t.APURAISSQNRET,  t_t.APURAPISCOFINSCSLLRET,  cast(t_t.CODIGOCFOP as "
         "varchar(15)) "
         "CFOPFORMATADO  FROM CFOP t_t  where t_t.CODIGOEMPRESA = 1  ORDER BY t_t.CODIGOEMPRESA,  "
         "t_t.CODIGOESTAB,  "
         "t_t.CODIGOCFOP",
         FB,
         "select FIRST 10 SKIP 20 t_t.CODIGOEMPRESA,  t_t.CODIGOESTAB,  t_t.CODIGOCFOP,  t_t.DESCRCFOP,  "
         "t_t.CONTACTBLIVRO,  t_t.APURAFUNRURAL,  t_t.APURAISS,  t_t.APURAIRRFRET,  t_t.APURAIRPJRET,  "
         "t_t.APURAINSSRET,  t_t.APURAISSQNRET,  t_t.APURAPISCOFINSCSLLRET,  cast(t_t.CODIGOCFOP as "
         "varchar(15)) "
         "CFOPFORMATADO  FROM CFOP t_t  where t_t.CODIGOEMPRESA = 1  ORDER BY t_t.CODIGOEMPRESA,  "
         "t_t.CODIGOESTAB,  "
         "t_t.CODIGOCFOP"},
        {"select {LIMIT(20, 10)} t_t.CODIGOEMPRESA,  t_t.CODIGOESTAB,  t_t.CODIGOCFOP,  t_t.DESCRCFOP,  "
         "t_t.CONTACTBLIVRO,  t_t.APURAFUNRURAL,  t_t.APURAISS,  t_t.APURAIRRFRET,  t_t.APURAIRPJRET,  "
         "t_t.APURAINSSRET,  t_t.APURAISSQNRET,  t_t.APURAPISCOFINSCSLLRET,  cast(t_t.CODIGOCFOP as "
         "varchar(15)) "
         "CFOPFORMATADO  FROM CFOP t_t  where t_t.CODIGOEMPRESA = 1  ORDER BY t_t.CODIGOEMPRESA,  "
         "t_t.CODIGOESTAB,  "
         "t_t.CODIGOCFOP",
         PG,
         "select t_t.CODIGOEMPRESA,  t_t.CODIGOESTAB,  t_t.CODIGOCFOP,  t_t.DESCRCFOP,  "
         "t_t.CONTACTBLIVRO,  t_t.APURAFUNRURAL,  t_t.APURAISS,  t_t.APURAIRRFRET,  t_t.APURAIRPJRET,  "
         "t_t.APURAINSSRET,  t_t.APURAISSQNRET,  t_t.APURAPISCOFINSCSLLRET,  cast(t_t.CODIGOCFOP as "
         "varchar(15)) "
         "CFOPFORMATADO  FROM CFOP t_t  where t_t.CODIGOEMPRESA = 1  ORDER BY t_t.CODIGOEMPRESA,  "
         "t_t.CODIGOESTAB,  "
         "t_t.CODIGOCFOP LIMIT 10 OFFSET 20"},
        // four levels, with ||.
        {"{UCASE({SUBSTRING({LTRIM(F.DESCRICAO)},1, 1)})} || {LCASE({SUBSTRING({LTRIM(F.DESCRICAO)},2, "
         "500)})}",
         FB,
         "UPPER(SUBSTRING(TRIM(LEADING FROM F.DESCRICAO) FROM 1 FOR 1)) || "
         "LOWER(SUBSTRING(TRIM(LEADING FROM F.DESCRICAO) FROM 2 FOR 500))"},
        {"{UCASE({SUBSTRING({LTRIM(F.DESCRICAO)},1, 1)})} || {LCASE({SUBSTRING({LTRIM(F.DESCRICAO)},2, "
         "500)})}",
         PG,
         "UPPER(SUBSTR(CAST(LTRIM(F.DESCRICAO) AS VARCHAR), 1, 1)) || "
         "LOWER(SUBSTR(CAST(LTRIM(F.DESCRICAO) AS VARCHAR), 2, 500))"},
        // TIMESTAMPADD and EXTRACT nested, a negative amount.
        {"{TIMESTAMPADD(DAY, - {EXTRACT(DAY, {TIMESTAMPADD(MONTH, 1, PTR.COMPETENCIAINICIAL)})} , "
         "{TIMESTAMPADD(MONTH, 12, PTR.COMPETENCIAINICIAL)})}",
         FB,
         "DATEADD((- CAST(EXTRACT(DAY FROM DATEADD(1 MONTH TO CAST(PTR.COMPETENCIAINICIAL AS DATE))) AS "
         "INTEGER)) "
         "DAY TO DATEADD(12 MONTH TO CAST(PTR.COMPETENCIAINICIAL AS DATE)))"},
        {"{TIMESTAMPADD(DAY, - {EXTRACT(DAY, {TIMESTAMPADD(MONTH, 1, PTR.COMPETENCIAINICIAL)})} , "
         "{TIMESTAMPADD(MONTH, 12, PTR.COMPETENCIAINICIAL)})}",
         PG,
         "CAST(CAST(CAST(PTR.COMPETENCIAINICIAL AS DATE) + 12 * INTERVAL '1 month' AS DATE) + (- "
         "CAST(EXTRACT(DAY FROM CAST(CAST(PTR.COMPETENCIAINICIAL AS DATE) + 1 * INTERVAL '1 month' AS DATE)) "
         "AS "
         "INTEGER)) * INTERVAL '1 day' AS DATE)"},
        // nested CONCAT glued to "as".
        {"Select t_t.CODIGOEMPRESA,t_t.CODIGOESTAB, t_t.INDICADOR, CAST({CONCAT({CONCAT(y_y.DESCRICAO, ' - "
         "')},t_t.DESCRICAOCOMPLEMENTAR)}as varchar(300)) DESCRICAOCOMPLEMENTAR from INDSUBAPURACAOEMPRESA "
         "t_t  "
         "join INDSUBAPURACAO y_y on y_y.INDICADOR = t_t.INDICADOR ORDER BY "
         "T_T.CODIGOEMPRESA,T_T.CODIGOESTAB, "
         "T_T.INDICADOR",
         FB,
         "Select t_t.CODIGOEMPRESA,t_t.CODIGOESTAB, t_t.INDICADOR, CAST(((y_y.DESCRICAO || ' - ') || "
         "t_t.DESCRICAOCOMPLEMENTAR)as varchar(300)) DESCRICAOCOMPLEMENTAR from INDSUBAPURACAOEMPRESA t_t  "
         "join INDSUBAPURACAO y_y on y_y.INDICADOR = t_t.INDICADOR ORDER BY "
         "T_T.CODIGOEMPRESA,T_T.CODIGOESTAB, "
         "T_T.INDICADOR"},
        {"CAST({CONCAT({CONCAT(y_y.DESCRICAO, ' - ')},t_t.DESCRICAOCOMPLEMENTAR)}as varchar(300))", PG,
         "CAST(((y_y.DESCRICAO || ' - ') || t_t.DESCRICAOCOMPLEMENTAR)as varchar(300))"},
        // A month-start date built with {MONTHSTART}, in the select list and in GROUP BY.
        {" select SIGLAESTADO,  CODIGOOPERACAOFIS,  {MONTHSTART(DATAINICIAL)} AS DATAINICIAL,  "
         "cast(sum(VALORTOTAL) as numeric(14,2)) VALORTOTAL  from TOTALSUBTRIBUT  where CODIGOEMPRESA = "
         ":pCodigoEmpresa  and CODIGOESTAB = :pCodigoEstab  and DATAINICIAL between :pDataInicial  and "
         ":pDataFinal  group by SIGLAESTADO, CODIGOOPERACAOFIS,  {MONTHSTART(DATAINICIAL)}  order by "
         "SIGLAESTADO",
         FB,
         " select SIGLAESTADO,  CODIGOOPERACAOFIS,  DATEADD(1 - EXTRACT(DAY FROM CAST(DATAINICIAL AS DATE)) "
         "DAY TO "
         "CAST(DATAINICIAL AS DATE)) AS DATAINICIAL,  cast(sum(VALORTOTAL) as numeric(14,2)) VALORTOTAL  "
         "from "
         "TOTALSUBTRIBUT  where CODIGOEMPRESA = :pCodigoEmpresa  and CODIGOESTAB = :pCodigoEstab  and "
         "DATAINICIAL "
         "between :pDataInicial  and :pDataFinal  group by SIGLAESTADO, CODIGOOPERACAOFIS,  DATEADD(1 - "
         "EXTRACT(DAY FROM CAST(DATAINICIAL AS DATE)) DAY TO CAST(DATAINICIAL AS DATE))  order by "
         "SIGLAESTADO"},
        {" select SIGLAESTADO,  CODIGOOPERACAOFIS,  {MONTHSTART(DATAINICIAL)} AS DATAINICIAL,  "
         "cast(sum(VALORTOTAL) as numeric(14,2)) VALORTOTAL  from TOTALSUBTRIBUT  where CODIGOEMPRESA = "
         ":pCodigoEmpresa  and CODIGOESTAB = :pCodigoEstab  and DATAINICIAL between :pDataInicial  and "
         ":pDataFinal  group by SIGLAESTADO, CODIGOOPERACAOFIS,  {MONTHSTART(DATAINICIAL)}  order by "
         "SIGLAESTADO",
         PG,
         " select SIGLAESTADO,  CODIGOOPERACAOFIS,  CAST(DATE_TRUNC('month', CAST(DATAINICIAL AS TIMESTAMP)) "
         "AS "
         "DATE) AS DATAINICIAL,  cast(sum(VALORTOTAL) as numeric(14,2)) VALORTOTAL  from TOTALSUBTRIBUT  "
         "where "
         "CODIGOEMPRESA = :pCodigoEmpresa  and CODIGOESTAB = :pCodigoEstab  and DATAINICIAL between "
         ":pDataInicial  "
         "and :pDataFinal  group by SIGLAESTADO, CODIGOOPERACAOFIS,  CAST(DATE_TRUNC('month', "
         "CAST(DATAINICIAL AS "
         "TIMESTAMP)) AS DATE)  order by SIGLAESTADO"},
        // The first day of a payment month, written as a chain of escapes.
        {"{convert(cast({extract(month, PG.DATAPAGAMENTO)} as varchar(2)) || '/01/' || cast({extract(year, "
         "PG.DATAPAGAMENTO)} as varchar(4)), date)} DATATOTAL, ",
         FB,
         "CAST(cast(CAST(EXTRACT(MONTH FROM PG.DATAPAGAMENTO) AS INTEGER) as varchar(2)) || '/01/' || "
         "cast(CAST(EXTRACT(YEAR FROM PG.DATAPAGAMENTO) AS INTEGER) as varchar(4)) AS date) DATATOTAL, "},
        // A numeric barcode test with {REGEXP}.
        {" AND {REGEXP(P.CODBARRA, '[0-9]+')}", FB, " AND (P.CODBARRA SIMILAR TO '[0-9]+' ESCAPE '\\')"},
        {" AND {REGEXP(P.CODBARRA, '[0-9]+')}", PG,
         " AND (CAST(P.CODBARRA AS VARCHAR) SIMILAR TO '[0-9]+' ESCAPE '\\')"},
        // A six-digit operation test with {LENGTH} and {TOTEXT}.
        {" AND {LENGTH(t_t.CODIGOOPERACAOFIS)} = 6 AND {TOTEXT(t_t.CODIGOOPERACAOFIS)} like '13%' ", FB,
         " AND CHAR_LENGTH(t_t.CODIGOOPERACAOFIS) = 6 AND CAST(t_t.CODIGOOPERACAOFIS AS VARCHAR(50)) like "
         "'13%' "},
        {" AND {LENGTH(t_t.CODIGOOPERACAOFIS)} = 6 AND {TOTEXT(t_t.CODIGOOPERACAOFIS)} like '13%' ", PG,
         " AND CHAR_LENGTH(CAST(t_t.CODIGOOPERACAOFIS AS VARCHAR)) = 6 AND CAST(t_t.CODIGOOPERACAOFIS AS "
         "VARCHAR(50)) "
         "like '13%' "},
        // STRLEN( in a repository text.
        {" THEN (CASE WHEN SUBSTR(cast(TD.TIPODEBITOCOFINS as varchar(10)), STRLEN(TD.TIPODEBITOCOFINS) - 2, "
         "STRLEN(TD.TIPODEBITOCOFINS)) IN ('.51', '.52', '.53', '.54') ",
         PG,
         " THEN (CASE WHEN SUBSTR(cast(TD.TIPODEBITOCOFINS as varchar(10)), LENGTH(TD.TIPODEBITOCOFINS) - 2, "
         "LENGTH(TD.TIPODEBITOCOFINS)) IN ('.51', '.52', '.53', '.54') "},
        {" STRLEN(TD.TIPODEBITOPIS) - 2", FB, " CHAR_LENGTH(TD.TIPODEBITOPIS) - 2"},
    });
}

// The corpus texts without escapes go through as they are, on both servers.
TEST(SqlExpanderCorpus, TextsWithoutEscapesUnchanged) {
    const char* textos[] = {
        "SELECT CHAVELCTOFISSAI            , cast(SUM(VALORFCPST) as numeric(14,2)) TOTAL       FROM "
        "LCTOFISSAISPEDC191      WHERE CODIGOEMPRESA=:PCODIGOEMPRESA        AND CODIGOESTAB=:PCODIGOESTAB    "
        "    "
        "AND DATALCTOFIS BETWEEN :PDATAINI AND :PDATAFIM   GROUP BY CHAVELCTOFISSAI",
        "select distinct L.CODIGOTABCTBFIS from TABELACTBFISLCTOCTB L where L.CODIGOEMPRESA = "
        ":pCodigoEmpresa and "
        "(L.REGRAVALORLCTOCTB like '%vlrAjustePis%' or L.REGRAVALORLCTOCTB like '%vlrAjusteCofins%')order by "
        "L.CODIGOTABCTBFIS",
        " AND TEXTREGEXEQ(p.CODBARRA,'^[[:digit:]]+(\\.[[:digit:]]+)?$')",
        " AND CHAR_LENGTH(t_t.CODIGOOPERACAOFIS) = 6",
        " HAVING L.VALORIPI <> COALESCE(SUM(LP.VALORIPI), 0) ",
    };
    for (const char* texto : textos)
        for (TipoCon tipo : {FB, PG})
            EXPECT_EQ(expandirEscapes(QString::fromUtf8(texto), tipo).toStdString(), std::string(texto));
}

TEST(SqlExpanderEscapes, EachEscapeOnBothServers) {
    conferir({
        {"{SUBSTRING(s, 2, 3)}", FB, "SUBSTRING(s FROM 2 FOR 3)"},
        {"{SUBSTRING(s, 2, 3)}", PG, "SUBSTR(CAST(s AS VARCHAR), 2, 3)"},
        {"{substring(s, 2)}", FB, "SUBSTRING(s FROM 2)"},
        {"{substring(s, 2)}", PG, "SUBSTR(CAST(s AS VARCHAR), 2)"},
        {"{SUBSTRING(CAST(C.CODIGOCFOP AS VARCHAR(10)),1,1)}", FB,
         "SUBSTRING(CAST(C.CODIGOCFOP AS VARCHAR(10)) FROM 1 FOR 1)"},
        {"{SUBSTRING(L.COMPLHIST, 1,300)}", PG, "SUBSTR(CAST(L.COMPLHIST AS VARCHAR), 1, 300)"},
        {"{fn IIF(O.CODIGOPESSOA > 0, PE.NOMEPESSOA, SO.NOMESOCIO)}", FB,
         "CASE WHEN O.CODIGOPESSOA > 0 THEN PE.NOMEPESSOA ELSE SO.NOMESOCIO END"},
        {"{fn IIF(O.CODIGOPESSOA > 0, PE.NOMEPESSOA, SO.NOMESOCIO)}", PG,
         "CASE WHEN O.CODIGOPESSOA > 0 THEN PE.NOMEPESSOA ELSE SO.NOMESOCIO END"},
        {"{CONVERT(LC.CODIGOCFOP, VARCHAR(50)) }", FB, "CAST(LC.CODIGOCFOP AS VARCHAR(50))"},
        {"{CONVERT(LC.CODIGOCFOP, VARCHAR(50)) }", PG, "CAST(LC.CODIGOCFOP AS VARCHAR(50))"},
        {"{convert('3/01/2024', date)}", FB, "CAST('3/01/2024' AS date)"},
        {"{UCASE(x)} {ucase(x)} {LCASE(x)}", FB, "UPPER(x) UPPER(x) LOWER(x)"},
        {"{UCASE(x)} {LCASE(x)}", PG, "UPPER(x) LOWER(x)"},
        {"{LTRIM(x)} {RTRIM(x)} {TRIM(x)}", FB, "TRIM(LEADING FROM x) TRIM(TRAILING FROM x) TRIM(x)"},
        {"{LTRIM(x)} {RTRIM(x)} {TRIM(x)}", PG, "LTRIM(x) RTRIM(x) TRIM(x)"},
        {"{LENGTH(x)} {CHARACTER_LENGTH(y)}", FB, "CHAR_LENGTH(x) CHAR_LENGTH(y)"},
        {"{LENGTH(x)} {CHARACTER_LENGTH(y)}", PG,
         "CHAR_LENGTH(CAST(x AS VARCHAR)) CHAR_LENGTH(CAST(y AS VARCHAR))"},
        {"((N.CODIGONCM = PROD.CODIGONCM) or (N.CODIGONCM = {LEFT(PROD.CODIGONCM, 4)}))", FB,
         "((N.CODIGONCM = PROD.CODIGONCM) or (N.CODIGONCM = LEFT(PROD.CODIGONCM, 4)))"},
        {"{LEFT(PROD.CODIGONCM, 4)}", PG, "LEFT(CAST(PROD.CODIGONCM AS VARCHAR), 4)"},
        {"{CONCAT(AUTORETNCM.CODIGONCM, '%')}", FB, "(AUTORETNCM.CODIGONCM || '%')"},
        {"{CONCAT(a, b, c)}", PG, "(a || b || c)"},
        {"{IFNULL(E.CAEPF,-1)}", FB, "COALESCE(E.CAEPF, -1)"},
        {"{IFNULL(LER.APURADOPISCOFINSCSLL, '0')}", PG, "COALESCE(LER.APURADOPISCOFINSCSLL, '0')"},
        {"{Year(x)} {MONTH(x)} {day(x)}", FB,
         "CAST(EXTRACT(YEAR FROM x) AS INTEGER) CAST(EXTRACT(MONTH FROM x) AS INTEGER) "
         "CAST(EXTRACT(DAY FROM x) AS INTEGER)"},
        {"{YEAR(INICIOUTILCENTROCUSTO)} <= 2024", PG,
         "CAST(EXTRACT(YEAR FROM INICIOUTILCENTROCUSTO) AS INTEGER) <= 2024"},
        {"{EXTRACT(MONTH, x)} {extract(year FROM x)}", FB,
         "CAST(EXTRACT(MONTH FROM x) AS INTEGER) CAST(EXTRACT(YEAR FROM x) AS INTEGER)"},
        {"{TIMESTAMPADD(DAY, 7, d)}", FB, "DATEADD(7 DAY TO CAST(d AS DATE))"},
        {"{TIMESTAMPADD(DAY, 7, d)}", PG, "CAST(CAST(d AS DATE) + 7 * INTERVAL '1 day' AS DATE)"},
        {"{TIMESTAMPADD(SQL_TSI_MONTH, -1, :pData)}", FB, "DATEADD((-1) MONTH TO CAST(:pData AS DATE))"},
        {"{TIMESTAMPADD(YEAR, :n, d)}", PG, "CAST(CAST(d AS DATE) + :n * INTERVAL '1 year' AS DATE)"},
        {"{TIMESTAMPADD(WEEK, 2, d)}", FB, "DATEADD((7 * 2) DAY TO CAST(d AS DATE))"},
        {"{MONTHSTART(x)}", FB, "DATEADD(1 - EXTRACT(DAY FROM CAST(x AS DATE)) DAY TO CAST(x AS DATE))"},
        {"{MONTHSTART(x)}", PG, "CAST(DATE_TRUNC('month', CAST(x AS TIMESTAMP)) AS DATE)"},
        {"{TOTEXT(x)}", FB, "CAST(x AS VARCHAR(50))"},
        {"{TOTEXT(x)}", PG, "CAST(x AS VARCHAR(50))"},
        {"{ROUND2(SUM(LP.VALORIPI))}", FB, "CAST(ROUND(SUM(LP.VALORIPI), 2) AS NUMERIC(18,2))"},
        {"{ROUND2(SUM(LP.VALORIPI))}", PG,
         "CAST(ROUND(CAST(SUM(LP.VALORIPI) AS NUMERIC), 2) AS NUMERIC(18,2))"},
        {"{REGEXP(x, '[0-9]+(.[0-9]+)?')}", PG,
         "(CAST(x AS VARCHAR) SIMILAR TO '[0-9]+(.[0-9]+)?' ESCAPE '\\')"},
        // The character classes take the case each server knows.
        {"{REGEXP(x, '[[:digit:]]+')}", FB, "(x SIMILAR TO '[[:DIGIT:]]+' ESCAPE '\\')"},
        {"{REGEXP(x, '[[:DIGIT:]]+([.][[:Digit:]]+)?')}", PG,
         "(CAST(x AS VARCHAR) SIMILAR TO '[[:digit:]]+([.][[:digit:]]+)?' ESCAPE '\\')"},
        {"{REGEXP(x, :pPadrao)}", FB, "(x SIMILAR TO :pPadrao ESCAPE '\\')"},
        // Whitespace, case and the ODBC "fn" prefix are all accepted.
        {"{ fn  ucase ( x ) }", FB, "UPPER(x)"},
        {"{Substring( s ,\n 1 , 2 )}", FB, "SUBSTRING(s FROM 1 FOR 2)"},
        {"{IFNULL(f(a, b), (c, d))}", PG, "COALESCE(f(a, b), (c, d))"},
    });
}

TEST(SqlExpanderEscapes, ServerChoice) {
    conferir({
        {"select {iif(FIREBIRD, FIRST 1, MSSQL, TOP 1)} x from t", FB, "select FIRST 1 x from t"},
        {"select {iif(FIREBIRD, FIRST 1, MSSQL, TOP 1)} x from t", PG, "select  x from t"},
        {"where 1=1 {iif(ORACLE, AND ROWNUM = 1)}", FB, "where 1=1 "},
        {"{iif(firebird, 'fb', POSTGRESQL, 'pg', oracle, {fn QUALQUER(1)})}", PG, "'pg'"},
        {"{iif(FIREBIRD, {UCASE(x)}, POSTGRES, {LCASE(x)})}", FB, "UPPER(x)"},
        {"{iif(FIREBIRD, {UCASE(x)}, POSTGRES, {LCASE(x)})}", PG, "LOWER(x)"},
        {"{IIF(SQLSERVER, x)}", PG, ""},
    });
}

TEST(SqlExpanderEscapes, LiteralsCommentsAndQuotedNamesLeftAlone) {
    conferir({
        {"select '{LIMIT(1)}', 'it''s {UCASE(x)}' from t", FB,
         "select '{LIMIT(1)}', 'it''s {UCASE(x)}' from t"},
        {"select \"A{B\", x -- {UCASE(x)} STRLEN(x)\n, /* {LIMIT(1)} } */ y from t", PG,
         "select \"A{B\", x -- {UCASE(x)} STRLEN(x)\n, /* {LIMIT(1)} } */ y from t"},
        {"{CONCAT('}', '{''')}", FB, "('}' || '{''')"},
        {"{UCASE(x /* ) , */)}", FB, "UPPER(x /* ) , */)"},
        {"select 'STRLEN(x)', T.STRLEN(x), STRLEN_X(y), STRLEN from t", PG,
         "select 'STRLEN(x)', T.STRLEN(x), STRLEN_X(y), STRLEN from t"},
        {"select strlen (x) from t", FB, "select CHAR_LENGTH (x) from t"},
        {"{UCASE('ação {')}", PG, "UPPER('ação {')"},
        {"select '\xEE\x80\x80', {UCASE(x)} from t", PG, "select '\xEE\x80\x80', UPPER(x) from t"},
    });
}

TEST(SqlExpanderLimit, PlacesTheLimitOfItsSelect) {
    conferir({
        {"select {LIMIT(0,1)} A from T order by A desc", FB, "select FIRST 1 A from T order by A desc"},
        {"select {LIMIT(0,1)} A from T order by A desc", PG, "select A from T order by A desc LIMIT 1"},
        {"select {LIMIT(:pular, :primeiros)} A from T", FB, "select FIRST :primeiros SKIP :pular A from T"},
        {"select {LIMIT(:pular, :primeiros)} A from T", PG, "select A from T LIMIT :primeiros OFFSET :pular"},
        {"select {LIMIT(2 + 1)} A from T", FB, "select FIRST (2 + 1) A from T"},
        // The limit of a sub-select stays inside its parentheses; the outer one goes to the end.
        {"select {LIMIT(5)} x, (select {LIMIT(1)} a from u where u.k = t.k order by b desc) y from t order "
         "by x",
         FB,
         "select FIRST 5 x, (select FIRST 1 a from u where u.k = t.k order by b desc) y from t order by x"},
        {"select {LIMIT(5)} x, (select {LIMIT(1)} a from u where u.k = t.k order by b desc) y from t order "
         "by x",
         PG,
         "select x, (select a from u where u.k = t.k order by b desc LIMIT 1) y from t order by x LIMIT 5"},
        // A trailing comment or ";" stays after the limit.
        {"SELECT {LIMIT (1)} * FROM T ORDER BY A -- o primeiro\n", PG,
         "SELECT * FROM T ORDER BY A LIMIT 1 -- o primeiro\n"},
        {"SELECT {LIMIT (1)} * FROM T;", PG, "SELECT * FROM T LIMIT 1;"},
        // A compound SELECT in parentheses is one SELECT for the limit.
        {"select {LIMIT(1)} * from (select a from t union all select a from u) X order by 1", PG,
         "select * from (select a from t union all select a from u) X order by 1 LIMIT 1"},
        {"select a from t union all (select {LIMIT(1)} a from u order by a)", PG,
         "select a from t union all (select a from u order by a LIMIT 1)"},
        // An escape inside a string does not count as a second limit.
        {"select {LIMIT(1)} a from t where b = '{LIMIT(2)}'", PG,
         "select a from t where b = '{LIMIT(2)}' LIMIT 1"},
    });
}

TEST(SqlExpanderErrors, MalformedAndUnknownEscapes) {
    conferirErros({
        {"select {FOO(1)} from t", FB, "escape desconhecido FOO"},
        {"select {fn NOW()} from t", PG, "escape desconhecido NOW"},
        {"select {SUBSTRING(x)} from t", FB, "SUBSTRING espera 2 a 3 argumento(s), recebeu 1"},
        {"select {TIMESTAMPADD(DAY, 1)} from t", PG, "TIMESTAMPADD espera 3 argumento(s), recebeu 2"},
        {"select {UCASE()} from t", FB, "UCASE espera 1 argumento(s), recebeu 0"},
        {"select {UCASE(x, )} from t", FB, "argumento vazio em UCASE"},
        {"select {UCASE(x} from t", FB, "parênteses desbalanceados"},
        {"select {UCASE(x)) } from t", FB, "texto inesperado"},
        {"select {UCASE(x) from t", PG, "sem \"}\""},
        {"select UCASE(x)} from t", PG, "\"}\" sem \"{\""},
        {"select {UCASE({LCASE(x)) } from t", FB, "UCASE"},
        {"select {UCASE x} from t", FB, "falta \"(\" depois de UCASE"},
        {"select {} from t", FB, "falta o nome do escape"},
        {"select {LIMIT(1)} a from t union select b from u", PG, "SELECT composto (UNION)"},
        {"select a from t union select {LIMIT(1)} b from u", FB, "SELECT composto (UNION)"},
        {"select distinct {LIMIT(1)} a from t", FB, "LIMIT deve vir logo depois de SELECT"},
        {"select {LIMIT(1)} {LIMIT(2)} a from t", PG, "LIMIT deve vir logo depois de SELECT"},
        {"select {LIMIT(1)} a from t limit 3", PG, "o SELECT já tem LIMIT"},
        {"select {EXTRACT(WEEKDAY, x)} from t", FB, "EXTRACT não aceita a parte \"WEEKDAY\""},
        {"select {TIMESTAMPADD(HOUR, 1, x)} from t", FB, "TIMESTAMPADD não aceita a unidade \"HOUR\""},
        {"select {iif(FIREBIRD)} from t", FB, "pares servidor, texto"},
        {"select {iif(SYBASE, x)} from t", FB, "servidor desconhecido \"SYBASE\""},
        {"select {UCASE('x)} from t", FB, "Literal sem fim"},
        {"select {UCASE(x)} /* from t", PG, "Comentário sem fim"},
        {"select \xEE\x80\x80{UCASE(x)} from t", PG, "U+E000"},
    });
}

TEST(SqlExpanderErrors, OtherServersRefused) {
    for (TipoCon tipo : {TipoCon::Oracle, TipoCon::SqlServer}) {
        try {
            expandirEscapes(u"select 1 from t"_s, tipo);
            ADD_FAILURE() << "esperava erro";
        } catch (const SqlTextError& e) {
            EXPECT_TRUE(e.message().contains(u"Servidor não suportado"_s)) << e.what();
        }
    }
}

TEST(SqlExpanderLexer, TokensAndTopLevelSplit) {
    const QString sql = u"a.b 'x''y' \"Q\"\"q\" -- c\n/* d */ 12.5 :p"_s;
    const QVector<SqlToken> tokens = tokenizarSql(sql);
    QStringList textos;
    for (const SqlToken& t : tokens)
        if (t.tipo != SqlToken::Tipo::Espaco) textos << sql.mid(t.inicio, t.tamanho);
    EXPECT_EQ(textos,
              (QStringList{"a", ".", "b", "'x''y'", "\"Q\"\"q\"", "-- c", "/* d */", "12.5", ":", "p"}));
    EXPECT_EQ(dividirNoNivelSuperior(u" a , f(b, c), '1,2' , {X(d, e)} "_s),
              (QStringList{"a", "f(b, c)", "'1,2'", "{X(d, e)}"}));
    EXPECT_TRUE(dividirNoNivelSuperior(u"  "_s).isEmpty());
}

TEST(SqlExpanderSwitch, GuardRestoresTheSwitch) {
    ASSERT_TRUE(Nutil::PodeOnSQLConverte());
    {
        Nutil::PodeOnSQLConverteGuard desligado(false);
        EXPECT_FALSE(Nutil::PodeOnSQLConverte());
        {
            Nutil::PodeOnSQLConverteGuard ligado(true);
            EXPECT_TRUE(Nutil::PodeOnSQLConverte());
        }
        EXPECT_FALSE(Nutil::PodeOnSQLConverte());
    }
    EXPECT_TRUE(Nutil::PodeOnSQLConverte());
    try {
        Nutil::PodeOnSQLConverteGuard desligado(false);
        throw SqlTextError(u"falha"_s);
    } catch (const SqlTextError&) {
    }
    EXPECT_TRUE(Nutil::PodeOnSQLConverte());
    Nutil::SetPodeOnSQLConverte(false);
    EXPECT_FALSE(Nutil::PodeOnSQLConverte());
    Nutil::SetPodeOnSQLConverte(true);
}
