#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// Runs DDL statements on the Firebird attachment of db in one transaction of their own and
// commits it. Firebird checks some DDL only at commit (a unique index or key over duplicates, a
// foreign key over orphan rows); the Qt driver loses a failed commit's transaction, so the
// statements go through the client library, which rolls them back and reports the failure.
// Raises EnError with the server's message.
void executarDdlFirebird(const QSqlDatabase& db, const QString& sql);
void executarDdlFirebird(const QSqlDatabase& db, const QStringList& sqls);

// Serialises the conversions of one Firebird database, as PostgreSQL's advisory lock does: the
// lock is the update of the one row of the table `tabela` in a waiting transaction of its own,
// which another program's update waits on until this one ends (the object goes). The table and
// its row are created when missing.
class BloqueioConversaoFirebird {
  public:
    BloqueioConversaoFirebird(const QSqlDatabase& db, const QString& tabela, bool criarTabela);
    ~BloqueioConversaoFirebird();
    BloqueioConversaoFirebird(const BloqueioConversaoFirebird&) = delete;
    BloqueioConversaoFirebird& operator=(const BloqueioConversaoFirebird&) = delete;

  private:
    unsigned int transacao_ = 0;  // the client library's transaction handle
};
