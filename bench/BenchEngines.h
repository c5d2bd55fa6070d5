#pragma once

// The databases the benchmarks run on: an embedded Firebird file in a temporary folder, and a
// new database on the PostgreSQL server that VORB_BENCH_PGHOST names (socket folder or host;
// user postgres), when it names one. A benchmark's argument picks the engine: 0 or 3.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QUuid>
#include <memory>

#include "framework/db/TnDMConexao.h"

namespace bench {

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
        const QString name = QStringLiteral("vorbbench_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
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

// Both engines when a PostgreSQL server is named, else Firebird alone.
inline void engines(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0);
    if (!qEnvironmentVariableIsEmpty("VORB_BENCH_PGHOST")) benchmark->Arg(3);
    benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace bench
