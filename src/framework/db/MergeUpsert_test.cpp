#include "framework/db/MergeUpsert.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/db/SqlExpander.h"

using namespace Qt::StringLiterals;

namespace {

struct Partes {
    const char* tabela;
    const char* aliasDestino;
    const char* colunas;
    const char* select;
    const char* aliasOrigem;
    const char* condicao;
    const char* valores;
    const char* atualizacaoMerge;
    const char* atualizacaoExcluded;
    const char* constraint;
};

struct Caso {
    const char* titulo;
    Partes partes;
    const char* firebird;
    const char* postgresql;
};

TMergeUpsert montar(const Partes& p) {
    TMergeUpsert m;
    m.getComum(QString::fromUtf8(p.tabela), QString::fromUtf8(p.aliasDestino), QString::fromUtf8(p.colunas),
               QString::fromUtf8(p.select));
    m.getMerge(QString::fromUtf8(p.aliasOrigem), QString::fromUtf8(p.condicao), QString::fromUtf8(p.valores),
               QString::fromUtf8(p.atualizacaoMerge));
    m.getUpsert(QString::fromUtf8(p.atualizacaoExcluded), QString::fromUtf8(p.constraint));
    return m;
}

void conferir(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        try {
            const TMergeUpsert m = montar(c.partes);
            EXPECT_EQ(m.toSQL(TipoCon::Firebird).toStdString(), std::string(c.firebird));
            EXPECT_EQ(m.toSQL(TipoCon::PostgreSql).toStdString(), std::string(c.postgresql));
        } catch (const SqlTextError& e) {
            ADD_FAILURE() << "erro inesperado: " << e.what();
        }
    }
}

QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const SqlTextError& e) {
        return e.message();
    }
    return QString();
}

const char* const colunasIpi = "CODIGOEMPRESA, SEQCFGIMPNFE, CST, IPIVALORENT, IPIVALORSAI";
const char* const selectIpi =
    "select cast(5 as integer) CODIGOEMPRESA, O.SEQCFGIMPNFE, O.CST, O.IPIVALORENT, O.IPIVALORSAI from "
    "CFGIMPNFEIPI O "
    "where O.CODIGOEMPRESA = 1 ";
const char* const condicaoIpi =
    "DEST.CODIGOEMPRESA = ORI.CODIGOEMPRESA and DEST.SEQCFGIMPNFE = ORI.SEQCFGIMPNFE and DEST.CST = ORI.CST";
const char* const valoresIpi =
    "ORI.CODIGOEMPRESA, ORI.SEQCFGIMPNFE, ORI.CST, ORI.IPIVALORENT, ORI.IPIVALORSAI";

const char* const colunasBares =
    "CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CODIGOCFOPENT, CODIGOCFOPSAI, ALIQICMSENT, ALIQICMSSAI, "
    "CSTICMSENT, CSTICMSSAI";
const char* const selectBares =
    "select C.CODIGOEMPRESA, cast(2 as integer) CODIGOESTAB, C.CODIGOPRODUTO, C.CODIGOCFOPENT, "
    "C.CODIGOCFOPSAI, "
    "C.ALIQICMSENT, C.ALIQICMSSAI, C.CSTICMSENT, C.CSTICMSSAI from CFGRELACBARESREST C where C.CODIGOEMPRESA "
    "= 1 "
    "and C.CODIGOESTAB = 1";
const char* const condicaoBares =
    "DEST.CODIGOEMPRESA = ORI.CODIGOEMPRESA and DEST.CODIGOESTAB   = ORI.CODIGOESTAB and DEST.CODIGOPRODUTO "
    "= "
    "ORI.CODIGOPRODUTO ";
const char* const valoresBares =
    "ORI.CODIGOEMPRESA, ORI.CODIGOESTAB, ORI.CODIGOPRODUTO, ORI.CODIGOCFOPENT, ORI.CODIGOCFOPSAI, "
    "ORI.ALIQICMSENT, "
    "ORI.ALIQICMSSAI, ORI.CSTICMSENT, ORI.CSTICMSSAI";

}  // namespace

// The shapes that the configuration copiers and the family copy pass.
TEST(MergeUpsertShapes, ConfigurationCopiersAndFamilyCopy) {
    conferir({
        {"importação NF-e, IPI, sem atualizar",
         {"CFGIMPNFEIPI", "DEST", colunasIpi, selectIpi, "ORI", condicaoIpi, valoresIpi, "", "",
          "PKCFGIMPNFEIPI"},
         "MERGE INTO CFGIMPNFEIPI DEST USING (select cast(5 as integer) CODIGOEMPRESA, O.SEQCFGIMPNFE, "
         "O.CST, "
         "O.IPIVALORENT, O.IPIVALORSAI from CFGIMPNFEIPI O where O.CODIGOEMPRESA = 1) ORI ON "
         "(DEST.CODIGOEMPRESA = "
         "ORI.CODIGOEMPRESA and DEST.SEQCFGIMPNFE = ORI.SEQCFGIMPNFE and DEST.CST = ORI.CST) WHEN NOT "
         "MATCHED THEN "
         "INSERT (CODIGOEMPRESA, SEQCFGIMPNFE, CST, IPIVALORENT, IPIVALORSAI) VALUES (ORI.CODIGOEMPRESA, "
         "ORI.SEQCFGIMPNFE, ORI.CST, ORI.IPIVALORENT, ORI.IPIVALORSAI)",
         "INSERT INTO CFGIMPNFEIPI AS DEST (CODIGOEMPRESA, SEQCFGIMPNFE, CST, IPIVALORENT, IPIVALORSAI) "
         "SELECT "
         "ORI.CODIGOEMPRESA, ORI.SEQCFGIMPNFE, ORI.CST, ORI.IPIVALORENT, ORI.IPIVALORSAI FROM (select cast(5 "
         "as "
         "integer) CODIGOEMPRESA, O.SEQCFGIMPNFE, O.CST, O.IPIVALORENT, O.IPIVALORSAI from CFGIMPNFEIPI O "
         "where "
         "O.CODIGOEMPRESA = 1) ORI ON CONFLICT ON CONSTRAINT PKCFGIMPNFEIPI DO NOTHING"},
        {"importação NF-e, IPI, atualizando",
         {"CFGIMPNFEIPI", "DEST", colunasIpi, selectIpi, "ORI", condicaoIpi, valoresIpi,
          "DEST.IPIVALORENT = ORI.IPIVALORENT, DEST.IPIVALORSAI = ORI.IPIVALORSAI",
          "IPIVALORENT = EXCLUDED.IPIVALORENT, IPIVALORSAI = EXCLUDED.IPIVALORSAI", "PKCFGIMPNFEIPI"},
         "MERGE INTO CFGIMPNFEIPI DEST USING (select cast(5 as integer) CODIGOEMPRESA, O.SEQCFGIMPNFE, "
         "O.CST, "
         "O.IPIVALORENT, O.IPIVALORSAI from CFGIMPNFEIPI O where O.CODIGOEMPRESA = 1) ORI ON "
         "(DEST.CODIGOEMPRESA = "
         "ORI.CODIGOEMPRESA and DEST.SEQCFGIMPNFE = ORI.SEQCFGIMPNFE and DEST.CST = ORI.CST) WHEN MATCHED "
         "THEN "
         "UPDATE SET IPIVALORENT = ORI.IPIVALORENT, IPIVALORSAI = ORI.IPIVALORSAI WHEN NOT MATCHED THEN "
         "INSERT "
         "(CODIGOEMPRESA, SEQCFGIMPNFE, CST, IPIVALORENT, IPIVALORSAI) VALUES (ORI.CODIGOEMPRESA, "
         "ORI.SEQCFGIMPNFE, "
         "ORI.CST, ORI.IPIVALORENT, ORI.IPIVALORSAI)",
         "INSERT INTO CFGIMPNFEIPI AS DEST (CODIGOEMPRESA, SEQCFGIMPNFE, CST, IPIVALORENT, IPIVALORSAI) "
         "SELECT "
         "ORI.CODIGOEMPRESA, ORI.SEQCFGIMPNFE, ORI.CST, ORI.IPIVALORENT, ORI.IPIVALORSAI FROM (select cast(5 "
         "as "
         "integer) CODIGOEMPRESA, O.SEQCFGIMPNFE, O.CST, O.IPIVALORENT, O.IPIVALORSAI from CFGIMPNFEIPI O "
         "where "
         "O.CODIGOEMPRESA = 1) ORI ON CONFLICT ON CONSTRAINT PKCFGIMPNFEIPI DO UPDATE SET IPIVALORENT = "
         "EXCLUDED.IPIVALORENT, IPIVALORSAI = EXCLUDED.IPIVALORSAI"},
        {"duplicação de relacionamentos de bares, sobrepondo",
         {"CFGRELACBARESREST", "DEST", colunasBares, selectBares, "ORI", condicaoBares, valoresBares,
          "DEST.CODIGOCFOPENT = ORI.CODIGOCFOPENT, DEST.CSTICMSSAI = ORI.CSTICMSSAI",
          "CODIGOCFOPENT = EXCLUDED.CODIGOCFOPENT, CSTICMSSAI = EXCLUDED.CSTICMSSAI", "PKCFGRELACBARESREST"},
         "MERGE INTO CFGRELACBARESREST DEST USING (select C.CODIGOEMPRESA, cast(2 as integer) CODIGOESTAB, "
         "C.CODIGOPRODUTO, C.CODIGOCFOPENT, C.CODIGOCFOPSAI, C.ALIQICMSENT, C.ALIQICMSSAI, C.CSTICMSENT, "
         "C.CSTICMSSAI from CFGRELACBARESREST C where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = 1) ORI ON "
         "(DEST.CODIGOEMPRESA = ORI.CODIGOEMPRESA and DEST.CODIGOESTAB   = ORI.CODIGOESTAB and "
         "DEST.CODIGOPRODUTO "
         "= ORI.CODIGOPRODUTO) WHEN MATCHED THEN UPDATE SET CODIGOCFOPENT = ORI.CODIGOCFOPENT, CSTICMSSAI = "
         "ORI.CSTICMSSAI WHEN NOT MATCHED THEN INSERT (CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, "
         "CODIGOCFOPENT, "
         "CODIGOCFOPSAI, ALIQICMSENT, ALIQICMSSAI, CSTICMSENT, CSTICMSSAI) VALUES (ORI.CODIGOEMPRESA, "
         "ORI.CODIGOESTAB, ORI.CODIGOPRODUTO, ORI.CODIGOCFOPENT, ORI.CODIGOCFOPSAI, ORI.ALIQICMSENT, "
         "ORI.ALIQICMSSAI, ORI.CSTICMSENT, ORI.CSTICMSSAI)",
         "INSERT INTO CFGRELACBARESREST AS DEST (CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CODIGOCFOPENT, "
         "CODIGOCFOPSAI, ALIQICMSENT, ALIQICMSSAI, CSTICMSENT, CSTICMSSAI) SELECT ORI.CODIGOEMPRESA, "
         "ORI.CODIGOESTAB, ORI.CODIGOPRODUTO, ORI.CODIGOCFOPENT, ORI.CODIGOCFOPSAI, ORI.ALIQICMSENT, "
         "ORI.ALIQICMSSAI, ORI.CSTICMSENT, ORI.CSTICMSSAI FROM (select C.CODIGOEMPRESA, cast(2 as integer) "
         "CODIGOESTAB, C.CODIGOPRODUTO, C.CODIGOCFOPENT, C.CODIGOCFOPSAI, C.ALIQICMSENT, C.ALIQICMSSAI, "
         "C.CSTICMSENT, C.CSTICMSSAI from CFGRELACBARESREST C where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = "
         "1) ORI "
         "ON CONFLICT ON CONSTRAINT PKCFGRELACBARESREST DO UPDATE SET CODIGOCFOPENT = "
         "EXCLUDED.CODIGOCFOPENT, "
         "CSTICMSSAI = EXCLUDED.CSTICMSSAI"},
        // fixed destination keys among the insert values, no EXCLUDED list: PostgreSQL
        // takes its update from the merge assignments.
        {"configuração copiada entre empresas, sobrepondo",
         {"UNIDMEDIDANOME", "D", "CODIGOEMPRESA, CODIGOUN, NOMEUN",
          "select 5, O.CODIGOUN, O.NOMEUN from UNIDMEDIDANOME O where O.CODIGOEMPRESA = 1", "O",
          "D.CODIGOEMPRESA=5 and D.CODIGOUN=O.CODIGOUN", "5, O.CODIGOUN, O.NOMEUN", "D.NOMEUN=O.NOMEUN", "",
          "PKUNIDMEDIDANOME"},
         "MERGE INTO UNIDMEDIDANOME D USING (select 5, O.CODIGOUN, O.NOMEUN from UNIDMEDIDANOME O where "
         "O.CODIGOEMPRESA = 1) O ON (D.CODIGOEMPRESA=5 and D.CODIGOUN=O.CODIGOUN) WHEN MATCHED THEN UPDATE "
         "SET "
         "NOMEUN = O.NOMEUN WHEN NOT MATCHED THEN INSERT (CODIGOEMPRESA, CODIGOUN, NOMEUN) VALUES (5, "
         "O.CODIGOUN, "
         "O.NOMEUN)",
         "INSERT INTO UNIDMEDIDANOME AS D (CODIGOEMPRESA, CODIGOUN, NOMEUN) SELECT 5, O.CODIGOUN, O.NOMEUN "
         "FROM "
         "(select 5, O.CODIGOUN, O.NOMEUN from UNIDMEDIDANOME O where O.CODIGOEMPRESA = 1) O ON CONFLICT ON "
         "CONSTRAINT PKUNIDMEDIDANOME DO UPDATE SET NOMEUN = EXCLUDED.NOMEUN"},
        {"configuração copiada entre empresas, sem sobrepor",
         {"CfgEstabFis", "D", "CODIGOEMPRESA, CODIGOESTAB, USASINTEGRA",
          "select CODIGOEMPRESA, CODIGOESTAB, USASINTEGRA from CfgEstabFis O where O.CODIGOEMPRESA = 1", "O",
          "D.CODIGOEMPRESA=5 and D.CODIGOESTAB=O.CODIGOESTAB", "5, O.CODIGOESTAB, O.USASINTEGRA", "", "",
          "PKCfgEstabFis"},
         "MERGE INTO CfgEstabFis D USING (select CODIGOEMPRESA, CODIGOESTAB, USASINTEGRA from CfgEstabFis O "
         "where "
         "O.CODIGOEMPRESA = 1) O ON (D.CODIGOEMPRESA=5 and D.CODIGOESTAB=O.CODIGOESTAB) WHEN NOT MATCHED "
         "THEN "
         "INSERT (CODIGOEMPRESA, CODIGOESTAB, USASINTEGRA) VALUES (5, O.CODIGOESTAB, O.USASINTEGRA)",
         "INSERT INTO CfgEstabFis AS D (CODIGOEMPRESA, CODIGOESTAB, USASINTEGRA) SELECT 5, O.CODIGOESTAB, "
         "O.USASINTEGRA FROM (select CODIGOEMPRESA, CODIGOESTAB, USASINTEGRA from CfgEstabFis O where "
         "O.CODIGOEMPRESA = 1) O ON CONFLICT ON CONSTRAINT PKCfgEstabFis DO NOTHING"},
        // the update assigns the key columns only.
        {"regras de CFOP copiadas",
         {"CFOPREGRA", "DESTINO",
          "CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, REGRAOPERACAOFIS",
          "select 5 CODIGOEMPRESA, 2 CODIGOESTAB, O.CODIGOCFOP, O.CODIGOOPERACAOFIS, O.REGRAOPERACAOFIS from "
          "CFOPREGRA O where O.CODIGOEMPRESA = 1 and O.CODIGOESTAB = 1",
          "ORIGEM",
          "DESTINO.CODIGOEMPRESA = ORIGEM.CODIGOEMPRESA and DESTINO.CODIGOESTAB = ORIGEM.CODIGOESTAB and "
          "DESTINO.CODIGOCFOP = ORIGEM.CODIGOCFOP and DESTINO.CODIGOOPERACAOFIS = ORIGEM.CODIGOOPERACAOFIS",
          "ORIGEM.CODIGOEMPRESA, ORIGEM.CODIGOESTAB, ORIGEM.CODIGOCFOP, ORIGEM.CODIGOOPERACAOFIS, "
          "ORIGEM.REGRAOPERACAOFIS",
          "DESTINO.CODIGOEMPRESA = ORIGEM.CODIGOEMPRESA, DESTINO.CODIGOESTAB = ORIGEM.CODIGOESTAB, "
          "DESTINO.CODIGOCFOP = ORIGEM.CODIGOCFOP, DESTINO.CODIGOOPERACAOFIS = ORIGEM.CODIGOOPERACAOFIS",
          "CODIGOEMPRESA = EXCLUDED.CODIGOEMPRESA, CODIGOESTAB = EXCLUDED.CODIGOESTAB, CODIGOCFOP = "
          "EXCLUDED.CODIGOCFOP, CODIGOOPERACAOFIS = EXCLUDED.CODIGOOPERACAOFIS",
          "PKCFOPREGRA"},
         "MERGE INTO CFOPREGRA DESTINO USING (select 5 CODIGOEMPRESA, 2 CODIGOESTAB, O.CODIGOCFOP, "
         "O.CODIGOOPERACAOFIS, O.REGRAOPERACAOFIS from CFOPREGRA O where O.CODIGOEMPRESA = 1 and "
         "O.CODIGOESTAB = 1) "
         "ORIGEM ON (DESTINO.CODIGOEMPRESA = ORIGEM.CODIGOEMPRESA and DESTINO.CODIGOESTAB = "
         "ORIGEM.CODIGOESTAB and "
         "DESTINO.CODIGOCFOP = ORIGEM.CODIGOCFOP and DESTINO.CODIGOOPERACAOFIS = ORIGEM.CODIGOOPERACAOFIS) "
         "WHEN "
         "MATCHED THEN UPDATE SET CODIGOEMPRESA = ORIGEM.CODIGOEMPRESA, CODIGOESTAB = ORIGEM.CODIGOESTAB, "
         "CODIGOCFOP = ORIGEM.CODIGOCFOP, CODIGOOPERACAOFIS = ORIGEM.CODIGOOPERACAOFIS WHEN NOT MATCHED THEN "
         "INSERT (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, REGRAOPERACAOFIS) VALUES "
         "(ORIGEM.CODIGOEMPRESA, ORIGEM.CODIGOESTAB, ORIGEM.CODIGOCFOP, ORIGEM.CODIGOOPERACAOFIS, "
         "ORIGEM.REGRAOPERACAOFIS)",
         "INSERT INTO CFOPREGRA AS DESTINO (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, "
         "REGRAOPERACAOFIS) SELECT ORIGEM.CODIGOEMPRESA, ORIGEM.CODIGOESTAB, ORIGEM.CODIGOCFOP, "
         "ORIGEM.CODIGOOPERACAOFIS, ORIGEM.REGRAOPERACAOFIS FROM (select 5 CODIGOEMPRESA, 2 CODIGOESTAB, "
         "O.CODIGOCFOP, O.CODIGOOPERACAOFIS, O.REGRAOPERACAOFIS from CFOPREGRA O where O.CODIGOEMPRESA = 1 "
         "and "
         "O.CODIGOESTAB = 1) ORIGEM ON CONFLICT ON CONSTRAINT PKCFOPREGRA DO UPDATE SET CODIGOEMPRESA = "
         "EXCLUDED.CODIGOEMPRESA, CODIGOESTAB = EXCLUDED.CODIGOESTAB, CODIGOCFOP = EXCLUDED.CODIGOCFOP, "
         "CODIGOOPERACAOFIS = EXCLUDED.CODIGOOPERACAOFIS"},
    });
}

TEST(MergeUpsertShapes, DerivedPartsAndOnlyUpdate) {
    conferir({
        // Only EXCLUDED given: Firebird puts each column's insert value in its place.
        {"só EXCLUDED",
         {"T", "DEST", "K, V1, V2", "select K, V1, V2 from S", "ORI", "DEST.K = ORI.K",
          "ORI.K, '0', ORI.V2 * 2", "", "V1 = EXCLUDED.V1, V2 = DEST.V2 + EXCLUDED.V2", "PKT"},
         "MERGE INTO T DEST USING (select K, V1, V2 from S) ORI ON (DEST.K = ORI.K) WHEN MATCHED THEN UPDATE "
         "SET "
         "V1 = '0', V2 = DEST.V2 + (ORI.V2 * 2) WHEN NOT MATCHED THEN INSERT (K, V1, V2) VALUES (ORI.K, '0', "
         "ORI.V2 "
         "* 2)",
         "INSERT INTO T AS DEST (K, V1, V2) SELECT ORI.K, '0', ORI.V2 * 2 FROM (select K, V1, V2 from S) ORI "
         "ON "
         "CONFLICT ON CONSTRAINT PKT DO UPDATE SET V1 = EXCLUDED.V1, V2 = DEST.V2 + EXCLUDED.V2"},
        // Nothing to insert: an update from the source, with a leading "on" in the condition.
        {"só atualiza",
         {"T", "DEST", "K, V", "select K, V from S", "ORI", "on DEST.K = ORI.K", "",
          "DEST.V = DEST.V + ORI.V", "", "PKT"},
         "MERGE INTO T DEST USING (select K, V from S) ORI ON (DEST.K = ORI.K) WHEN MATCHED THEN UPDATE SET "
         "V = "
         "DEST.V + ORI.V",
         "UPDATE T AS DEST SET V = DEST.V + ORI.V FROM (select K, V from S) ORI WHERE DEST.K = ORI.K"},
        {"só atualiza, pelo EXCLUDED",
         {"T", "", "K, V", "select K, V from S", "ORI", "T.K = ORI.K", "", "", "V = EXCLUDED.V", "PKT"},
         "MERGE INTO T USING (select K, V from S) ORI ON (T.K = ORI.K) WHEN MATCHED THEN UPDATE SET V = "
         "ORI.V",
         "UPDATE T SET V = ORI.V FROM (select K, V from S) ORI WHERE T.K = ORI.K"},
        // No constraint and nothing to update: any conflict is skipped.
        {"sem chave",
         {"T", "D", "K", "select K from S", "O", "D.K = O.K", "O.K", "", "", ""},
         "MERGE INTO T D USING (select K from S) O ON (D.K = O.K) WHEN NOT MATCHED THEN INSERT (K) VALUES "
         "(O.K)",
         "INSERT INTO T AS D (K) SELECT O.K FROM (select K from S) O ON CONFLICT DO NOTHING"},
        // Values with commas inside calls and literals count as one value each.
        {"valores com vírgulas",
         {"T", "D", "K, V, W", "select K, V, W from S", "O", "D.K = O.K", "O.K, O.V, COALESCE(O.W, 'a,b')",
          "D.V = COALESCE(O.V, 'a,b')", "", "PKT"},
         "MERGE INTO T D USING (select K, V, W from S) O ON (D.K = O.K) WHEN MATCHED THEN UPDATE SET V = "
         "COALESCE(O.V, 'a,b') WHEN NOT MATCHED THEN INSERT (K, V, W) VALUES (O.K, O.V, COALESCE(O.W, "
         "'a,b'))",
         "INSERT INTO T AS D (K, V, W) SELECT O.K, O.V, COALESCE(O.W, 'a,b') FROM (select K, V, W from S) O "
         "ON "
         "CONFLICT ON CONSTRAINT PKT DO UPDATE SET V = COALESCE(EXCLUDED.V, 'a,b')"},
    });
}

TEST(MergeUpsertShapes, ConflictColumnsInPlaceOfTheConstraint) {
    TMergeUpsert m;
    m.getComum(u"T"_s, u"D"_s, u"K, V"_s, u"select K, V from S"_s);
    m.getMerge(u"O"_s, u"D.K = O.K"_s, u"O.K, O.V"_s, u"D.V = O.V"_s);
    m.getUpsert(QString(), QString(), u"K"_s);
    EXPECT_EQ(m.toSQL(TipoCon::PostgreSql),
              u"INSERT INTO T AS D (K, V) SELECT O.K, O.V FROM (select K, V from S) O ON CONFLICT (K) "
              "DO UPDATE SET V = EXCLUDED.V"_s);
}

TEST(MergeUpsertErrors, PartsThatMakeNoStatement) {
    auto erro = [](const Partes& p, TipoCon tipo) { return erroDe([&] { montar(p).toSQL(tipo); }); };
    QString m =
        erro({"T", "D", "A, B", "select 1", "O", "D.A = O.A", "O.A", "", "", "PKT"}, TipoCon::Firebird);
    EXPECT_TRUE(m.contains(u"2 colunas e 1 valores"_s)) << m.toStdString();
    m = erro({"T", "D", "A", "select 1", "O", "D.A = O.A", "", "", "", "PKT"}, TipoCon::PostgreSql);
    EXPECT_TRUE(m.contains(u"nada a inserir nem a atualizar"_s)) << m.toStdString();
    m = erro({"T", "D", "A, B", "select 1", "O", "D.A = O.A", "O.A, O.B", "D.B = O.B", "", ""},
             TipoCon::PostgreSql);
    EXPECT_TRUE(m.contains(u"precisa do nome da chave"_s)) << m.toStdString();
    m = erro({"T", "D", "A, B", "select 1", "O", "D.A = O.A", "O.A, 1", "D.B = O.B", "", "PKT"},
             TipoCon::PostgreSql);
    EXPECT_TRUE(m.contains(u"O.B da atribuição"_s)) << m.toStdString();
    m = erro({"T", "D", "A, B", "select 1", "O", "D.A = O.A", "O.A, O.B", "D.B", "", "PKT"},
             TipoCon::Firebird);
    EXPECT_TRUE(m.contains(u"atribuição sem"_s)) << m.toStdString();
    m = erro({"T", "D", "A", "select 1", "", "D.A = O.A", "O.A", "", "", "PKT"}, TipoCon::Firebird);
    EXPECT_TRUE(m.contains(u"alias da origem"_s)) << m.toStdString();
    m = erro({"T", "D", "A", "select 1", "O", "", "O.A", "", "", "PKT"}, TipoCon::Firebird);
    EXPECT_TRUE(m.contains(u"condição"_s)) << m.toStdString();
    m = erro({"", "D", "A", "select 1", "O", "D.A = O.A", "O.A", "", "", "PKT"}, TipoCon::Firebird);
    EXPECT_TRUE(m.contains(u"falta a tabela"_s)) << m.toStdString();
    m = erro({"T", "D", "A", "select 1", "O", "D.A = O.A", "O.A", "", "", "PKT"}, TipoCon::Oracle);
    EXPECT_TRUE(m.contains(u"servidor não suportado"_s)) << m.toStdString();
}
