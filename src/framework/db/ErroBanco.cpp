#include "framework/db/ErroBanco.h"

#include <QRegularExpression>
#include <QSqlError>

#include "framework/db/TipoCon.h"

using namespace Qt::StringLiterals;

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
    static const QRegularExpression pattern(u"constraint\\s+\"([^\"]+)\""_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(message);
    if (match.hasMatch()) return match.captured(1).toUpper();
    static const QRegularExpression indexPattern(u"index\\s+\"([^\"]+)\""_s,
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
        if (code == u"23505"_s)
            kind = ErroChaveDuplicada;
        else if (code == u"23503"_s)
            kind = ErroReferencia;
    } else {
        const qint64 number = code.toLongLong();
        if (number == kFirebirdUniqueKey || number == kFirebirdNoDuplicates)
            kind = ErroChaveDuplicada;
        else if (number == kFirebirdForeignKey)
            kind = ErroReferencia;
        // The driver does not always carry the status code; the text is stable.
        else if (message.contains(u"violation of PRIMARY or UNIQUE KEY"_s, Qt::CaseInsensitive) ||
                 message.contains(u"attempt to store duplicate value"_s, Qt::CaseInsensitive))
            kind = ErroChaveDuplicada;
        else if (message.contains(u"violation of FOREIGN KEY"_s, Qt::CaseInsensitive))
            kind = ErroReferencia;
    }
    return EnErroBanco(kind, message, kind == ErroOutro ? QString() : constraintName(message), sql);
}

TipoErroBanco ErroBanco(const std::exception& erro) {
    if (const auto* database = dynamic_cast<const EnErroBanco*>(&erro)) return database->tipo();
    return ErroOutro;
}

namespace {

bool contem(const QString& texto, const char* trecho) {
    return texto.contains(QLatin1String(trecho), Qt::CaseInsensitive);
}

}  // namespace

QString MensagemParaUsuario(const std::exception& erro) {
    const auto* database = dynamic_cast<const EnErroBanco*>(&erro);
    if (!database) {
        if (const auto* own = dynamic_cast<const EnError*>(&erro)) return own->message();
        return QString::fromUtf8(erro.what());
    }
    const QString& servidor = database->mensagemServidor();
    QString explicacao;
    if (database->tipo() == ErroChaveDuplicada)
        explicacao =
            u"Estes dados já foram gravados, talvez por outro usuário ao mesmo tempo (%1); "
            "nada desta operação foi gravado. Confira os dados e tente de novo."_s.arg(
                database->restricao().isEmpty() ? u"chave repetida"_s : database->restricao());
    else if (database->tipo() == ErroReferencia)
        explicacao =
            u"O registro refere-se a dados que não existem, ou é usado por outros que "
            "ainda existem (%1); nada desta operação foi gravado."_s.arg(database->restricao());
    else if (contem(servidor, "update conflicts with concurrent update") || contem(servidor, "deadlock") ||
             contem(servidor, "lock conflict") || contem(servidor, "could not serialize access"))
        explicacao =
            u"Outro usuário alterou os mesmos dados ao mesmo tempo; nada desta operação "
            "foi gravado. Tente de novo."_s;
    else
        return database->message();
    return explicacao + u"\n(Servidor: %1)"_s.arg(servidor);
}

QString MensagemAbertura(const QSqlError& erro, TipoCon tipo) {
    QString servidor = erro.databaseText().trimmed();
    if (servidor.isEmpty()) servidor = erro.text().trimmed();
    if (tipo == TipoCon::Firebird) {
        if (contem(servidor, "already opened with engine instance"))
            return u"o arquivo está aberto por outro programa com o Firebird embutido, que abre "
                   "um arquivo em um só programa por vez. Feche o outro programa, ou use um "
                   "servidor Firebird para que vários programas usem o banco ao mesmo tempo."_s;
        if (contem(servidor, "not a valid database") || contem(servidor, "file is not a database"))
            return u"o arquivo não é um banco de dados do Firebird."_s;
    }
    return servidor;
}

}  // namespace Nutilexception
