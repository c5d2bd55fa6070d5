#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "framework/db/SqlExpander.h"
#include "framework/db/TipoCon.h"

// A statement ready for the driver: its ":name" parameters replaced by positional "?" markers.
struct SqlPreparado {
    QString texto;       // the text to prepare, one "?" per parameter occurrence
    QStringList nomes;   // the distinct parameter names, upper case, in order of first appearance in
                         // the text as written (before escapes), the same on every server
    QVector<int> ordem;  // for each "?" of texto, in order, the index of its name in nomes
    QString original;    // the text as the caller gave it, quoted by error messages

    // Index of a name in nomes, whatever its case, with or without the leading ":"; -1 if absent.
    int indiceDe(const QString& nome) const;
};

// Finds the ":name" parameters of sql outside literals, quoted identifiers and comments. "::"
// (a PostgreSQL cast) is not a parameter, nor is ":" followed by anything but a name. Names are
// case-insensitive: ":pCodigoEmpresa" and ":PCODIGOEMPRESA" are one parameter, bound once. A text
// that mixes named parameters with its own "?" markers throws SqlTextError.
SqlPreparado extrairParametros(const QString& sql);

// Escapes and parameters in one go: the escapes are expanded for kind when converter is on
// (Nutil::PodeOnSQLConverte by default), then the parameters are extracted. With the switch off
// the text keeps its escapes and server-specific words as written, but its named parameters are
// still bound: callers run parameterised queries with the switch off, and the scanner never
// touches literals, which is what the switch protects.
SqlPreparado prepararSql(const QString& sql, TipoCon kind, bool converter = Nutil::PodeOnSQLConverte());

// Values of the parameters of one prepared statement, set by name or by position (the position
// of a name is its first appearance in the text).
class SqlParameters {
  public:
    explicit SqlParameters(SqlPreparado preparado);

    const SqlPreparado& preparado() const { return preparado_; }
    const QStringList& nomes() const { return preparado_.nomes; }

    // Sets the value of a parameter, named in any case, with or without ":". A null QVariant is
    // the SQL NULL. A name the statement does not have throws SqlTextError.
    void atribuir(const QString& nome, const QVariant& valor);
    void atribuir(int indice, const QVariant& valor);
    // Sets the first values.size() parameters in order of first appearance. More values than
    // parameters throws SqlTextError.
    void atribuirPorPosicao(const QVariantList& valores);

    bool atribuido(const QString& nome) const;
    void limpar();

    // One value per "?" of the text, in order, for QSqlQuery::addBindValue. A parameter of the
    // text without value throws SqlTextError naming it and quoting the statement (a name that
    // only an escape branch for another server holds needs none).
    QVariantList valoresDosMarcadores() const;

  private:
    SqlPreparado preparado_;
    QVariantList valores_;
    QVector<bool> atribuidos_;
};
