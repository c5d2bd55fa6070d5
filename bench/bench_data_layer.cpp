// The dataset layer: 100,000 rows opened into a client dataset, 100,000 keys found through an
// index, filters and ranges over them, and 10,000 rows stored through the provider against the
// same rows inserted with raw Qt SQL. Engines as in BenchEngines.h.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <random>

#include "BenchEngines.h"
#include "framework/core/Bcd.h"
#include "framework/data/NutildbCDS.h"
#include "framework/data/TnDataSetProvider.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/db/Nutildb.h"

using namespace Qt::StringLiterals;

namespace {

const int kRows = bench::linhas(100000);
const int kStored = bench::linhas(10000);
const QString kSelect = u"select ID, NOME, VALOR, DATA from BENCHDADOS"_s;

void fill(const benchmark::State& state) {
    bench::fillOnce(state, u"BENCHDADOS"_s, kRows);
}

// The rows of BENCHDADOS in a dataset, opened once per engine for the in-memory benchmarks.
TnClientDataSet& rows(const benchmark::State& state) {
    static std::unique_ptr<TnClientDataSet> dataSet;
    if (!dataSet) {
        fill(state);
        dataSet = Nutildb::ExecutarSQL(kSelect);
    }
    return *dataSet;
}

void BM_OpenRows(benchmark::State& state) {
    fill(state);
    for (auto _ : state) {
        auto dataSet = Nutildb::ExecutarSQL(kSelect);
        benchmark::DoNotOptimize(dataSet->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FindKey(benchmark::State& state) {
    TnClientDataSet& dataSet = rows(state);
    dataSet.SetIndexFieldNames(u"ID"_s);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(0, kRows - 1);
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < kRows; ++i) found += dataSet.FindKey({key(random)}) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FilterAndRange(benchmark::State& state) {
    TnClientDataSet& dataSet = rows(state);
    for (auto _ : state) {
        dataSet.SetIndexFieldNames(u"ID"_s);
        dataSet.SetRange({20000}, {79999});
        dataSet.SetFilter(u"VALOR > 50000 and NOME <> 'item 60000'"_s);
        dataSet.SetFiltered(true);
        benchmark::DoNotOptimize(dataSet.RecordCount());
        dataSet.SetFiltered(false);
        dataSet.CancelRange();
    }
}

void BM_StoreRaw(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::recreate(state, u"BENCHGRAVADOS"_s);
        state.ResumeTiming();
        bench::insertRaw(u"BENCHGRAVADOS"_s, kStored);
    }
    state.SetItemsProcessed(state.iterations() * kStored);
}

void BM_StoreProvider(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::recreate(state, u"BENCHGRAVADOS"_s);
        TnDataSetProvider provider(u"BENCHGRAVADOS"_s);
        provider.SetChavePrimaria(u"ID"_s);
        auto dataSet = Nutildb::ExecutarSQL(u"select ID, NOME, VALOR, DATA from BENCHGRAVADOS"_s);
        dataSet->SetProvedor(&provider);
        state.ResumeTiming();
        TnField& id = dataSet->FieldByName(u"ID"_s);
        TnField& nome = dataSet->FieldByName(u"NOME"_s);
        TnField& valor = dataSet->FieldByName(u"VALOR"_s);
        TnField& data = dataSet->FieldByName(u"DATA"_s);
        for (int i = 0; i < kStored; ++i) {
            dataSet->Append();
            id.SetAsInteger(i);
            nome.SetAsString(u"item %1"_s.arg(i));
            valor.SetAsBCD(Bcd::fromString(u"%1.25"_s.arg(i)));
            data.SetAsDate(QDate(2024, 1, 1 + i % 28));
            dataSet->Post();
        }
        if (dataSet->ApplyUpdates(0) != 0) state.SkipWithError("the provider refused rows");
    }
    state.SetItemsProcessed(state.iterations() * kStored);
}

void engines(benchmark::internal::Benchmark* benchmark) {
    bench::engines(benchmark);
}
void inMemory(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenRows)->Apply(engines)->Iterations(3);
BENCHMARK(BM_FindKey)->Apply(inMemory);
BENCHMARK(BM_FilterAndRange)->Apply(inMemory);
BENCHMARK(BM_StoreRaw)->Apply(engines)->Iterations(3);
BENCHMARK(BM_StoreProvider)->Apply(engines)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::executar(argc, argv);
}
