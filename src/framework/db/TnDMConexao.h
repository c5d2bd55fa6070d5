#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/db/ConexaoConfig.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TipoCon.h"
#include "framework/db/ValoresSql.h"

class QSqlDatabase;

// The one database connection of the process, used by every data module and process.
//
// Transactions. There is one physical transaction at a time on the connection. Write
// transaction 1 nests by count: a start inside an open write transaction joins it and only the
// outermost Commit commits. A RollBack at any depth undoes the whole; when outer levels are
// still open they go on in a fresh transaction that can only end in a rollback (their Commit
// raises), so nothing of a failed unit of work is ever half written. The read-only transaction
// gives consistent reads: opened alone it is a read-only transaction of its own; opened inside a
// write transaction it reads in that transaction (so it sees what the caller wrote); a write
// transaction started while only the read-only one is open ends it and takes its place.
// CommitRO is safe "in every case", also after a failure.
class TnDMConexao {
  public:
    TnDMConexao();
    ~TnDMConexao();
    TnDMConexao(const TnDMConexao&) = delete;
    TnDMConexao& operator=(const TnDMConexao&) = delete;

    // Opens the connection; an embedded Firebird file that does not exist is created when
    // criarSeNaoExistir. Raises EnError naming the place when the database cannot be created
    // or opened or the server does not answer.
    void Conectar(const ConexaoConfig& config, bool criarSeNaoExistir = true);
    void Desconectar();
    bool Conectado() const;
    const ConexaoConfig& config() const { return config_; }
    TipoCon PegarTipoCon() const { return config_.tipo; }

    void StartTransaction(int id = 1, bool = true, bool = false);
    void Commit(int id = 1);
    void RollBack(int id = 1);
    bool InTransaction() const { return nivelEscrita_ > 0; }
    void StartTransactionRO(int id = 1);
    void CommitRO(int id = 1);
    bool ReadOnlyTrans() const { return nivelLeitura_ > 0 && nivelEscrita_ == 0; }

    // Runs work under a savepoint of the open transaction: when it raises, only its own effects
    // are undone and the transaction stays usable (PostgreSQL aborts a transaction at the first
    // failed statement otherwise). A write level the work opens and rolls back undoes the work
    // the same way (ComSavepoint raises when the work carried on after it). Outside a
    // transaction it runs as is.
    void ComSavepoint(const std::function<void()>& work);

    // A statement without result; gives the number of rows affected.
    int ExecuteCommand(const QString& sql, const ValoresSql& valores = {});
    // The same, for callers that do not need the count.
    void Executar(const QString& sql, const ValoresSql& valores = {});
    // A query; the cursor is positioned before the first row.
    std::unique_ptr<SqlCursor> ExecuteQuery(const QString& sql, const ValoresSql& valores = {});
    // Runs the texts one by one on the connection, skipping blank ones.
    void ExecuteDirect(const QStringList& sqls);

    // How many statements the open transaction keeps prepared (each distinct text once).
    int QtdComandosPreparados() const { return static_cast<int>(comandos_.size()); }

    // The underlying Qt connection, for the layer itself.
    QSqlDatabase database() const;
    QString nomeConexao() const { return nome_; }

  private:
    friend class SqlCursor;
    // PostgreSQL: the results still being read are read into memory before another statement.
    void lerCursoresAbertos();
    std::unique_ptr<QSqlQuery> executar(const QString& sql, const ValoresSql& valores, bool comResultado);
    int executarComando(const QString& sql, const ValoresSql& valores, bool contar);
    struct ComandoPreparado;
    // The statement of `sql` prepared in the open transaction, prepared now when it is not yet.
    ComandoPreparado& preparadoNaTransacao(const QString& sql, bool consulta);
    void executarPreparado(ComandoPreparado& comando, const QString& sql, const ValoresSql& valores);
    void iniciarFisica(bool somenteLeitura);
    void encerrarFisica(bool confirmar);
    void reabrirLeituraSeAberta();

    QString nome_;
    ConexaoConfig config_;
    bool aberta_ = false;
    int nivelEscrita_ = 0;
    int nivelLeitura_ = 0;
    bool fisicaAberta_ = false;
    bool fisicaSomenteLeitura_ = false;
    bool condenada_ = false;  // an inner level rolled back: the outer levels can only roll back
    int savepoints_ = 0;
    // The write level each open savepoint was taken at; a RollBack of a level opened inside the
    // savepoint's work marks it undone instead of ending the transaction.
    struct NivelSavepoint {
        int nivel;
        bool desfeito;
    };
    std::vector<NivelSavepoint> niveisSavepoint_;
    // Commands and queries prepared during the open transaction, by text: a loop of inserts or
    // of look-ups prepares once (a query whose cursor is still open runs in a statement of its
    // own). Dropped when the transaction ends, so no prepared statement outlives it (Firebird
    // would otherwise keep its tables locked against changes of structure).
    std::unordered_map<QString, std::unique_ptr<ComandoPreparado>> comandos_;
    std::vector<SqlCursor*> cursoresAbertos_;
};

// The process-wide connection.
TnDMConexao& nDMConexao();
