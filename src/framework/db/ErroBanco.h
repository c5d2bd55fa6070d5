#pragma once

#include <QString>

#include "framework/core/Errors.h"

class QSqlError;
enum class TipoCon : int;

namespace Nutilexception {

// Kinds of database failure that callers branch on.
enum TipoErroBanco { ErroOutro = 0, ErroChaveDuplicada = 1, ErroReferencia = 2 };

// A failed statement: the server's own message is kept, the kind tells a duplicate key from a
// violated reference (whose constraint, upper-case, is in `restricao`), and the statement that
// failed is kept for the log.
class EnErroBanco : public EnError {
  public:
    EnErroBanco(TipoErroBanco tipo, const QString& mensagemServidor, const QString& restricao,
                const QString& sql);
    TipoErroBanco tipo() const { return tipo_; }
    const QString& restricao() const { return restricao_; }
    const QString& mensagemServidor() const { return mensagemServidor_; }
    const QString& sql() const { return sql_; }

  private:
    TipoErroBanco tipo_;
    QString restricao_;
    QString mensagemServidor_;
    QString sql_;
};

// Builds the error of a failed statement from the driver's report.
EnErroBanco CriarErroBanco(const QSqlError& erro, TipoCon tipo, const QString& sql);

// Kind of any exception: a database error gives its own kind, anything else ErroOutro.
TipoErroBanco ErroBanco(const std::exception& erro);

// The text of a failure for the person who sees it: a database error from a race with another
// program (the same key written at the same moment, a row changed meanwhile) says so in plain
// words and keeps the server's text after it; anything else gives its own message.
QString MensagemParaUsuario(const std::exception& erro);

// Why a database could not be opened, in words for the person: an embedded Firebird file that
// another program holds, a file that is not a database, else the server's text.
QString MensagemAbertura(const QSqlError& erro, TipoCon tipo);

}  // namespace Nutilexception
