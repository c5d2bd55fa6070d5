#pragma once

// The databases the benchmarks run on: an embedded Firebird file in a temporary folder, and a
// new database on the PostgreSQL server that VORB_BENCH_PGHOST names (socket folder or host;
// user postgres), when it names one. A benchmark's argument picks the engine: 0 or 3.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <memory>

#include "framework/data/Nutilform.h"
#include "framework/db/Nutildb.h"
#include "framework/db/TnDMConexao.h"

namespace bench {

// The quick mode of tools/bench.sh (VORB_BENCH_RAPIDO set): every benchmark runs on a hundredth
// of its rows, only to show that it still builds and runs. Figures are never taken from it.
inline bool rapido() {
    return qEnvironmentVariableIsSet("VORB_BENCH_RAPIDO");
}
inline int linhas(int completo) {
    return rapido() ? std::max(1, completo / 100) : completo;
}
// The documents of a benchmark: VORB_BENCH_DOCUMENTOS gives another number for a closer look.
inline int documentos(int completo) {
    return qEnvironmentVariableIsSet("VORB_BENCH_DOCUMENTOS")
               ? qEnvironmentVariableIntValue("VORB_BENCH_DOCUMENTOS")
               : linhas(completo);
}

struct Engine {
    ConexaoConfig config;
    std::unique_ptr<QTemporaryDir> folder;
};

inline Engine& firebird() {
    static Engine engine = [] {
        Engine result;
        result.folder = std::make_unique<QTemporaryDir>();
        result.config.tipo = TipoCon::Firebird;
        result.config.usuario = QStringLiteral("SYSDBA");
        result.config.arquivo = result.folder->filePath(QStringLiteral("bench.fdb"));
        return result;
    }();
    return engine;
}

inline Engine& postgres() {
    static Engine engine = [] {
        Engine result;
        result.config.tipo = TipoCon::PostgreSql;
        result.config.host = qEnvironmentVariable("VORB_BENCH_PGHOST");
        result.config.usuario = QStringLiteral("postgres");
        result.config.banco = QStringLiteral("postgres");
        TnDMConexao maintenance;
        maintenance.Conectar(result.config, false);
        const QString name =
            QStringLiteral("vorbbench_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        maintenance.ExecuteDirect({QStringLiteral("CREATE DATABASE %1").arg(name)});
        maintenance.Desconectar();
        result.config.banco = name;
        return result;
    }();
    return engine;
}

// Connects the process connection to the engine of the benchmark's argument.
inline void connect(const benchmark::State& state) {
    TnDMConexao& connection = nDMConexao();
    const ConexaoConfig& config = (state.range(0) == 0 ? firebird() : postgres()).config;
    if (!connection.Conectado() || connection.config().descricao() != config.descricao())
        connection.Conectar(config, true);
}

// Drops (when there) and creates a table of the benchmarks: ID, NOME, VALOR, DATA.
inline void recreate(const benchmark::State& state, const QString& table) {
    connect(state);
    try {
        nDMConexao().ExecuteDirect({QStringLiteral("drop table ") + table});
    } catch (...) {
    }
    nDMConexao().ExecuteDirect({QStringLiteral("create table %1 (ID integer not null primary key, NOME "
                                               "varchar(40), VALOR numeric(18,2), DATA date)")
                                    .arg(table)});
}

// Inserts rows 0..rows-1 into a benchmark table in one transaction with raw Qt SQL: the
// yardstick of the layer.
inline void insertRaw(const QString& table, int rows) {
    QSqlDatabase db = nDMConexao().database();
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("insert into %1 (ID, NOME, VALOR, DATA) values (?, ?, ?, ?)").arg(table));
    for (int i = 0; i < rows; ++i) {
        query.bindValue(0, i);
        query.bindValue(1, QStringLiteral("item %1").arg(i));
        query.bindValue(2, i * 1.25);
        query.bindValue(3, QDate(2024, 1, 1 + i % 28));
        query.exec();
    }
    db.commit();
}

// The same rows through the layer: named parameters, write transaction 1.
inline void insertLayer(const QString& table, int rows) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1);
    const QString sql =
        QStringLiteral("insert into %1 (ID, NOME, VALOR, DATA) values (:pId, :pNome, :pValor, :pData)")
            .arg(table);
    for (int i = 0; i < rows; ++i)
        Nutildb::ExecutarSQLDireto(
            sql, {i, QStringLiteral("item %1").arg(i), i * 1.25, QDate(2024, 1, 1 + i % 28)});
    connection.Commit(1);
}

// The table that reads and look-ups work on: filled once per engine, then settled (PostgreSQL
// statistics and visibility), so that every benchmark sees the same state.
inline void fillOnce(const benchmark::State& state, const QString& table, int rows) {
    static bool filled[4] = {};
    if (filled[state.range(0)]) {
        connect(state);
        return;
    }
    recreate(state, table);
    insertLayer(table, rows);
    if (nDMConexao().PegarTipoCon() == TipoCon::PostgreSql)
        nDMConexao().ExecuteDirect({QStringLiteral("VACUUM ANALYZE ") + table});
    filled[state.range(0)] = true;
}

// Both engines when a PostgreSQL server is named, else Firebird alone.
inline void engines(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0);
    if (!qEnvironmentVariableIsEmpty("VORB_BENCH_PGHOST")) benchmark->Arg(3);
    benchmark->Unit(benchmark::kMillisecond);
}

// The main of a benchmark program without screens: runs the benchmarks the command line asks
// for, then frees the modules they opened and the connection.
inline int executar(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Nutilform::DestruirTodosDM();
    nDMConexao().Desconectar();
    return 0;
}

}  // namespace bench
