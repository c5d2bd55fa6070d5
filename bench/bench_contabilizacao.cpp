// The posting of a month to accounting: 10,000 entries of three tax lines each, posted through
// their accounting table (four rows per document) by the period run in the writing mode, against
// the yardstick of one INSERT ... SELECT that writes the same number of postings.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "BenchEngines.h"
#include "framework/data/Nutilform.h"
#include "framework/db/Conversao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/process/ExecucaoProcesso.h"
#include "framework/process/TnDMPowerParam.h"

using namespace Qt::StringLiterals;

namespace {

const int kDocumentos = bench::documentos(10000);

void executar(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) throw std::runtime_error(sql.toStdString());
}

// Company 1 with its chart of accounts, a table of four lines and the month's entries, once per
// engine.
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
             u"insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, SIGLAESTADO) "
             "values (1, 1, 'Matriz', 'SC')"_s);
    executar(query, u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (1, 'F', 'SC')"_s);
    executar(query, u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTABILIZA) values (1, 1, 1)"_s);
    for (int cfop : {1102, 1403, 1933})
        executar(query,
                 u"insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) values "
                 "(1, 1, %1, 'Natureza')"_s.arg(cfop));
    for (int conta : {1101, 1150, 2101})
        executar(
            query,
            u"insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, TIPOCONTA) values (1, %1, 'A')"_s.arg(conta));
    executar(query,
             u"insert into HISTCTB (CODIGOEMPRESA, CODIGOHISTCTB, DESCRHISTCTB) values (1, 10, 'C')"_s);
    executar(query,
             u"insert into TABELACTBFIS (CODIGOEMPRESA, CODIGOTABCTBFIS, FORMATABCTBFIS) "
             "values (1, 5, 1)"_s);
    const char* linhas[] = {"1, 1, 1101, 10, 'NF [NUMNF]', 'vlrContabil'",
                            "2, -1, 2101, 10, null, 'vlrContabil'", "3, 1, 1150, null, null, 'vlrICMS'",
                            "4, -1, 1101, null, null, 'vlrICMS'"};
    for (const char* linha : linhas)
        executar(query,
                 u"insert into TABELACTBFISLCTOCTB (CODIGOEMPRESA, CODIGOTABCTBFIS, SEQ, "
                 "NATURLCTOCTB, CONTACTB, CODIGOHISTCTB, COMPLHISTCTB, REGRAVALORLCTOCTB) values "
                 "(1, 5, %1)"_s.arg(QLatin1String(linha)));
    QSqlQuery documento(db);
    documento.prepare(
        u"insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, "
        "CODIGOPESSOA, NUMERONF, ESPECIENF, DATALCTOFIS, VALORCONTABIL) values (1, ?, 1, "
        "1, ?, 'NF', ?, 300)"_s);
    QSqlQuery linha(db);
    linha.prepare(
        u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
        "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
        "VALORIMPOSTO, CODIGOTABCTBFIS) values (1, ?, ?, 1, 17, ?, 1, 100, 100, 17, 5)"_s);
    for (int d = 1; d <= kDocumentos; ++d) {
        const QDate data(2026, 3, 1 + d % 28);
        documento.addBindValue(d);
        documento.addBindValue(d);
        documento.addBindValue(data);
        if (!documento.exec()) throw std::runtime_error("documento");
        for (int cfop : {1102, 1403, 1933}) {
            linha.addBindValue(d);
            linha.addBindValue(cfop);
            linha.addBindValue(data);
            if (!linha.exec()) throw std::runtime_error("linha");
        }
    }
    db.commit();
    pronto[state.range(0)] = true;
}

int postagens() {
    return TnDMSQLDataSet::PegarQtdRegistro(u"LCTOCTB"_s, u"CHAVELCTOCTB"_s, QString());
}

void BM_ContabilizarMes(benchmark::State& state) {
    preparar(state);
    for (auto _ : state) {
        nDMConexao().ExecuteCommand(u"delete from LCTOCTB"_s);
        auto processo = Nutilform::CriarDMNovo<TnDMPowerParam>(u"TVorbDPContabilizacao"_s);
        processo->LimparParamsINI();
        for (const auto& [nome, valor] :
             {std::pair{"pCodigoEmpresa", "1"}, std::pair{"pCodigoEstab", "1"},
              std::pair{"pDataInicial", "01/03/2026"}, std::pair{"pDataFinal", "31/03/2026"},
              std::pair{"pEntrada", "1"}, std::pair{"pGravarLctoCtb", "1"}, std::pair{"pCorrecaoErro", "0"},
              std::pair{"pConferencia", "0"}})
            processo->Param(QLatin1String(nome)).SetAsString(QLatin1String(valor));
        QElapsedTimer relogio;
        relogio.start();
        const auto resultado = vorb::process_run::ExecutarProcesso(*processo);
        const double segundos = relogio.nsecsElapsed() / 1e9;
        if (!resultado.Concluida()) state.SkipWithError(resultado.mensagem.toStdString().c_str());
        state.SetIterationTime(segundos);
        state.counters["documentos/s"] = kDocumentos / segundos;
        state.counters["postagens"] = postagens();
    }
}

// The yardstick: the same number of postings (four per document) in one statement.
void BM_InsertSelectMes(benchmark::State& state) {
    preparar(state);
    for (auto _ : state) {
        nDMConexao().ExecuteCommand(u"delete from LCTOCTB"_s);
        QElapsedTimer relogio;
        relogio.start();
        nDMConexao().StartTransaction(1);
        nDMConexao().ExecuteCommand(
            u"insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CODIGOORIGLCTOCTB, "
            "CONTACTBDEB, CONTACTBCRED, CODIGOHISTCTB, COMPLHIST, VALORLCTOCTB, CHAVEORIGEM, NUMERODCTO) "
            "select E.CODIGOEMPRESA, E.CHAVELCTOFISENT * 10 + T.SEQ, E.CODIGOESTAB, E.DATALCTOFIS, 'FI', "
            "case when T.NATURLCTOCTB = 1 then T.CONTACTB end, case when T.NATURLCTOCTB = -1 then T.CONTACTB "
            "end, "
            "T.CODIGOHISTCTB, T.COMPLHISTCTB, E.VALORCONTABIL, 'ME' || E.CHAVELCTOFISENT, 'T5' from "
            "LCTOFISENT E "
            "join TABELACTBFISLCTOCTB T on T.CODIGOEMPRESA = E.CODIGOEMPRESA and T.CODIGOTABCTBFIS = 5"_s);
        nDMConexao().Commit(1);
        const double segundos = relogio.nsecsElapsed() / 1e9;
        state.SetIterationTime(segundos);
        state.counters["postagens"] = postagens();
    }
}

void engines(benchmark::internal::Benchmark* benchmark) {
    bench::engines(benchmark);
    benchmark->UseManualTime()->Iterations(1);
}

BENCHMARK(BM_ContabilizarMes)->Apply(engines);
BENCHMARK(BM_InsertSelectMes)->Apply(engines);

}  // namespace

int main(int argc, char** argv) {
    return bench::executar(argc, argv);
}
