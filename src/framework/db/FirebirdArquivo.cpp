#include "framework/db/FirebirdArquivo.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

QString textoStatusFirebird(const ISC_STATUS* status) {
    QString text;
    char buffer[1024];
    const ISC_STATUS* vector = status;
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
        if (!text.isEmpty()) text += u" - "_s;
        text += QString::fromUtf8(buffer);
    }
    return text;
}

isc_db_handle handleFirebird(const QSqlDatabase& db) {
    QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (db.driverName() != u"QIBASE"_s || handle.metaType() != QMetaType::fromType<isc_db_handle>())
        throw EnError(u"A conexão não dá acesso ao Firebird pela biblioteca cliente."_s);
    return *static_cast<const isc_db_handle*>(handle.constData());
}

void criarBancoFirebird(const QString& arquivo, const QString& usuario) {
    QString path = arquivo;
    path.replace(u'\'', u"''"_s);
    QString user = usuario.isEmpty() ? u"SYSDBA"_s : usuario;
    user.replace(u'\'', u"''"_s);
    const QByteArray statement =
        u"CREATE DATABASE '%1' USER '%2' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8"_s.arg(path, user)
            .toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(status, &database, &transaction, 0, statement.constData(), 3, nullptr)) {
        throw EnError(
            u"Não foi possível criar o banco de dados %1: %2"_s.arg(arquivo, textoStatusFirebird(status)));
    }
    isc_detach_database(status, &database);
}
