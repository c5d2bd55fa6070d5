#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "framework/db/ValoresSql.h"

// Statements over one row of a table identified by its key, shared by the dataset writer and
// the provider. Table and column names must have been checked (ConferirIdentificador); values
// travel as parameters, so a text is the same for every row with the same columns and the
// connection prepares it once per transaction.
namespace Nutildb {

using ColunasValores = std::vector<std::pair<QString, QVariant>>;

struct ComandoLinha {
    QString sql;
    ValoresSql valores;
};

// insert into T (A, B) values (:p0, :p1)
ComandoLinha MontarInsert(const QString& tabela, const ColunasValores& colunas);
// update T set A = :p0 where K = :p1 (a null key value is matched with "is null")
ComandoLinha MontarUpdate(const QString& tabela, const ColunasValores& colunas, const ColunasValores& chave);
// delete from T where K = :p0
ComandoLinha MontarDelete(const QString& tabela, const ColunasValores& chave);
// select 1 from T where K = :p0
ComandoLinha MontarExiste(const QString& tabela, const ColunasValores& chave);

}  // namespace Nutildb
