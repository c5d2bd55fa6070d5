// The database layer against raw Qt SQL on the same work, on embedded Firebird and, when
// VORB_BENCH_PGHOST names a PostgreSQL server (socket folder or host; user postgres), on
// PostgreSQL (see BenchEngines.h). tools/bench.sh starts a throw-away cluster and runs this.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "BenchEngines.h"
#include "framework/db/Nutildb.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

namespace {

const int kRows = bench::linhas(100000);
const int kLookups = bench::linhas(1000);

using bench::connect;
using bench::recreate;

void fill(const benchmark::State& state) {
    bench::fillOnce(state, QStringLiteral("BENCHITEM"), kRows);
}

void BM_InsertRaw(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        recreate(state, QStringLiteral("BENCHINSERT"));
        state.ResumeTiming();
        bench::insertRaw(QStringLiteral("BENCHINSERT"), kRows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertLayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        recreate(state, QStringLiteral("BENCHINSERT"));
        state.ResumeTiming();
        bench::insertLayer(QStringLiteral("BENCHINSERT"), kRows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadRaw(benchmark::State& state) {
    fill(state);
    for (auto _ : state) {
        QSqlQuery query(nDMConexao().database());
        query.setForwardOnly(true);
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        query.exec(QStringLiteral("select ID, NOME, VALOR, DATA from BENCHITEM"));
        qint64 sum = 0;
        while (query.next()) {
            sum += query.value(0).toInt();
            benchmark::DoNotOptimize(query.value(1).toString());
            benchmark::DoNotOptimize(query.value(2).toString());
            benchmark::DoNotOptimize(query.value(3).toDate());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadLayer(benchmark::State& state) {
    fill(state);
    for (auto _ : state) {
        auto cursor =
            nDMConexao().ExecuteQuery(QStringLiteral("select ID, NOME, VALOR, DATA from BENCHITEM"));
        qint64 sum = 0;
        while (cursor->next()) {
            sum += cursor->value(0).toInt();
            benchmark::DoNotOptimize(cursor->value(1));
            benchmark::DoNotOptimize(cursor->value(2));
            benchmark::DoNotOptimize(cursor->value(3));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Reads the size of a document's items (20 rows, an exact decimal among the columns), each in
// its own statement inside one read transaction: what a per-document process reads.
constexpr int kLinhasPorLeitura = 20;
const int kLeituras = bench::linhas(1000);

void BM_ReadDocumentsRaw(benchmark::State& state) {
    fill(state);
    QSqlDatabase db = nDMConexao().database();
    for (auto _ : state) {
        db.transaction();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("select ID, NOME, VALOR, DATA from BENCHITEM where ID between ? and ?"));
        for (int i = 0; i < kLeituras; ++i) {
            const int first = i * 97 % (kRows - kLinhasPorLeitura);
            query.bindValue(0, first);
            query.bindValue(1, first + kLinhasPorLeitura - 1);
            query.exec();
            while (query.next()) {
                benchmark::DoNotOptimize(query.value(0).toInt());
                benchmark::DoNotOptimize(query.value(2).toDouble());
            }
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * kLeituras);
}

void BM_ReadDocumentsLayer(benchmark::State& state) {
    fill(state);
    TnDMConexao& connection = nDMConexao();
    for (auto _ : state) {
        connection.StartTransactionRO(1);
        for (int i = 0; i < kLeituras; ++i) {
            const int first = i * 97 % (kRows - kLinhasPorLeitura);
            auto cursor = connection.ExecuteQuery(
                QStringLiteral("select ID, NOME, VALOR, DATA from BENCHITEM where ID between :pDe and :pAte"),
                {first, first + kLinhasPorLeitura - 1});
            while (cursor->next()) {
                benchmark::DoNotOptimize(cursor->value(0));
                benchmark::DoNotOptimize(cursor->value(2));
            }
        }
        connection.CommitRO(1);
    }
    state.SetItemsProcessed(state.iterations() * kLeituras);
}

void BM_LookupRaw(benchmark::State& state) {
    fill(state);
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) {
            QSqlQuery query(nDMConexao().database());
            query.setForwardOnly(true);
            query.exec(QStringLiteral("select NOME from BENCHITEM where ID = %1").arg(i * 97 % kRows));
            if (query.next()) benchmark::DoNotOptimize(query.value(0).toString());
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void BM_LookupLayer(benchmark::State& state) {
    fill(state);
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i)
            benchmark::DoNotOptimize(
                TnDMSQLDataSet::PegarValorCampo(QStringLiteral("BENCHITEM"), QStringLiteral("NOME"),
                                                QStringLiteral("ID = %1").arg(i * 97 % kRows)));
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void engines(benchmark::internal::Benchmark* benchmark) {
    bench::engines(benchmark);
    benchmark->Iterations(3);
}

BENCHMARK(BM_InsertRaw)->Apply(engines);
BENCHMARK(BM_InsertLayer)->Apply(engines);
BENCHMARK(BM_ReadRaw)->Apply(engines);
BENCHMARK(BM_ReadLayer)->Apply(engines);
BENCHMARK(BM_ReadDocumentsRaw)->Apply(engines);
BENCHMARK(BM_ReadDocumentsLayer)->Apply(engines);
BENCHMARK(BM_LookupRaw)->Apply(engines);
BENCHMARK(BM_LookupLayer)->Apply(engines);

}  // namespace

int main(int argc, char** argv) {
    return bench::executar(argc, argv);
}
