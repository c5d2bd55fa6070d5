#include "framework/db/ConversaoCatalogo.h"

#include "framework/db/TnDMConexao.h"

namespace {

QString upperTrimmed(const QVariant& value) {
    return value.toString().trimmed().toUpper();
}

// Rows of (table, constraint, kind): every constraint, and the primary key of each table.
void lerRestricoes(SqlCursor& cursor, CatalogoBanco& catalogo) {
    while (cursor.next()) {
        const QString name = upperTrimmed(cursor.value(1));
        catalogo.restricoes.insert(name);
        if (upperTrimmed(cursor.value(2)) == QLatin1String("PRIMARY KEY"))
            catalogo.chavesPrimarias.insert(upperTrimmed(cursor.value(0)), name);
    }
}

// Firebird keeps NUMERIC(p,s) in an integer of the size p needs, with a negative scale and
// sub-type 1 (NUMERIC) or 2 (DECIMAL).
QString firebirdType(int type, int subType, int precision, int scale, int length) {
    const bool exact = subType == 1 || subType == 2 || scale < 0;
    switch (type) {
        case 7:
            return exact ? QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(-scale)
                         : QStringLiteral("SMALLINT");
        case 8:
            return exact ? QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(-scale)
                         : QStringLiteral("INTEGER");
        case 16:
            return exact ? QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(-scale)
                         : QStringLiteral("BIGINT");
        case 10:
            return QStringLiteral("FLOAT");
        case 27:
            return QStringLiteral("DOUBLE PRECISION");
        case 12:
            return QStringLiteral("DATE");
        case 13:
            return QStringLiteral("TIME");
        case 35:
            return QStringLiteral("TIMESTAMP");
        case 14:
            return QStringLiteral("CHAR(%1)").arg(length);
        case 37:
            return QStringLiteral("VARCHAR(%1)").arg(length);
        case 261:
            return subType == 1 ? QStringLiteral("MEMO") : QStringLiteral("BLOB");
        default:
            return QStringLiteral("TIPO %1").arg(type);
    }
}

QString postgresType(const QString& dataType, int length, int precision, int scale) {
    if (dataType == QLatin1String("character varying")) return QStringLiteral("VARCHAR(%1)").arg(length);
    if (dataType == QLatin1String("character")) return QStringLiteral("CHAR(%1)").arg(length);
    if (dataType == QLatin1String("numeric"))
        return QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(scale);
    if (dataType == QLatin1String("text")) return QStringLiteral("MEMO");
    if (dataType == QLatin1String("timestamp without time zone")) return QStringLiteral("TIMESTAMP");
    if (dataType == QLatin1String("real")) return QStringLiteral("FLOAT");
    return dataType.toUpper();
}

// Names come through trim(): system CHAR columns are not in the connection's character set, and
// their fixed length would be cut as if it counted UTF8 bytes.
void readFirebird(TnDMConexao& conexao, CatalogoBanco& catalogo) {
    {
        auto cursor = conexao.ExecuteQuery(
            QStringLiteral("select trim(r.RDB$RELATION_NAME) from RDB$RELATIONS r "
                           "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null"));
        while (cursor->next()) catalogo.colunas[upperTrimmed(cursor->value(0))];
    }
    {
        auto cursor = conexao.ExecuteQuery(QStringLiteral(
            "select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
            "f.RDB$FIELD_SUB_TYPE, "
            "f.RDB$FIELD_PRECISION, f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH "
            "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
            "join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
            "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null"));
        while (cursor->next()) {
            catalogo.colunas[upperTrimmed(cursor->value(0))].insert(
                upperTrimmed(cursor->value(1)),
                firebirdType(cursor->value(2).toInt(), cursor->value(3).toInt(), cursor->value(4).toInt(),
                             cursor->value(5).toInt(), cursor->value(6).toInt()));
        }
    }
    {
        auto cursor = conexao.ExecuteQuery(QStringLiteral(
            "select trim(RDB$RELATION_NAME), trim(RDB$CONSTRAINT_NAME), trim(RDB$CONSTRAINT_TYPE) "
            "from RDB$RELATION_CONSTRAINTS "
            "where RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'FOREIGN KEY', 'UNIQUE')"));
        lerRestricoes(*cursor, catalogo);
    }
    {
        auto cursor = conexao.ExecuteQuery(QStringLiteral(
            "select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        while (cursor->next()) catalogo.indices.insert(upperTrimmed(cursor->value(0)));
    }
    {
        auto cursor = conexao.ExecuteQuery(QStringLiteral(
            "select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        while (cursor->next()) catalogo.geradores.insert(upperTrimmed(cursor->value(0)));
    }
}

void readPostgres(TnDMConexao& conexao, CatalogoBanco& catalogo) {
    {
        auto cursor = conexao.ExecuteQuery(
            QStringLiteral("select cast(table_name as varchar(128)) from information_schema.tables "
                           "where table_schema = current_schema() and table_type = 'BASE TABLE'"));
        while (cursor->next()) catalogo.colunas[upperTrimmed(cursor->value(0))];
    }
    {
        auto cursor = conexao.ExecuteQuery(
            QStringLiteral("select cast(c.table_name as varchar(128)), cast(c.column_name as varchar(128)), "
                           "cast(c.data_type as varchar(128)), cast(c.character_maximum_length as integer), "
                           "cast(c.numeric_precision as integer), cast(c.numeric_scale as integer) "
                           "from information_schema.columns c join information_schema.tables t "
                           "on t.table_schema = c.table_schema and t.table_name = c.table_name "
                           "where c.table_schema = current_schema() and t.table_type = 'BASE TABLE'"));
        while (cursor->next()) {
            catalogo.colunas[upperTrimmed(cursor->value(0))].insert(
                upperTrimmed(cursor->value(1)),
                postgresType(cursor->value(2).toString(), cursor->value(3).toInt(), cursor->value(4).toInt(),
                             cursor->value(5).toInt()));
        }
    }
    {
        auto cursor = conexao.ExecuteQuery(
            QStringLiteral("select cast(table_name as varchar(128)), cast(constraint_name as varchar(128)), "
                           "cast(constraint_type as varchar(20)) from information_schema.table_constraints "
                           "where table_schema = current_schema() and constraint_type in ('PRIMARY KEY', "
                           "'FOREIGN KEY', 'UNIQUE')"));
        lerRestricoes(*cursor, catalogo);
    }
    {
        auto cursor = conexao.ExecuteQuery(QStringLiteral(
            "select cast(indexname as varchar(128)) from pg_indexes where schemaname = current_schema()"));
        while (cursor->next()) catalogo.indices.insert(upperTrimmed(cursor->value(0)));
    }
    {
        auto cursor =
            conexao.ExecuteQuery(QStringLiteral("select cast(c.relname as varchar(128)) from pg_class c join "
                                                "pg_namespace n on n.oid = c.relnamespace "
                                                "where c.relkind = 'S' and n.nspname = current_schema()"));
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
