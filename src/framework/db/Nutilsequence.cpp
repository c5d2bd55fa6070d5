#include "framework/db/Nutilsequence.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/Errors.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/FirebirdArquivo.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// The statement that takes the next number of each sequence, prepared once on the generators'
// connection and run again for every number. On Firebird it runs through the client library in
// a read-only read-committed transaction that stays open: a generator is outside transactions,
// so no commit (and no page write) is needed per number, and such a transaction holds back
// neither the garbage collection nor other users. On PostgreSQL the connection commits at once.
class ProximoValorPreparado {
  public:
    ProximoValorPreparado() = default;
    ProximoValorPreparado(const ProximoValorPreparado&) = delete;
    ProximoValorPreparado& operator=(const ProximoValorPreparado&) = delete;
    ~ProximoValorPreparado() { liberar(); }

    // The next value of `nome` on `conexao`; raises EnError when the server refuses it (the
    // sequence was dropped, ...), after which the statement is prepared again on the next call.
    qint64 proximo(TnDMConexao& conexao, const QString& nome) {
        if (conexao.PegarTipoCon() == TipoCon::Firebird) return proximoFirebird(conexao, nome);
        auto& consulta = consultas_[nome];
        if (!consulta) {
            consulta = std::make_unique<QSqlQuery>(conexao.database());
            consulta->setForwardOnly(true);
            if (!consulta->prepare(u"select nextval('%1')"_s.arg(nome.toLower()))) falhar(conexao, nome);
        }
        if (!consulta->exec() || !consulta->next()) falhar(conexao, nome);
        const qint64 valor = consulta->value(0).toLongLong();
        consulta->finish();
        return valor;
    }

    // Drops the statements (and the Firebird transaction) before their connection closes.
    void liberar() {
        consultas_.clear();
        ISC_STATUS_ARRAY status{};
        for (auto& [nome, comando] : comandos_) isc_dsql_free_statement(status, &comando, DSQL_drop);
        comandos_.clear();
        if (transacao_) isc_commit_transaction(status, &transacao_);
        transacao_ = 0;
    }

  private:
    [[noreturn]] void falhar(TnDMConexao& conexao, const QString& nome) {
        const QSqlError erro = consultas_[nome]->lastError();
        consultas_.erase(nome);
        throw Nutilexception::CriarErroBanco(erro, conexao.PegarTipoCon(), u"nextval"_s);
    }

    [[noreturn]] void falharFirebird(const ISC_STATUS* status, const QString& nome) {
        const QString mensagem = textoStatusFirebird(status);
        auto comando = comandos_.find(nome);
        if (comando != comandos_.end()) {
            ISC_STATUS_ARRAY ignorado{};
            isc_dsql_free_statement(ignorado, &comando->second, DSQL_drop);
            comandos_.erase(comando);
        }
        throw EnError(u"Não foi possível obter o próximo valor da sequência %1: %2"_s.arg(nome, mensagem));
    }

    qint64 proximoFirebird(TnDMConexao& conexao, const QString& nome) {
        ISC_STATUS_ARRAY status{};
        isc_db_handle banco = handleFirebird(conexao.database());
        if (!transacao_) {
            static const char leituraConfirmada[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                     isc_tpb_rec_version};
            if (isc_start_transaction(status, &transacao_, 1, &banco,
                                      static_cast<unsigned short>(sizeof leituraConfirmada),
                                      leituraConfirmada))
                falharFirebird(status, nome);
        }
        // The number, and whether the catalogue still has the sequence: a prepared statement
        // keeps taking numbers from a sequence dropped after it was prepared, so the statement
        // reads the catalogue row beside the number (an indexed read, nothing compiled).
        qint64 valor = 0;
        int existe = 0;
        short valorNulo = 0;
        short existeNulo = 0;
        std::vector<char> memoria(XSQLDA_LENGTH(2), 0);
        auto* saida = reinterpret_cast<XSQLDA*>(memoria.data());
        saida->version = SQLDA_VERSION1;
        saida->sqln = 2;
        auto comando = comandos_.find(nome);
        if (comando == comandos_.end()) {
            isc_stmt_handle novo = 0;
            if (isc_dsql_allocate_statement(status, &banco, &novo)) falharFirebird(status, nome);
            comando = comandos_.emplace(nome, novo).first;
            const QByteArray sql =
                u"select NEXT VALUE FOR %1, (select 1 from RDB$GENERATORS where "
                u"RDB$GENERATOR_NAME = '%1') from RDB$DATABASE"_s.arg(nome)
                    .toUtf8();
            if (isc_dsql_prepare(status, &transacao_, &comando->second, 0, sql.constData(), SQL_DIALECT_V6,
                                 saida))
                falharFirebird(status, nome);
        }
        saida->sqld = 2;
        saida->sqlvar[0].sqltype = SQL_INT64 + 1;
        saida->sqlvar[0].sqlscale = 0;
        saida->sqlvar[0].sqllen = sizeof valor;
        saida->sqlvar[0].sqldata = reinterpret_cast<ISC_SCHAR*>(&valor);
        saida->sqlvar[0].sqlind = &valorNulo;
        saida->sqlvar[1].sqltype = SQL_LONG + 1;
        saida->sqlvar[1].sqlscale = 0;
        saida->sqlvar[1].sqllen = sizeof existe;
        saida->sqlvar[1].sqldata = reinterpret_cast<ISC_SCHAR*>(&existe);
        saida->sqlvar[1].sqlind = &existeNulo;
        if (isc_dsql_execute(status, &transacao_, &comando->second, SQLDA_VERSION1, nullptr))
            falharFirebird(status, nome);
        const ISC_STATUS lido = isc_dsql_fetch(status, &comando->second, SQLDA_VERSION1, saida);
        ISC_STATUS_ARRAY fechar{};
        isc_dsql_free_statement(fechar, &comando->second, DSQL_close);
        if (lido != 0) falharFirebird(status, nome);
        if (existeNulo) {
            const ISC_STATUS_ARRAY semErro{};
            falharFirebird(semErro, nome);
        }
        return valor;
    }

    std::map<QString, std::unique_ptr<QSqlQuery>> consultas_;
    std::map<QString, isc_stmt_handle> comandos_;
    isc_tr_handle transacao_ = 0;
};

ProximoValorPreparado& proximosValores() {
    static ProximoValorPreparado preparados;
    return preparados;
}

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
    if (!main.Conectado()) throw EnError(u"O banco de dados não está conectado."_s);
    if (!connection || !connection->Conectado() ||
        connection->config().descricao() != main.config().descricao() ||
        connection->config().tipo != main.config().tipo) {
        knownSequences().clear();
        proximosValores().liberar();
        connection = std::make_unique<TnDMConexao>();
        connection->Conectar(main.config(), false);
    }
    return *connection;
}

void checkIdentifier(const QString& name) {
    static const QRegularExpression identifier(u"^[A-Z][A-Z0-9_$]{0,62}$"_s);
    if (!identifier.match(name).hasMatch()) throw EnError(u"Nome de sequência inválido: %1"_s.arg(name));
}

bool sequenceExists(TnDMConexao& connection, const QString& name) {
    const QString sql = connection.PegarTipoCon() == TipoCon::PostgreSql
                            ? u"select 1 from pg_class where relkind = 'S' and relname = :pNome"_s
                            : u"select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :pNome"_s;
    const QString stored = connection.PegarTipoCon() == TipoCon::PostgreSql ? name.toLower() : name;
    return connection.ExecuteQuery(sql, {stored})->next();
}

void createSequence(TnDMConexao& connection, const QString& name, qint64 lastUsed) {
    try {
        if (connection.PegarTipoCon() == TipoCon::PostgreSql) {
            connection.Executar(
                u"CREATE SEQUENCE IF NOT EXISTS %1 MINVALUE 0 START WITH %2"_s.arg(name).arg(lastUsed + 1));
        } else {
            connection.Executar(u"CREATE SEQUENCE %1"_s.arg(name));
            connection.Executar(u"ALTER SEQUENCE %1 RESTART WITH %2"_s.arg(name).arg(lastUsed));
        }
    } catch (const EnError&) {
        // Another user created it in the meantime: that one serves.
        if (!sequenceExists(connection, name)) throw;
    }
}

qint64 nextValue(TnDMConexao& connection, const QString& name) {
    return proximosValores().proximo(connection, name);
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
    proximosValores().liberar();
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
        auto cursor = connection.ExecuteQuery(
            u"select nextval('%1') from generate_series(1, %2)"_s.arg(name.toLower()).arg(quantidade));
        while (cursor->next()) numeros << cursor->value(0).toLongLong();
    } else {
        auto cursor =
            connection.ExecuteQuery(u"select gen_id(%1, %2) from RDB$DATABASE"_s.arg(name).arg(quantidade));
        cursor->next();
        const qint64 ultimo = cursor->value(0).toLongLong();
        for (qint64 n = ultimo - quantidade + 1; n <= ultimo; ++n) numeros << n;
    }
    return numeros;
}

QString NomeSequenceEmpresa(const QString& nomeSequence, int codigoEmpresa) {
    QString name = nomeSequence.trimmed().toUpper();
    if (name.startsWith(u"DYN_"_s)) name.remove(0, 4);
    const int open = name.indexOf(u'(');
    if (open >= 0) name.truncate(open);
    return u"%1_%2"_s.arg(name).arg(codigoEmpresa);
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
            u"select max(%1) from %2 where CODIGOEMPRESA = :pCodigoEmpresa"_s.arg(campoChave, tabela),
            {codigoEmpresa});
        qint64 highest = 0;
        if (cursor->next() && !cursor->value(0).isNull()) highest = cursor->value(0).toLongLong();
        createSequence(connection, name, highest);
    });
}

}  // namespace Nutilsequence

qint64 ProximaChaveLctoFis(int codigoEmpresa, bool entrada) {
    return entrada ? Nutilsequence::PegarProximaSequenceEmpresa(u"DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)"_s,
                                                                codigoEmpresa, u"LCTOFISENT"_s,
                                                                u"CHAVELCTOFISENT"_s)
                   : Nutilsequence::PegarProximaSequenceEmpresa(u"DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)"_s,
                                                                codigoEmpresa, u"LCTOFISSAI"_s,
                                                                u"CHAVELCTOFISSAI"_s);
}
