#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class TnDMConexao;

// What the database holds, read from the server's catalogue (Firebird RDB$ tables, PostgreSQL
// information_schema and pg_catalog). Every name is upper case, whatever case the server keeps
// it in: PostgreSQL folds our unquoted upper-case names to lower case.
struct CatalogoBanco {
    QHash<QString, QHash<QString, QString>> colunas;  // table -> column -> canonical type ("VARCHAR(40)")
    QHash<QString, QString> chavesPrimarias;          // table -> name of its primary key constraint
    QSet<QString> restricoes;                         // primary and foreign key constraint names
    QSet<QString> indices;                            // index names, those backing constraints included
    QSet<QString> geradores;                          // sequences

    bool temTabela(const QString& tabela) const { return colunas.contains(tabela); }
    bool temColuna(const QString& tabela, const QString& coluna) const {
        return colunas.value(tabela).contains(coluna);
    }
};

CatalogoBanco LerCatalogo(TnDMConexao& conexao);
