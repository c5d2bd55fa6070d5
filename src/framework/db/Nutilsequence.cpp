#include "framework/db/Nutilsequence.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <memory>

#include "framework/core/Errors.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"

namespace {

// Generators live on a connection of their own, whose statements commit at once: a number
// taken is never rolled back with the caller's work, and no lock of a long transaction holds
// the other users back.
std::unique_ptr<TnDMConexao>& sequenceConnectionSlot() {
    static std::unique_ptr<TnDMConexao> connection;
    return connection;
}

// The sequences this connection has already found or created: each is looked up in the
// catalogue once per connection, not before every number.
QSet<QString>& knownSequences() {
    static QSet<QString> names;
    return names;
}

TnDMConexao& sequenceConnection() {
    auto& connection = sequenceConnectionSlot();
    const TnDMConexao& main = nDMConexao();
    if (!main.Conectado()) throw EnError(QStringLiteral("O banco de dados não está conectado."));
    if (!connection || !connection->Conectado() ||
        connection->config().descricao() != main.config().descricao() ||
        connection->config().tipo != main.config().tipo) {
        knownSequences().clear();
        connection = std::make_unique<TnDMConexao>();
        connection->Conectar(main.config(), false);
    }
    return *connection;
}

void checkIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Z0-9_$]{0,62}$"));
    if (!identifier.match(name).hasMatch())
        throw EnError(QStringLiteral("Nome de sequência inválido: %1").arg(name));
}

bool sequenceExists(TnDMConexao& connection, const QString& name) {
    const QString sql =
        connection.PegarTipoCon() == TipoCon::PostgreSql
            ? QStringLiteral("select 1 from pg_class where relkind = 'S' and relname = :pNome")
            : QStringLiteral("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :pNome");
    const QString stored = connection.PegarTipoCon() == TipoCon::PostgreSql ? name.toLower() : name;
    return connection.ExecuteQuery(sql, {stored})->next();
}

void createSequence(TnDMConexao& connection, const QString& name, qint64 lastUsed) {
    try {
        if (connection.PegarTipoCon() == TipoCon::PostgreSql) {
            connection.Executar(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS %1 MINVALUE 0 START WITH %2")
                                    .arg(name)
                                    .arg(lastUsed + 1));
        } else {
            connection.Executar(QStringLiteral("CREATE SEQUENCE %1").arg(name));
            connection.Executar(QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2").arg(name).arg(lastUsed));
        }
    } catch (const EnError&) {
        // Another user created it in the meantime: that one serves.
        if (!sequenceExists(connection, name)) throw;
    }
}

qint64 nextValue(TnDMConexao& connection, const QString& name) {
    const QString sql = connection.PegarTipoCon() == TipoCon::PostgreSql
                            ? QStringLiteral("select nextval('%1')").arg(name.toLower())
                            : QStringLiteral("select NEXT VALUE FOR %1 from RDB$DATABASE").arg(name);
    auto cursor = connection.ExecuteQuery(sql);
    cursor->next();
    return cursor->value(0).toLongLong();
}

// The next number of a sequence, created first by `create` when the catalogue does not have it.
// A sequence known to this connection is not looked up again; when it was dropped meanwhile,
// the failed number sends it back to the catalogue once.
qint64 nextValueCreating(TnDMConexao& connection, const QString& name, const std::function<void()>& create) {
    if (knownSequences().contains(name)) {
        try {
            return nextValue(connection, name);
        } catch (const EnError&) {
            knownSequences().remove(name);
        }
    }
    if (!sequenceExists(connection, name)) create();
    const qint64 value = nextValue(connection, name);
    knownSequences().insert(name);
    return value;
}

QMutex& sequenceMutex() {
    static QMutex mutex;
    return mutex;
}

}  // namespace

namespace Nutilsequence {

void FecharConexao() {
    QMutexLocker lock(&sequenceMutex());
    sequenceConnectionSlot().reset();
    knownSequences().clear();
}

qint64 PegarProximaSequence(const QString& nome) {
    const QString name = nome.trimmed().toUpper();
    checkIdentifier(name);
    QMutexLocker lock(&sequenceMutex());
    TnDMConexao& connection = sequenceConnection();
    return nextValueCreating(connection, name, [&] { createSequence(connection, name, 0); });
}

QList<qint64> PegarBlocoSequence(const QString& nome, int quantidade) {
    const QString name = nome.trimmed().toUpper();
    checkIdentifier(name);
    QList<qint64> numeros;
    if (quantidade <= 0) return numeros;
    TnDMConexao& connection = nDMConexao();
    if (connection.PegarTipoCon() == TipoCon::PostgreSql) {
        auto cursor =
            connection.ExecuteQuery(QStringLiteral("select nextval('%1') from generate_series(1, %2)")
                                        .arg(name.toLower())
                                        .arg(quantidade));
        while (cursor->next()) numeros << cursor->value(0).toLongLong();
    } else {
        auto cursor = connection.ExecuteQuery(
            QStringLiteral("select gen_id(%1, %2) from RDB$DATABASE").arg(name).arg(quantidade));
        cursor->next();
        const qint64 ultimo = cursor->value(0).toLongLong();
        for (qint64 n = ultimo - quantidade + 1; n <= ultimo; ++n) numeros << n;
    }
    return numeros;
}

QString NomeSequenceEmpresa(const QString& nomeSequence, int codigoEmpresa) {
    QString name = nomeSequence.trimmed().toUpper();
    if (name.startsWith(QLatin1String("DYN_"))) name.remove(0, 4);
    const int open = name.indexOf(QLatin1Char('('));
    if (open >= 0) name.truncate(open);
    return QStringLiteral("%1_%2").arg(name).arg(codigoEmpresa);
}

qint64 PegarProximaSequenceEmpresa(const QString& nomeSequence, int codigoEmpresa, const QString& tabela,
                                   const QString& campoChave) {
    const QString name = NomeSequenceEmpresa(nomeSequence, codigoEmpresa);
    checkIdentifier(name);
    checkIdentifier(tabela.trimmed().toUpper());
    checkIdentifier(campoChave.trimmed().toUpper());
    QMutexLocker lock(&sequenceMutex());
    TnDMConexao& connection = sequenceConnection();
    return nextValueCreating(connection, name, [&] {
        auto cursor = connection.ExecuteQuery(
            QStringLiteral("select max(%1) from %2 where CODIGOEMPRESA = :pCodigoEmpresa")
                .arg(campoChave, tabela),
            {codigoEmpresa});
        qint64 highest = 0;
        if (cursor->next() && !cursor->value(0).isNull()) highest = cursor->value(0).toLongLong();
        createSequence(connection, name, highest);
    });
}

}  // namespace Nutilsequence

qint64 ProximaChaveLctoFis(int codigoEmpresa, bool entrada) {
    return entrada ? Nutilsequence::PegarProximaSequenceEmpresa(
                         QStringLiteral("DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)"), codigoEmpresa,
                         QStringLiteral("LCTOFISENT"), QStringLiteral("CHAVELCTOFISENT"))
                   : Nutilsequence::PegarProximaSequenceEmpresa(
                         QStringLiteral("DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)"), codigoEmpresa,
                         QStringLiteral("LCTOFISSAI"), QStringLiteral("CHAVELCTOFISSAI"));
}
