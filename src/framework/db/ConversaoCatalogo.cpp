#include "framework/db/ConversaoCatalogo.h"

#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

QString upperTrimmed(const QVariant& value) {
    return value.toString().trimmed().toUpper();
}

// Rows of (table, constraint, kind): every constraint, and the primary key of each table.
void lerRestricoes(SqlCursor& cursor, CatalogoBanco& catalogo) {
    while (cursor.next()) {
        const QString name = upperTrimmed(cursor.value(1));
        catalogo.restricoes.insert(name);
        if (upperTrimmed(cursor.value(2)) == u"PRIMARY KEY"_s)
            catalogo.chavesPrimarias.insert(upperTrimmed(cursor.value(0)), name);
    }
}

// Firebird keeps NUMERIC(p,s) in an integer of the size p needs, with a negative scale and
// sub-type 1 (NUMERIC) or 2 (DECIMAL).
QString firebirdType(int type, int subType, int precision, int scale, int length) {
    const bool exact = subType == 1 || subType == 2 || scale < 0;
    switch (type) {
        case 7:
            return exact ? u"NUMERIC(%1,%2)"_s.arg(precision).arg(-scale) : u"SMALLINT"_s;
        case 8:
            return exact ? u"NUMERIC(%1,%2)"_s.arg(precision).arg(-scale) : u"INTEGER"_s;
        case 16:
            return exact ? u"NUMERIC(%1,%2)"_s.arg(precision).arg(-scale) : u"BIGINT"_s;
        case 10:
            return u"FLOAT"_s;
        case 27:
            return u"DOUBLE PRECISION"_s;
        case 12:
            return u"DATE"_s;
        case 13:
            return u"TIME"_s;
        case 35:
            return u"TIMESTAMP"_s;
        case 14:
            return u"CHAR(%1)"_s.arg(length);
        case 37:
            return u"VARCHAR(%1)"_s.arg(length);
        case 261:
            return subType == 1 ? u"MEMO"_s : u"BLOB"_s;
        default:
            return u"TIPO %1"_s.arg(type);
    }
}

QString postgresType(const QString& dataType, int length, int precision, int scale) {
    if (dataType == u"character varying"_s) return u"VARCHAR(%1)"_s.arg(length);
    if (dataType == u"character"_s) return u"CHAR(%1)"_s.arg(length);
    if (dataType == u"numeric"_s) return u"NUMERIC(%1,%2)"_s.arg(precision).arg(scale);
    if (dataType == u"text"_s) return u"MEMO"_s;
    if (dataType == u"timestamp without time zone"_s) return u"TIMESTAMP"_s;
    if (dataType == u"real"_s) return u"FLOAT"_s;
    return dataType.toUpper();
}

// Names come through trim(): system CHAR columns are not in the connection's character set, and
// their fixed length would be cut as if it counted UTF8 bytes.
void readFirebird(TnDMConexao& conexao, CatalogoBanco& catalogo) {
    {
        auto cursor = conexao.ExecuteQuery(
            u"select trim(r.RDB$RELATION_NAME) from RDB$RELATIONS r "
            "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null"_s);
        while (cursor->next()) catalogo.colunas[upperTrimmed(cursor->value(0))];
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
            "f.RDB$FIELD_SUB_TYPE, "
            "f.RDB$FIELD_PRECISION, f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH "
            "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
            "join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
            "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null"_s);
        while (cursor->next()) {
            catalogo.colunas[upperTrimmed(cursor->value(0))].insert(
                upperTrimmed(cursor->value(1)),
                firebirdType(cursor->value(2).toInt(), cursor->value(3).toInt(), cursor->value(4).toInt(),
                             cursor->value(5).toInt(), cursor->value(6).toInt()));
        }
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select trim(RDB$RELATION_NAME), trim(RDB$CONSTRAINT_NAME), trim(RDB$CONSTRAINT_TYPE) "
            "from RDB$RELATION_CONSTRAINTS "
            "where RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'FOREIGN KEY', 'UNIQUE')"_s);
        lerRestricoes(*cursor, catalogo);
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"_s);
        while (cursor->next()) catalogo.indices.insert(upperTrimmed(cursor->value(0)));
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0"_s);
        while (cursor->next()) catalogo.geradores.insert(upperTrimmed(cursor->value(0)));
    }
}

void readPostgres(TnDMConexao& conexao, CatalogoBanco& catalogo) {
    {
        auto cursor = conexao.ExecuteQuery(
            u"select cast(table_name as varchar(128)) from information_schema.tables "
            "where table_schema = current_schema() and table_type = 'BASE TABLE'"_s);
        while (cursor->next()) catalogo.colunas[upperTrimmed(cursor->value(0))];
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select cast(c.table_name as varchar(128)), cast(c.column_name as varchar(128)), "
            "cast(c.data_type as varchar(128)), cast(c.character_maximum_length as integer), "
            "cast(c.numeric_precision as integer), cast(c.numeric_scale as integer) "
            "from information_schema.columns c join information_schema.tables t "
            "on t.table_schema = c.table_schema and t.table_name = c.table_name "
            "where c.table_schema = current_schema() and t.table_type = 'BASE TABLE'"_s);
        while (cursor->next()) {
            catalogo.colunas[upperTrimmed(cursor->value(0))].insert(
                upperTrimmed(cursor->value(1)),
                postgresType(cursor->value(2).toString(), cursor->value(3).toInt(), cursor->value(4).toInt(),
                             cursor->value(5).toInt()));
        }
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select cast(table_name as varchar(128)), cast(constraint_name as varchar(128)), "
            "cast(constraint_type as varchar(20)) from information_schema.table_constraints "
            "where table_schema = current_schema() and constraint_type in ('PRIMARY KEY', "
            "'FOREIGN KEY', 'UNIQUE')"_s);
        lerRestricoes(*cursor, catalogo);
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select cast(indexname as varchar(128)) from pg_indexes where schemaname = current_schema()"_s);
        while (cursor->next()) catalogo.indices.insert(upperTrimmed(cursor->value(0)));
    }
    {
        auto cursor = conexao.ExecuteQuery(
            u"select cast(c.relname as varchar(128)) from pg_class c join "
            "pg_namespace n on n.oid = c.relnamespace "
            "where c.relkind = 'S' and n.nspname = current_schema()"_s);
        while (cursor->next()) catalogo.geradores.insert(upperTrimmed(cursor->value(0)));
    }
}

}  // namespace

CatalogoBanco LerCatalogo(TnDMConexao& conexao) {
    CatalogoBanco catalogo;
    if (conexao.PegarTipoCon() == TipoCon::PostgreSql)
        readPostgres(conexao, catalogo);
    else
        readFirebird(conexao, catalogo);
    return catalogo;
}
