#include "framework/db/ConversaoFirebird.h"

#include <ibase.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include "framework/core/Errors.h"
#include "framework/db/FirebirdArquivo.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the statements in one transaction (a waiting one when the parameters say so) and
// commits it; rolled back on the first failure.
void executarEmTransacao(isc_db_handle* database, const QStringList& sqls, bool confirmar,
                         isc_tr_handle* manter = nullptr) {
    static const char esperaLeituraConfirmada[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_wait,
                                                   isc_tpb_read_committed, isc_tpb_rec_version};
    ISC_STATUS_ARRAY status{};
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, database,
                              static_cast<unsigned short>(sizeof esperaLeituraConfirmada),
                              esperaLeituraConfirmada))
        throw EnError(textoStatusFirebird(status));
    for (const QString& sql : sqls) {
        const QByteArray statement = sql.toUtf8();
        if (isc_dsql_execute_immediate(status, database, &transaction, 0, statement.constData(),
                                       SQL_DIALECT_V6, nullptr)) {
            const QString message = textoStatusFirebird(status);
            ISC_STATUS_ARRAY ignored{};
            isc_rollback_transaction(ignored, &transaction);
            throw EnError(message);
        }
    }
    if (manter) {
        *manter = transaction;
        return;
    }
    if (confirmar ? isc_commit_transaction(status, &transaction)
                  : isc_rollback_transaction(status, &transaction)) {
        const QString message = textoStatusFirebird(status);
        ISC_STATUS_ARRAY ignored{};
        if (transaction) isc_rollback_transaction(ignored, &transaction);
        throw EnError(message);
    }
}

}  // namespace

void executarDdlFirebird(const QSqlDatabase& db, const QString& sql) {
    executarDdlFirebird(db, QStringList{sql});
}

void executarDdlFirebird(const QSqlDatabase& db, const QStringList& sqls) {
    isc_db_handle database = handleFirebird(db);
    executarEmTransacao(&database, sqls, true);
}

BloqueioConversaoFirebird::BloqueioConversaoFirebird(const QSqlDatabase& db, const QString& tabela,
                                                     bool criarTabela) {
    static_assert(sizeof(isc_tr_handle) == sizeof(transacao_));
    isc_db_handle handle = handleFirebird(db);
    isc_db_handle* database = &handle;
    QString falhaCriacao;
    if (criarTabela) {
        try {
            executarEmTransacao(database,
                                {u"CREATE TABLE %1 (CHAVE INTEGER NOT NULL, MOMENTO TIMESTAMP, "
                                 "CONSTRAINT PK%1 PRIMARY KEY (CHAVE))"_s.arg(tabela)},
                                true);
        } catch (const EnError& erro) {
            // Another program created it meanwhile, or the table cannot be made: the update
            // below tells which.
            falhaCriacao = erro.message();
        }
    }
    try {
        executarEmTransacao(database,
                            {u"insert into %1 (CHAVE) select 1 from RDB$DATABASE where not exists "
                             "(select 1 from %1 where CHAVE = 1)"_s.arg(tabela)},
                            true);
    } catch (const EnError&) {
        // inserted by another program at the same moment
    }
    isc_tr_handle transaction = 0;
    try {
        executarEmTransacao(database,
                            {u"update %1 set MOMENTO = current_timestamp where CHAVE = 1"_s.arg(tabela)},
                            false, &transaction);
    } catch (const EnError&) {
        if (falhaCriacao.isEmpty()) throw;
        throw EnError(falhaCriacao);
    }
    transacao_ = transaction;
}

BloqueioConversaoFirebird::~BloqueioConversaoFirebird() {
    isc_tr_handle transaction = transacao_;
    ISC_STATUS_ARRAY ignored{};
    if (transaction) isc_rollback_transaction(ignored, &transaction);
}
