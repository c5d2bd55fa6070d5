#include "framework/db/ConversaoFirebird.h"

#include <ibase.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include "framework/core/Errors.h"

namespace {

QString textoDoStatus(const ISC_STATUS* status) {
    QString text;
    char buffer[1024];
    const ISC_STATUS* vector = status;
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
        if (!text.isEmpty()) text += QLatin1String(" - ");
        text += QString::fromUtf8(buffer);
    }
    return text;
}

}  // namespace

void executarDdlFirebird(const QSqlDatabase& db, const QString& sql) {
    QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (db.driverName() != QLatin1String("QIBASE") ||
        handle.metaType() != QMetaType::fromType<isc_db_handle>())
        throw EnError(
            QStringLiteral("A conexão não dá acesso ao Firebird para alterar a estrutura do banco."));
    isc_db_handle* database = static_cast<isc_db_handle*>(handle.data());

    ISC_STATUS_ARRAY status{};
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, database, 0, nullptr))
        throw EnError(textoDoStatus(status));
    const QByteArray statement = sql.toUtf8();
    if (isc_dsql_execute_immediate(status, database, &transaction, 0, statement.constData(), SQL_DIALECT_V6,
                                   nullptr) ||
        isc_commit_transaction(status, &transaction)) {
        const QString message = textoDoStatus(status);
        ISC_STATUS_ARRAY ignored{};
        if (transaction) isc_rollback_transaction(ignored, &transaction);
        throw EnError(message);
    }
}
