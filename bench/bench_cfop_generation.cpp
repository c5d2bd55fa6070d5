// The CFOP lines of 10,000 stored entry documents of 20 items each rebuilt through the
// operation-nature service (read the items, generate lines and totals, write them), against
// reading the same items once, document by document, with the service's own query. Twice: inside
// one write transaction over all documents, and with a commit per document as the items screen
// does. Engines as in BenchEngines.h.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "BenchEngines.h"
#include "cfop/generation/ServicoNatureza.h"
#include "framework/db/Conversao.h"
#include "framework/db/SqlCursor.h"

using namespace Qt::StringLiterals;

namespace {

// The figures are taken at 10,000 (see bench::documentos).
const int kDocumentos = bench::documentos(10000);
constexpr int kItens = 20;
constexpr int kProdutos = 200;
const QDate kData(2026, 3, 10);
// Natures of the documents: ICMS at two rates, ICMS with ST, ISS only, ICMS and ISS.
constexpr int kNaturezas[] = {5102, 5405, 5933, 5949};

void executar(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) throw std::runtime_error(sql.toStdString());
}

// Company 1 with establishment 1, its natures and products, and the documents with their items,
// written once per engine in one transaction with raw Qt SQL.
void preparar(const benchmark::State& state) {
    static bool pronto[4] = {};
    bench::connect(state);
    if (pronto[state.range(0)]) return;
    ConverterBanco();
    QSqlDatabase db = nDMConexao().database();
    db.transaction();
    QSqlQuery query(db);
    executar(query, u"insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'ALFA')"_s);
    executar(query,
             u"insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, SIGLAESTADO) values "
             "(1, 1, 'Matriz', 'SC')"_s);
    executar(query, u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (1, 'F', 'SC')"_s);
    for (int cfop : kNaturezas)
        executar(query,
                 u"insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAICMS, "
                 "APURAISS, EXVALORADICIONAL, CODIGOTABCTBFISVLRCONTABIL) values (1, 1, %1, "
                 "'Natureza', '%2', '%3', 1, 7)"_s.arg(cfop)
                     .arg(cfop == 5933 ? 0 : 1)
                     .arg(cfop == 5933 || cfop == 5949 ? 1 : 0));
    for (int p = 1; p <= kProdutos; ++p)
        executar(query,
                 u"insert into PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, "
                 "DACONTIPORECEITA) values (1, %1, 'Produto', %2)"_s.arg(p)
                     .arg(p % 25 == 0 ? 10 : 0));
    QSqlQuery documento(db);
    documento.prepare(
        u"insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, "
        "CODIGOPESSOA, NUMERONF, ESPECIENF, DATALCTOFIS) values (1, ?, 1, 1, ?, 'NF', ?)"_s);
    QSqlQuery item(db);
    item.prepare(
        u"insert into LCTOFISENTPRODUTO (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, CODIGOESTAB, "
        "DATALCTOFIS, CODIGOPRODUTO, "
        "CODIGOCFOP, CODIGOSITUACAOTRIBUT, CSTISS, BASECALCULOICMS, BASECALCULOISS, ALIQICMS, "
        "ALIQISS, VALORTOTAL, "
        "VALORDESCONTO, VLRFRETE, VALORSUBTRIBUT, BASECALCULOIPI, VALORIPI, VALORDESPESA) "
        "values (1, ?, ?, 1, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    static const int csts[] = {0, 20, 40, 60, 90, 10};
    for (int d = 1; d <= kDocumentos; ++d) {
        // As LoteEscrita does: PostgreSQL's foreign-key checks keep the plans of the nearly empty
        // tables unless their statistics follow the load (quadratic otherwise).
        if (d >= 64 && (d & (d - 1)) == 0 && nDMConexao().PegarTipoCon() == TipoCon::PostgreSql)
            executar(query, u"ANALYZE LCTOFISENT, PRODUTO"_s);
        documento.addBindValue(d);
        documento.addBindValue(d);
        documento.addBindValue(kData);
        if (!documento.exec()) throw std::runtime_error("documento");
        for (int s = 1; s <= kItens; ++s) {
            const int n = d * kItens + s;
            const int cfop = kNaturezas[n % 4];
            const double total = 10 + n % 997;
            const bool iss = cfop == 5933;
            const QVariantList valores = {d,
                                          s,
                                          kData,
                                          1 + n % kProdutos,
                                          cfop,
                                          csts[n % 6],
                                          n % 12,
                                          iss ? 0.0 : total * 0.8,
                                          iss ? total : 0.0,
                                          iss ? 0.0 : (n % 2 ? 18.0 : 12.0),
                                          iss ? 5.0 : 0.0,
                                          total,
                                          n % 3,
                                          n % 5,
                                          cfop == 5405 ? total * 0.1 : 0.0,
                                          total,
                                          total * 0.05,
                                          n % 7};
            for (const QVariant& valor : valores) item.addBindValue(valor);
            if (!item.exec()) throw std::runtime_error("item");
        }
    }
    db.commit();
    if (nDMConexao().PegarTipoCon() == TipoCon::PostgreSql) nDMConexao().ExecuteDirect({u"VACUUM ANALYZE"_s});
    pronto[state.range(0)] = true;
}

// The items of every document read once, document by document in one read-only transaction,
// every value consumed: with the service's own column list, or with every column of the table.
double lerItensUmaVez(const QString& colunas) {
    QElapsedTimer relogio;
    relogio.start();
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransactionRO(1);
    double soma = 0;
    const QString sql =
        u"select %1 from LCTOFISENTPRODUTO where CODIGOEMPRESA = :pEmpresa and "
        "CHAVELCTOFISENT = :pChave "_s.arg(colunas);
    for (int d = 1; d <= kDocumentos; ++d) {
        const auto cursor = conexao.ExecuteQuery(sql, {1, d});
        while (cursor->next())
            for (int c = 0; c < cursor->columnCount(); ++c) soma += cursor->value(c).isNull() ? 0 : 1;
    }
    conexao.CommitRO(1);
    benchmark::DoNotOptimize(soma);
    return relogio.nsecsElapsed() / 1e6;
}

// Rebuilds every document; with `umaTransacao` the run holds one write transaction around them
// all (a process over a period), else each document commits on its own (the items screen).
void recalcular(benchmark::State& state, bool umaTransacao) {
    QElapsedTimer preparo;
    preparo.start();
    preparar(state);
    state.counters["preparo_s"] = preparo.nsecsElapsed() / 1e9;
    const double leituraMs = lerItensUmaVez(TVorbServicoNatureza::ColunasItemLidas());
    const double leituraTodasMs = lerItensUmaVez(u"*"_s);
    double recalculoMs = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        if (umaTransacao) nDMConexao().StartTransaction(1);
        for (int d = 1; d <= kDocumentos; ++d) ServicoNatureza().RecalcularCFOPLancamentoEnt(1, d, 1, kData);
        if (umaTransacao) nDMConexao().Commit(1);
        const double ms = relogio.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000);
        recalculoMs += ms;
    }
    recalculoMs /= static_cast<double>(state.iterations());
    state.counters["ms_por_documento"] = recalculoMs / kDocumentos;
    state.counters["leitura_ms_por_documento"] = leituraMs / kDocumentos;
    state.counters["razao_recalculo_leitura"] = recalculoMs / leituraMs;
    state.counters["leitura_todas_colunas_ms_por_documento"] = leituraTodasMs / kDocumentos;
    state.SetItemsProcessed(state.iterations() * kDocumentos);
}

void BM_RecalcularCFOPUmaTransacao(benchmark::State& state) {
    recalcular(state, true);
}
void BM_RecalcularCFOPTransacaoPorDocumento(benchmark::State& state) {
    recalcular(state, false);
}

void engines(benchmark::internal::Benchmark* benchmark) {
    bench::engines(benchmark);
    benchmark->UseManualTime()->Iterations(1);
}

BENCHMARK(BM_RecalcularCFOPUmaTransacao)->Apply(engines);
BENCHMARK(BM_RecalcularCFOPTransacaoPorDocumento)->Apply(engines);

}  // namespace

int main(int argc, char** argv) {
    return bench::executar(argc, argv);
}
