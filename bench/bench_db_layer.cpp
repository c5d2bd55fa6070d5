// The database layer against raw Qt SQL on the same work, on embedded Firebird and, when
// VORB_BENCH_PGHOST names a PostgreSQL server (socket folder or host; user postgres), on
// PostgreSQL (see BenchEngines.h). tools/bench.sh starts a throw-away cluster and runs this.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "BenchEngines.h"
#include "framework/db/InsercaoEmMassa.h"
#include "framework/db/Nutildb.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const int kRows = bench::linhas(100000);
const int kLookups = bench::linhas(1000);

using bench::connect;
using bench::recreate;

void fill(const benchmark::State& state) {
    bench::fillOnce(state, u"BENCHITEM"_s, kRows);
}

void BM_InsertRaw(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        recreate(state, u"BENCHINSERT"_s);
        state.ResumeTiming();
        bench::insertRaw(u"BENCHINSERT"_s, kRows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertLayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        recreate(state, u"BENCHINSERT"_s);
        state.ResumeTiming();
        bench::insertLayer(u"BENCHINSERT"_s, kRows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The same rows through the layer's bulk path.
void BM_InsertBulkLayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        recreate(state, u"BENCHINSERT"_s);
        state.ResumeTiming();
        InsercaoEmMassa insercao(u"BENCHINSERT"_s, {u"ID"_s, u"NOME"_s, u"VALOR"_s, u"DATA"_s});
        for (int i = 0; i < kRows; ++i)
            insercao.Adicionar({i, u"item %1"_s.arg(i), i * 1.25, QDate(2024, 1, 1 + i % 28)});
        insercao.Gravar();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The engine's own bulk load of the same rows, the floor of any bulk path: COPY from a file on
// PostgreSQL (the server reads it), EXECUTE BLOCK of 400 literal inserts on Firebird.
void BM_InsertEngineBulk(benchmark::State& state) {
    const bool postgres = state.range(0) == 3;
    const QString file =
        QDir::temp().filePath(u"vorb-bench-copy-%1.csv"_s.arg(QCoreApplication::applicationPid()));
    for (auto _ : state) {
        state.PauseTiming();
        recreate(state, u"BENCHINSERT"_s);
        state.ResumeTiming();
        QSqlDatabase db = nDMConexao().database();
        QSqlQuery query(db);
        if (postgres) {
            QFile csv(file);
            csv.open(QIODevice::WriteOnly | QIODevice::Truncate);
            for (int i = 0; i < kRows; ++i)
                csv.write(u"%1,item %1,%2,2024-01-%3\n"_s.arg(i)
                              .arg(i * 1.25, 0, 'f', 2)
                              .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                              .toUtf8());
            csv.close();
            csv.setPermissions(csv.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup);
            if (!query.exec(
                    u"copy BENCHINSERT (ID, NOME, VALOR, DATA) from '%1' with (format csv)"_s.arg(file))) {
                state.SkipWithError("COPY failed");
                break;
            }
            continue;
        }
        db.transaction();
        constexpr int kPorBloco = 400;
        for (int inicio = 0; inicio < kRows; inicio += kPorBloco) {
            QString bloco = u"execute block as begin\n"_s;
            for (int i = inicio; i < std::min(kRows, inicio + kPorBloco); ++i)
                bloco += u"insert into BENCHINSERT values (%1, 'item %1', %2, '2024-01-%3');\n"_s.arg(i)
                             .arg(i * 1.25, 0, 'f', 2)
                             .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            query.exec(bloco + u"end"_s);
        }
        db.commit();
    }
    QFile::remove(file);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A period loaded, deleted and loaded again three times on Firebird, where each deletion leaves
// old versions of the rows behind for the engine to collect: the time of each load.
void BM_RecarregarPeriodoExcluido(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        recreate(state, u"BENCHINSERT"_s);
        state.ResumeTiming();
        for (int rodada = 1; rodada <= 4; ++rodada) {
            QElapsedTimer relogio;
            relogio.start();
            bench::insertLayer(u"BENCHINSERT"_s, kRows);
            state.counters[u"carga%1_ms"_s.arg(rodada).toStdString()] = relogio.elapsed();
            nDMConexao().Executar(u"delete from BENCHINSERT"_s);
        }
    }
}

void BM_ReadRaw(benchmark::State& state) {
    fill(state);
    for (auto _ : state) {
        QSqlQuery query(nDMConexao().database());
        query.setForwardOnly(true);
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        query.exec(u"select ID, NOME, VALOR, DATA from BENCHITEM"_s);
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
        auto cursor = nDMConexao().ExecuteQuery(u"select ID, NOME, VALOR, DATA from BENCHITEM"_s);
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
        query.prepare(u"select ID, NOME, VALOR, DATA from BENCHITEM where ID between ? and ?"_s);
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
                u"select ID, NOME, VALOR, DATA from BENCHITEM where ID between :pDe and :pAte"_s,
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
            query.exec(u"select NOME from BENCHITEM where ID = %1"_s.arg(i * 97 % kRows));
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
                TnDMSQLDataSet::PegarValorCampo(u"BENCHITEM"_s, u"NOME"_s, u"ID = %1"_s.arg(i * 97 % kRows)));
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void engines(benchmark::internal::Benchmark* benchmark) {
    bench::engines(benchmark);
    benchmark->Iterations(3);
}

BENCHMARK(BM_InsertRaw)->Apply(engines);
BENCHMARK(BM_InsertLayer)->Apply(engines);
BENCHMARK(BM_InsertBulkLayer)->Apply(engines);
BENCHMARK(BM_InsertEngineBulk)->Apply(engines);
BENCHMARK(BM_RecarregarPeriodoExcluido)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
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
