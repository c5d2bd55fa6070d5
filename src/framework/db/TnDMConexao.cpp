#include "framework/db/TnDMConexao.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/FirebirdArquivo.h"
#include "framework/db/SqlParameters.h"

using namespace Qt::StringLiterals;

namespace {

QAtomicInt connectionCounter;

// Values as the drivers must receive them: flags are CHAR(1) '0'/'1', exact decimals travel
// as their decimal text so no binary rounding happens on the way.
QVariant valorParaBind(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return QVariant();
    switch (valor.metaType().id()) {
        case QMetaType::Bool:
            return valor.toBool() ? u"1"_s : u"0"_s;
        case QMetaType::ULongLong:
            return valor.toLongLong();
        default:
            break;
    }
    if (valor.metaType().id() >= QMetaType::User) return valor.toString();
    return valor;
}

QVariantList valoresDosMarcadores(const SqlPreparado& prepared, const ValoresSql& valores) {
    SqlParameters parameters(prepared);
    if (!valores.posicionais().isEmpty()) parameters.atribuirPorPosicao(valores.posicionais());
    for (auto named = valores.nomeados().cbegin(); named != valores.nomeados().cend(); ++named)
        parameters.atribuir(named.key(), named.value());
    return parameters.valoresDosMarcadores();
}

}  // namespace

struct TnDMConexao::ComandoPreparado {
    SqlPreparado preparado;
    std::shared_ptr<QSqlQuery> query;
};

TnDMConexao::TnDMConexao() : nome_(u"vorb_%1"_s.arg(connectionCounter.fetchAndAddRelaxed(1))) {}

TnDMConexao::~TnDMConexao() {
    Desconectar();
}

QSqlDatabase TnDMConexao::database() const {
    return QSqlDatabase::database(nome_, false);
}

bool TnDMConexao::Conectado() const {
    return aberta_;
}

void TnDMConexao::Conectar(const ConexaoConfig& config, bool criarSeNaoExistir) {
    Desconectar();
    config_ = config;
    QSqlDatabase db;
    if (config.tipo == TipoCon::Firebird) {
        if (config.embutido()) {
            const QFileInfo file(config.arquivo);
            if (!file.exists()) {
                if (!criarSeNaoExistir)
                    throw EnError(u"O banco de dados %1 não existe%2."_s.arg(
                        config.arquivo, config.origem.isEmpty() ? QString() : u" (%1)"_s.arg(config.origem)));
                if (!QDir().mkpath(file.absolutePath()))
                    throw EnError(
                        u"Não foi possível criar a pasta %1 do banco de dados."_s.arg(file.absolutePath()));
                criarBancoFirebird(config.arquivo, config.usuario);
            }
        }
        db = QSqlDatabase::addDatabase(u"QIBASE"_s, nome_);
        db.setDatabaseName(config.arquivo);
        db.setUserName(config.usuario.isEmpty() ? u"SYSDBA"_s : config.usuario);
        db.setConnectOptions(u"ISC_DPB_LC_CTYPE=UTF8"_s);
    } else if (config.tipo == TipoCon::PostgreSql) {
        db = QSqlDatabase::addDatabase(u"QPSQL"_s, nome_);
        if (!config.servico.isEmpty()) {
            db.setConnectOptions(u"service=%1"_s.arg(config.servico));
        } else {
            db.setHostName(config.host);
            if (config.porta > 0) db.setPort(config.porta);
            db.setDatabaseName(config.banco);
        }
        if (!config.usuario.isEmpty()) db.setUserName(config.usuario);
    } else {
        throw EnError(
            u"Tipo de servidor de banco de dados não suportado: %1."_s.arg(static_cast<int>(config.tipo)));
    }
    if (!db.isValid()) {
        QSqlDatabase::removeDatabase(nome_);
        throw EnError(u"O driver de banco de dados para %1 não está instalado."_s.arg(config.descricao()));
    }
    if (!db.open()) {
        const QString message = Nutilexception::MensagemAbertura(db.lastError(), config.tipo);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome_);
        throw EnError(u"Não foi possível abrir o banco de dados %1: %2"_s.arg(config.descricao(), message));
    }
    aberta_ = true;
    if (config.tipo == TipoCon::PostgreSql) {
        ExecuteDirect({u"SET client_encoding TO 'UTF8'"_s, u"SET DateStyle TO 'ISO, YMD'"_s,
                       u"SET standard_conforming_strings TO on"_s, u"SET TimeZone TO 'UTC'"_s});
    }
}

void TnDMConexao::lerCursoresAbertos() {
    if (config_.tipo != TipoCon::PostgreSql) return;
    while (!cursoresAbertos_.empty()) cursoresAbertos_.back()->lerRestante();
}

void TnDMConexao::Desconectar() {
    if (!aberta_) return;
    for (SqlCursor* cursor : cursoresAbertos_) cursor->conexao_ = nullptr;
    cursoresAbertos_.clear();
    {
        QSqlDatabase db = database();
        comandos_.clear();
        if (fisicaAberta_) db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(nome_);
    aberta_ = false;
    nivelEscrita_ = nivelLeitura_ = savepoints_ = 0;
    niveisSavepoint_.clear();
    fisicaAberta_ = fisicaSomenteLeitura_ = condenada_ = false;
}

void TnDMConexao::iniciarFisica(bool somenteLeitura) {
    lerCursoresAbertos();
    QSqlDatabase db = database();
    if (!db.transaction())
        throw EnError(u"Não foi possível iniciar a transação: %1"_s.arg(db.lastError().text()));
    fisicaAberta_ = true;
    fisicaSomenteLeitura_ = somenteLeitura;
    if (somenteLeitura && config_.tipo == TipoCon::PostgreSql) {
        QSqlQuery query(db);
        query.exec(u"SET TRANSACTION READ ONLY"_s);
    }
}

void TnDMConexao::encerrarFisica(bool confirmar) {
    if (!fisicaAberta_) return;
    lerCursoresAbertos();
    QSqlDatabase db = database();
    fisicaAberta_ = false;
    savepoints_ = 0;
    comandos_.clear();
    const bool ok = confirmar ? db.commit() : db.rollback();
    if (!ok && confirmar) {
        const QSqlError error = db.lastError();
        if (config_.tipo == TipoCon::Firebird) {
            // The Firebird driver forgets a transaction whose commit failed, so it cannot roll it
            // back; reopening the attachment ends it and frees its locks.
            db.close();
            db.open();
        } else {
            db.rollback();
        }
        throw Nutilexception::CriarErroBanco(error, config_.tipo, u"COMMIT"_s);
    }
}

void TnDMConexao::StartTransaction(int, bool, bool) {
    if (!aberta_) throw EnError(u"O banco de dados não está conectado."_s);
    if (nivelEscrita_ == 0) {
        // A read-only transaction alone gives way to the write transaction; its reads are done.
        if (fisicaAberta_) encerrarFisica(true);
        iniciarFisica(false);
        condenada_ = false;
    }
    ++nivelEscrita_;
}

void TnDMConexao::Commit(int) {
    if (nivelEscrita_ == 0) return;
    if (nivelEscrita_ > 1) {
        --nivelEscrita_;
        return;
    }
    nivelEscrita_ = 0;
    if (condenada_) {
        condenada_ = false;
        encerrarFisica(false);
        reabrirLeituraSeAberta();
        throw EnError(
            u"A gravação foi desfeita porque uma etapa interna falhou; nenhum dado desta "
            "operação foi gravado."_s);
    }
    try {
        encerrarFisica(true);
    } catch (...) {
        reabrirLeituraSeAberta();
        throw;
    }
    reabrirLeituraSeAberta();
}

void TnDMConexao::RollBack(int) {
    if (nivelEscrita_ == 0) return;
    if (!niveisSavepoint_.empty() && nivelEscrita_ > niveisSavepoint_.back().nivel) {
        // A level opened inside a savepoint's work: the savepoint undoes it, the transaction
        // around the savepoint stays usable.
        --nivelEscrita_;
        niveisSavepoint_.back().desfeito = true;
        return;
    }
    encerrarFisica(false);
    --nivelEscrita_;
    if (nivelEscrita_ > 0) {
        // The outer levels carry on in a transaction that can only be rolled back.
        iniciarFisica(false);
        condenada_ = true;
        return;
    }
    condenada_ = false;
    reabrirLeituraSeAberta();
}

void TnDMConexao::reabrirLeituraSeAberta() {
    if (nivelLeitura_ > 0 && nivelEscrita_ == 0 && !fisicaAberta_) iniciarFisica(true);
}

void TnDMConexao::StartTransactionRO(int) {
    if (!aberta_) throw EnError(u"O banco de dados não está conectado."_s);
    if (nivelLeitura_ == 0 && nivelEscrita_ == 0) iniciarFisica(true);
    ++nivelLeitura_;
}

void TnDMConexao::CommitRO(int) {
    if (nivelLeitura_ == 0) return;
    --nivelLeitura_;
    if (nivelLeitura_ == 0 && nivelEscrita_ == 0 && fisicaAberta_) {
        // Nothing was written: a failed commit of a read-only transaction only ends it.
        try {
            encerrarFisica(true);
        } catch (const EnError&) {
        }
    }
}

void TnDMConexao::ComSavepoint(const std::function<void()>& work) {
    if (!fisicaAberta_) {
        work();
        return;
    }
    lerCursoresAbertos();
    const QString name = u"VORB_SP%1"_s.arg(++savepoints_);
    // Firebird prepares a savepoint statement like any other: the names repeat by depth, so each
    // text is prepared once per transaction. PostgreSQL cannot prepare them and runs them as sent.
    auto executarSavepoint = [this](const QString& sql) {
        if (config_.tipo == TipoCon::Firebird) {
            executarPreparado(preparadoNaTransacao(sql, false), sql, {});
            return;
        }
        QSqlQuery query(database());
        if (!query.exec(sql)) throw Nutilexception::CriarErroBanco(query.lastError(), config_.tipo, sql);
    };
    executarSavepoint(u"SAVEPOINT "_s + name);
    const size_t indice = niveisSavepoint_.size();
    niveisSavepoint_.push_back({nivelEscrita_, false});
    auto desfazer = [&] {
        if (niveisSavepoint_.size() > indice) {
            nivelEscrita_ = niveisSavepoint_[indice].nivel;
            niveisSavepoint_.resize(indice);
        }
        if (fisicaAberta_) {
            lerCursoresAbertos();
            QSqlQuery undo(database());
            undo.exec(u"ROLLBACK TO SAVEPOINT "_s + name);
            undo.exec(u"RELEASE SAVEPOINT "_s + name);
        }
        --savepoints_;
    };
    try {
        work();
    } catch (...) {
        desfazer();
        throw;
    }
    if (niveisSavepoint_.size() > indice && niveisSavepoint_[indice].desfeito) {
        // The work rolled an inner level back and carried on: none of it is kept.
        desfazer();
        throw EnError(
            u"A gravação foi desfeita porque uma etapa interna falhou; nenhum dado desta "
            "operação foi gravado."_s);
    }
    if (niveisSavepoint_.size() > indice) niveisSavepoint_.resize(indice);
    if (fisicaAberta_) {
        lerCursoresAbertos();
        try {
            executarSavepoint(u"RELEASE SAVEPOINT "_s + name);
        } catch (const EnError&) {
            // as before: a release that fails leaves the savepoint to the transaction's end
        }
    }
    --savepoints_;
}

std::unique_ptr<QSqlQuery> TnDMConexao::executar(const QString& sql, const ValoresSql& valores,
                                                 bool comResultado) {
    if (!aberta_) throw EnError(u"O banco de dados não está conectado."_s);
    lerCursoresAbertos();
    const SqlPreparado prepared = prepararSql(sql, config_.tipo, Nutil::PodeOnSQLConverte());
    auto query = std::make_unique<QSqlQuery>(database());
    query->setForwardOnly(true);
    // PostgreSQL gives exact decimals as text; the Firebird driver goes through double whatever
    // is asked, so it hands the double over and the cursor restores the scale.
    query->setNumericalPrecisionPolicy(config_.tipo == TipoCon::PostgreSql ? QSql::HighPrecision
                                                                           : QSql::LowPrecisionDouble);
    Nutil::LogDebug(prepared.texto);
    if (prepared.nomes.isEmpty()) {
        if (!query->exec(prepared.texto))
            throw Nutilexception::CriarErroBanco(query->lastError(), config_.tipo, sql);
        return query;
    }
    const QVariantList values = valoresDosMarcadores(prepared, valores);
    if (!query->prepare(prepared.texto))
        throw Nutilexception::CriarErroBanco(query->lastError(), config_.tipo, sql);
    for (int i = 0; i < values.size(); ++i) query->bindValue(i, valorParaBind(values.at(i)));
    if (!query->exec()) throw Nutilexception::CriarErroBanco(query->lastError(), config_.tipo, sql);
    return query;
}

int TnDMConexao::ExecuteCommand(const QString& sql, const ValoresSql& valores) {
    return executarComando(sql, valores, true);
}

void TnDMConexao::Executar(const QString& sql, const ValoresSql& valores) {
    executarComando(sql, valores, false);
}

int TnDMConexao::executarComando(const QString& sql, const ValoresSql& valores, bool contar) {
    lerCursoresAbertos();
    if (!fisicaAberta_ || valores.vazio()) {
        auto query = executar(sql, valores, false);
        return contar ? query->numRowsAffected() : 0;
    }
    ComandoPreparado& command = preparadoNaTransacao(sql, false);
    executarPreparado(command, sql, valores);
    // Counting costs the Firebird driver a call to the server: done only when asked.
    return contar ? command.query->numRowsAffected() : 0;
}

TnDMConexao::ComandoPreparado& TnDMConexao::preparadoNaTransacao(const QString& sql, bool consulta) {
    const bool converter = Nutil::PodeOnSQLConverte();
    const QString key =
        QString(consulta ? u'Q' : u'C') + (converter ? QLatin1Char('1') : QLatin1Char('0')) + sql;
    auto found = comandos_.find(key);
    if (found == comandos_.end()) {
        auto command = std::make_unique<ComandoPreparado>();
        command->preparado = prepararSql(sql, config_.tipo, converter);
        command->query = std::make_shared<QSqlQuery>(database());
        command->query->setForwardOnly(true);
        if (consulta)
            command->query->setNumericalPrecisionPolicy(
                config_.tipo == TipoCon::PostgreSql ? QSql::HighPrecision : QSql::LowPrecisionDouble);
        if (!command->query->prepare(command->preparado.texto))
            throw Nutilexception::CriarErroBanco(command->query->lastError(), config_.tipo, sql);
        found = comandos_.emplace(key, std::move(command)).first;
    }
    return *found->second;
}

void TnDMConexao::executarPreparado(ComandoPreparado& command, const QString& sql,
                                    const ValoresSql& valores) {
    const QVariantList values = valoresDosMarcadores(command.preparado, valores);
    for (int i = 0; i < values.size(); ++i) command.query->bindValue(i, valorParaBind(values.at(i)));
    Nutil::LogDebug(command.preparado.texto);
    if (!command.query->exec())
        throw Nutilexception::CriarErroBanco(command.query->lastError(), config_.tipo, sql);
}

std::unique_ptr<SqlCursor> TnDMConexao::ExecuteQuery(const QString& sql, const ValoresSql& valores) {
    lerCursoresAbertos();
    if (fisicaAberta_ && !valores.vazio()) {
        ComandoPreparado& query = preparadoNaTransacao(sql, true);
        // Held by a cursor still open (Firebird): this run takes a statement of its own.
        if (query.query.use_count() == 1) {
            executarPreparado(query, sql, valores);
            return std::make_unique<SqlCursor>(query.query, config_.tipo, this);
        }
    }
    return std::make_unique<SqlCursor>(executar(sql, valores, true), config_.tipo, this);
}

void TnDMConexao::ExecuteDirect(const QStringList& sqls) {
    for (const QString& sql : sqls) {
        if (sql.trimmed().isEmpty()) continue;
        Executar(sql);
    }
}

TnDMConexao& nDMConexao() {
    static TnDMConexao connection;
    return connection;
}
