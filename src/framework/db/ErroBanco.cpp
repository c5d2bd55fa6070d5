#include "framework/db/ErroBanco.h"

#include <QRegularExpression>
#include <QSqlError>

#include "framework/db/TipoCon.h"

namespace Nutilexception {

EnErroBanco::EnErroBanco(TipoErroBanco tipo, const QString& mensagemServidor, const QString& restricao,
                         const QString& sql)
    : EnError(mensagemServidor),
      tipo_(tipo),
      restricao_(restricao),
      mensagemServidor_(mensagemServidor),
      sql_(sql) {}

namespace {

// Firebird status codes of the two kinds callers tell apart.
constexpr qint64 kFirebirdUniqueKey = 335544665;
constexpr qint64 kFirebirdForeignKey = 335544466;
constexpr qint64 kFirebirdNoDuplicates = 335544349;  // unique index without a constraint

QString constraintName(const QString& message) {
    // Both servers name the constraint in double quotes right after the word "constraint".
    static const QRegularExpression pattern(QStringLiteral("constraint\\s+\"([^\"]+)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(message);
    if (match.hasMatch()) return match.captured(1).toUpper();
    static const QRegularExpression indexPattern(QStringLiteral("index\\s+\"([^\"]+)\""),
                                                 QRegularExpression::CaseInsensitiveOption);
    const auto indexMatch = indexPattern.match(message);
    return indexMatch.hasMatch() ? indexMatch.captured(1).toUpper() : QString();
}

}  // namespace

EnErroBanco CriarErroBanco(const QSqlError& erro, TipoCon tipo, const QString& sql) {
    QString message = erro.databaseText().trimmed();
    if (message.isEmpty()) message = erro.text().trimmed();
    const QString code = erro.nativeErrorCode().trimmed();
    TipoErroBanco kind = ErroOutro;
    if (tipo == TipoCon::PostgreSql) {
        if (code == QLatin1String("23505"))
            kind = ErroChaveDuplicada;
        else if (code == QLatin1String("23503"))
            kind = ErroReferencia;
    } else {
        const qint64 number = code.toLongLong();
        if (number == kFirebirdUniqueKey || number == kFirebirdNoDuplicates)
            kind = ErroChaveDuplicada;
        else if (number == kFirebirdForeignKey)
            kind = ErroReferencia;
        // The driver does not always carry the status code; the text is stable.
        else if (message.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive) ||
                 message.contains(QLatin1String("attempt to store duplicate value"), Qt::CaseInsensitive))
            kind = ErroChaveDuplicada;
        else if (message.contains(QLatin1String("violation of FOREIGN KEY"), Qt::CaseInsensitive))
            kind = ErroReferencia;
    }
    return EnErroBanco(kind, message, kind == ErroOutro ? QString() : constraintName(message), sql);
}

TipoErroBanco ErroBanco(const std::exception& erro) {
    if (const auto* database = dynamic_cast<const EnErroBanco*>(&erro)) return database->tipo();
    return ErroOutro;
}

}  // namespace Nutilexception
