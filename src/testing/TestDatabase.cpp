#include "testing/TestDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QUuid>

#include "framework/core/Errors.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"
#if __has_include("framework/db/Conversao.h")
#include "framework/db/Conversao.h"
#define VORB_HAS_CONVERSION 1
#include "framework/db/Esquema.h"
#endif

using namespace Qt::StringLiterals;

namespace {

QString env(const char* name) {
    return qEnvironmentVariable(name);
}

// One template per schema when the tests name a cache folder of their own (tools/test.sh gives each
// run a fresh one): the test programs that link the same tables and reference rows share it, so
// the conversion runs once per run instead of once per program. A program that reacts to the end of
// a conversion (Nutil::FDepoisConverter) may seed rows of its own and keeps a template of its own,
// and so does every program when the cache folder outlives the build (the default temp folder).
QString templateKey() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QByteArray seed = program.absoluteFilePath().toUtf8() + '|' +
                      QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + '|' +
                      QByteArray::number(program.size());
#ifdef VORB_HAS_CONVERSION
    if (!env("VORB_TEST_CACHE").isEmpty() && !Nutil::FDepoisConverter) {
        const EsquemaBanco& esquema = EsquemaRegistrado();
        seed = esquema.textoCanonico().toUtf8();
        for (const EsquemaBanco::ArquivoDados& dados : esquema.arquivosDados()) {
            QFile file(dados.arquivo);
            seed += '\n' + dados.arquivo.toUtf8() + '\n' +
                    (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
    }
#endif
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex().left(16));
}

QString cacheFolder() {
    QString folder = env("VORB_TEST_CACHE");
    if (folder.isEmpty()) folder = QDir::temp().filePath(u"vorb-test-cache"_s);
    QDir().mkpath(folder);
    return folder;
}

void convert() {
#ifdef VORB_HAS_CONVERSION
    ConverterBanco();
#endif
}

ConexaoConfig postgresConfig(const QString& database) {
    ConexaoConfig config;
    config.tipo = TipoCon::PostgreSql;
    config.host = env("VORB_TEST_PGHOST");
    config.porta = env("VORB_TEST_PGPORT").isEmpty() ? 5432 : env("VORB_TEST_PGPORT").toInt();
    config.usuario = env("VORB_TEST_PGUSER").isEmpty() ? u"postgres"_s : env("VORB_TEST_PGUSER");
    config.banco = database;
    return config;
}

QString firebirdTemplate() {
    const QString folder = cacheFolder();
    const QString path = QDir(folder).filePath(u"firebird-%1.fdb"_s.arg(templateKey()));
    QLockFile lock(path + u".lock"_s);
    lock.setStaleLockTime(0);
    lock.lock();
    if (!QFileInfo::exists(path)) {
        const QString building = path + u".building"_s;
        QFile::remove(building);
        ConexaoConfig config;
        config.tipo = TipoCon::Firebird;
        config.arquivo = building;
        config.usuario = u"SYSDBA"_s;
        TnDMConexao connection;
        connection.Conectar(config, true);
        connection.Desconectar();
        {
            TnDMConexao& main = nDMConexao();
            main.Conectar(config, false);
            convert();
            Nutilsequence::FecharConexao();
            main.Desconectar();
        }
        QFile::rename(building, path);
    }
    return path;
}

// Runs a statement on the maintenance database of the test server.
void postgresMaintenance(const QStringList& statements) {
    TnDMConexao connection;
    connection.Conectar(postgresConfig(u"postgres"_s), false);
    connection.ExecuteDirect(statements);
    connection.Desconectar();
}

QString postgresTemplate() {
    const QString name = u"vorbtpl_%1"_s.arg(templateKey());
    // Test programs run side by side; one of them builds the template while the others wait.
    QLockFile lock(QDir(cacheFolder()).filePath(name + u".lock"_s));
    lock.setStaleLockTime(0);
    lock.lock();
    TnDMConexao connection;
    connection.Conectar(postgresConfig(u"postgres"_s), false);
    const bool exists =
        connection.ExecuteQuery(u"select 1 from pg_database where datname = :pNome"_s, {name})->next();
    connection.Desconectar();
    if (!exists) {
        const QString building = name + u"_b"_s;
        postgresMaintenance(
            {u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(building),
             u"CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'"_s.arg(
                 building)});
        TnDMConexao& main = nDMConexao();
        main.Conectar(postgresConfig(building), false);
        convert();
        Nutilsequence::FecharConexao();
        main.Desconectar();
        postgresMaintenance({u"ALTER DATABASE %1 RENAME TO %2"_s.arg(building, name)});
    }
    return name;
}

}  // namespace

TestDatabase::TestDatabase() = default;
TestDatabase::~TestDatabase() = default;

TipoCon TestDatabase::engine() {
    return env("VORB_TEST_ENGINE").compare(u"postgresql"_s, Qt::CaseInsensitive) == 0 ? TipoCon::PostgreSql
                                                                                      : TipoCon::Firebird;
}

void TestDatabase::SetUp() {
    try {
        if (engine() == TipoCon::PostgreSql) {
            if (env("VORB_TEST_PGHOST").isEmpty())
                FAIL() << "VORB_TEST_PGHOST names no PostgreSQL server for the postgresql run of this test";
            const QString source = postgresTemplate();
            postgresDatabase_ = u"vorbtest_%1"_s.arg(QUuid::createUuid().toString(QUuid::Id128).left(20));
            postgresMaintenance({u"CREATE DATABASE %1 TEMPLATE %2"_s.arg(postgresDatabase_, source)});
            config_ = postgresConfig(postgresDatabase_);
        } else {
            const QString source = firebirdTemplate();
            folder_ = std::make_unique<QTemporaryDir>();
            config_.tipo = TipoCon::Firebird;
            config_.usuario = u"SYSDBA"_s;
            config_.arquivo = folder_->filePath(u"test.fdb"_s);
            if (!QFile::copy(source, config_.arquivo)) FAIL() << "could not copy the template database";
            QFile::setPermissions(config_.arquivo, QFile::ReadOwner | QFile::WriteOwner);
        }
        nDMConexao().Conectar(config_, false);
    } catch (const EnError& error) {
        FAIL() << "test database: " << error.message().toStdString();
    }
}

void TestDatabase::TearDown() {
    Nutilsequence::FecharConexao();
    nDMConexao().Desconectar();
    if (!postgresDatabase_.isEmpty()) {
        try {
            postgresMaintenance({u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(postgresDatabase_)});
        } catch (const EnError&) {
        }
    }
    folder_.reset();
}
