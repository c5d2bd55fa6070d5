#pragma once

#include "framework/core/Errors.h"

#include <QString>
#include <QStringView>
#include <QVector>
#include <stdexcept>

#include "framework/db/TipoCon.h"

// An SQL text that cannot be sent as it stands: an unknown or malformed escape, a parameter
// without value, a builder given parts that make no statement. The message names what is wrong
// and quotes the statement.
class SqlTextError : public EnError {
  public:
    explicit SqlTextError(const QString& message) : EnError(message) {}
};

namespace Nutil {

// Switch of the dialect conversion. While it is off, texts run as written: no escape is expanded
// and "STRLEN(" is not rewritten. Named parameters are still bound (see prepararSql).
bool PodeOnSQLConverte();
void SetPodeOnSQLConverte(bool pode);

// Sets the switch for one scope and gives the former value back when the scope ends, also when
// an exception leaves it.
class PodeOnSQLConverteGuard {
  public:
    explicit PodeOnSQLConverteGuard(bool pode);
    ~PodeOnSQLConverteGuard();
    PodeOnSQLConverteGuard(const PodeOnSQLConverteGuard&) = delete;
    PodeOnSQLConverteGuard& operator=(const PodeOnSQLConverteGuard&) = delete;

  private:
    bool anterior_;
};

}  // namespace Nutil

// One token of an SQL text, as a range of that text. The lexer only tells where string literals
// ('' doubled inside), double-quoted identifiers and comments (-- and /* */) lie, so that every
// rewrite can step over them; it never changes the text.
struct SqlToken {
    enum class Tipo { Espaco, Comentario, Literal, IdentificadorAspas, Palavra, Numero, Simbolo };
    Tipo tipo;
    qsizetype inicio;
    qsizetype tamanho;
    qsizetype fim() const { return inicio + tamanho; }
};

// Splits sql into tokens. A word starts with a letter or "_" and goes on with letters, digits,
// "_" and "$"; every other character outside literals and comments is a one-character symbol.
// An unterminated literal, quoted identifier or block comment throws SqlTextError.
QVector<SqlToken> tokenizarSql(const QString& sql);

// Splits text at the commas outside parentheses, braces, literals and comments; the parts are
// trimmed. An empty text gives an empty list.
QStringList dividirNoNivelSuperior(const QString& texto);

// Rewrites every portable escape "{...}" of sql for the server kind, inside out, and "STRLEN("
// as the server's character-length function. Literals, quoted identifiers and comments are left
// alone. Firebird (kind 0) and PostgreSQL (kind 3) only; the other kinds throw. An unknown or
// malformed escape throws SqlTextError naming the escape and quoting sql.
//
// Names are case-insensitive, "{fn X(...)}" is X. What callers rely on:
//   {LIMIT(n)} {LIMIT(skip, n)}  right after SELECT: Firebird FIRST n SKIP skip in place, PostgreSQL
//                                LIMIT n OFFSET skip at the end of that SELECT (after ORDER BY, inside
//                                its parentheses). Refused in a compound SELECT that is not wrapped.
//   {iif(FIREBIRD, t, MSSQL, t, ORACLE, t, POSTGRESQL, t)}  the text of this server, else nothing.
//   {fn IIF(c, a, b)}            CASE WHEN c THEN a ELSE b END.
//   {SUBSTRING(s, a[, n])} {LENGTH(s)} {CHARACTER_LENGTH(s)} {LEFT(s, n)} {RIGHT(s, n)}
//                                character counts; a number is taken as its text on both servers.
//   {CONVERT(x, type)}           CAST(x AS type).      {TOTEXT(x)}  CAST(x AS VARCHAR(50)).
//   {UCASE} {LCASE} {LTRIM} {RTRIM} {TRIM} {IFNULL(a, b)} {CONCAT(a, b, ...)} as (a || b || ...).
//   {YEAR(x)} {MONTH(x)} {DAY(x)} {EXTRACT(YEAR|MONTH|DAY|HOUR|MINUTE, x)}  an INTEGER.
//   {TIMESTAMPADD(DAY|WEEK|MONTH|YEAR, n, x)}  x as a DATE plus n units, a DATE (a month past the
//                                end of the shorter month ends on its last day).
//   {MONTHSTART(x)}              the first day of x's month, a DATE.
//   {REGEXP(x, p)}               x matches the whole SQL-standard SIMILAR TO pattern p (not POSIX:
//                                "." is a plain dot, "_" any character, "\" escapes metacharacters
//                                only). [[:digit:]]-style classes are written for each server.
//   {ROUND2(x)}                  x rounded to 2 decimals, half away from zero, NUMERIC(18,2).
QString expandirEscapes(const QString& sql, TipoCon kind);
