#include "framework/db/TnDMSQLDataSet.h"

#include <QRegularExpression>

#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

QString whereClause(const QString& condicao) {
    const QString condition = condicao.trimmed();
    return condition.isEmpty() ? QString() : u" where "_s + condition;
}

// Splits a column list at top-level ';' or ',' (a column may be an expression with commas).
QStringList splitColumns(const QString& campos) {
    QStringList columns;
    int depth = 0;
    QString current;
    for (const QChar c : campos) {
        if (c == u'(') ++depth;
        if (c == u')') --depth;
        if (depth == 0 && (c == u';' || c == u',')) {
            if (!current.trimmed().isEmpty()) columns.append(current.trimmed());
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty()) columns.append(current.trimmed());
    return columns;
}

}  // namespace

QVariant TnDMSQLDataSet::PegarValorCampo(const QString& tabela, const QString& campos,
                                         const QString& condicao, const ValoresSql& valores) {
    const QStringList columns = splitColumns(campos);
    auto cursor = nDMConexao().ExecuteQuery(
        u"select {LIMIT (1)} "_s + columns.join(u", "_s) + u" from "_s + tabela + whereClause(condicao),
        valores);
    if (columns.size() > 1) {
        if (!cursor->next()) return QVariant();
        return cursor->row();
    }
    return cursor->next() ? cursor->value(0) : QVariant();
}

bool TnDMSQLDataSet::PegarTemRegistro(const QString& tabela, const QString& campo, const QString& condicao,
                                      const ValoresSql& valores) {
    auto cursor =
        nDMConexao().ExecuteQuery(u"select {LIMIT (1)} "_s + (campo.trimmed().isEmpty() ? u"1"_s : campo) +
                                      u" from "_s + tabela + whereClause(condicao),
                                  valores);
    return cursor->next();
}

int TnDMSQLDataSet::PegarQtdRegistro(const QString& tabela, const QString& campo, const QString& condicao,
                                     const ValoresSql& valores) {
    const QString counted = campo.trimmed().isEmpty() ? u"*"_s : campo;
    auto cursor = nDMConexao().ExecuteQuery(
        u"select count("_s + counted + u") from "_s + tabela + whereClause(condicao), valores);
    return cursor->next() ? cursor->value(0).toInt() : 0;
}

qint64 TnDMSQLDataSet::PegarProximoCodigo(const QString& tabela, const QString& campo,
                                          const QString& condicao, qint64 inicio, qint64 passo) {
    return PegarProximoCodigo(tabela, campo, condicao, ValoresSql(), inicio, passo);
}

qint64 TnDMSQLDataSet::PegarProximoCodigo(const QString& tabela, const QString& campo,
                                          const QString& condicao, const ValoresSql& valores, qint64 inicio,
                                          qint64 passo) {
    auto cursor = nDMConexao().ExecuteQuery(
        u"select max("_s + campo + u") from "_s + tabela + whereClause(condicao), valores);
    QVariant highest;
    if (cursor->next()) highest = cursor->value(0);
    const qint64 base = highest.isNull() ? inicio : highest.toLongLong();
    return base + passo;
}

int TnDMSQLDataSet::PegarProximoCodigoInt(const QString& tabela, const QString& campo,
                                          const QString& condicao, int inicio, int passo) {
    return static_cast<int>(PegarProximoCodigo(tabela, campo, condicao, inicio, passo));
}

int TnDMSQLDataSet::PegarProximoCodigoInt(const QString& tabela, const QString& campo,
                                          const QString& condicao, const ValoresSql& valores, int inicio,
                                          int passo) {
    return static_cast<int>(PegarProximoCodigo(tabela, campo, condicao, valores, inicio, passo));
}

qint64 TnDMSQLDataSet::PegarPrimeiroCodigo(const QString& tabela, const QString& campo,
                                           const QString& condicao, const ValoresSql& valores) {
    auto cursor = nDMConexao().ExecuteQuery(
        u"select min("_s + campo + u") from "_s + tabela + whereClause(condicao), valores);
    if (!cursor->next()) return 0;
    const QVariant lowest = cursor->value(0);
    return lowest.isNull() ? 0 : lowest.toLongLong();
}

int TnDMSQLDataSet::LimpaRegistro(const QString& tabela, const QString& condicao, const ValoresSql& valores) {
    return nDMConexao().ExecuteCommand(u"delete from "_s + tabela + whereClause(condicao), valores);
}

int TnDMSQLDataSet::UpDateValorCampo(const QString& tabela, const QString& campo, const QVariant& valor,
                                     const QString& condicao, const ValoresSql& valores) {
    // The new value is the first parameter of the text: it goes before the condition's own values.
    ValoresSql todos(QVariantList{valor} + valores.posicionais());
    for (auto nomeado = valores.nomeados().cbegin(); nomeado != valores.nomeados().cend(); ++nomeado)
        todos.com(nomeado.key(), nomeado.value());
    return nDMConexao().ExecuteCommand(
        u"update "_s + tabela + u" set "_s + campo + u" = :pValorCampo"_s + whereClause(condicao), todos);
}

TnDMSQLDataSet& nDMSQLDataSet() {
    static TnDMSQLDataSet instance;
    return instance;
}
