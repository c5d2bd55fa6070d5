// 10,000 entry (and exit) documents of three CFOP lines each stored as an import stores them
// (import mode, no screen: the document through the book's module, its lines through the lines'
// module), entries per document and in batches of 500 documents per transaction, against the
// same rows written by raw prepared inserts in one transaction.
// Reports documents per second; the ratio is raw / module. Engines as in BenchEngines.h.
// The same entry documents with five items each, the items stored through the items module in
// import mode, against raw prepared inserts of the same item rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "BenchEngines.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisEntCFOP.h"
#include "books/entry/VorbDMLctoFisEntProduto.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/Conversao.h"
#include "framework/db/LoteEscrita.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// The figures are taken at 10,000 (see bench::documentos).
const int kDocumentos = bench::documentos(10000);
const QDate kData(2026, 3, 10);
constexpr int kNaturezas[] = {1102, 1556, 1933};
constexpr int kNaturezasSaida[] = {5102, 5405, 5933};
constexpr double kValorLinha = 100.0;
constexpr int kItens = 5;

// Resident memory of the process in KB (Linux), for the memory a document leaves behind.
double residenteKB() {
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toDouble() * 4 : 0;
}

void executar(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) throw std::runtime_error(sql.toStdString());
}

// Company 1 with establishment 1 (SC), a supplier of the same state, the three natures and the
// fiscal configuration rows, once per engine.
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
    executar(query, u"insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)"_s);
    executar(query, u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
    for (int cfop : {1102, 1556, 1933, 5102, 5405, 5933})
        executar(query,
                 u"insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, "
                 "APURAICMS, APURAISS, EXVALORADICIONAL) values (1, 1, %1, 'Natureza', "
                 "'1', '0', 0)"_s.arg(cfop));
    for (int produto = 1; produto <= kItens; ++produto)
        executar(query,
                 u"insert into PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, "
                 "UNIDADEMEDIDA) values (1, %1, 'Produto', 'UN')"_s.arg(produto));
    db.commit();
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    nDMSelecao().DefinirPeriodo(QDate(2026, 1, 1), QDate(2026, 12, 31));
    pronto[state.range(0)] = true;
}

void limpar() {
    for (const char* tabela :
         {"LCTOFISENTPRODUTO", "LCTOFISENTCFOP", "LCTOFISENT", "LCTOFISSAICFOP", "LCTOFISSAI"})
        nDMConexao().ExecuteCommand(u"delete from "_s + QLatin1String(tabela));
}

// The fields of document number `d`, the same in both books.
void preencherDocumento(TnClientDataSet& cds, int d) {
    cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
    cds.FieldByName(u"CODIGOESTAB").SetAsInteger(1);
    cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(1);
    cds.FieldByName(u"NUMERONF").SetValue(d);
    cds.FieldByName(u"ESPECIENF").SetAsString(u"NF"_s);
    cds.FieldByName(u"DATALCTOFIS").SetValue(kData);
    cds.FieldByName(u"CDMODELO").SetAsString(u"01"_s);
    cds.FieldByName(u"VALORCONTABIL").SetAsFloat(kValorLinha * 3);
    cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(1);
    cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
}

// One CFOP line of the document just stored, through the lines' own module as an importer
// writes it (import mode: stored on post); `campoChave` names the book's document key.
void linha(TnClientDataSet& cds, const QString& campoChave, const QVariant& chave, int cfop) {
    cds.Append();
    cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
    cds.FieldByName(campoChave).SetValue(chave);
    cds.FieldByName(u"CODIGOESTAB").SetAsInteger(1);
    cds.FieldByName(u"DATALCTOFIS").SetValue(kData);
    cds.FieldByName(u"CODIGOCFOP").SetAsInteger(cfop);
    cds.FieldByName(u"TIPOIMPOSTO").SetAsInteger(1);
    cds.FieldByName(u"ALIQIMPOSTO").SetAsFloat(0);
    for (const char* campo :
         {"BASECALCULOIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "VALOREXVALORADICIONAL"})
        cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    cds.FieldByName(u"VALORCONTABILIMPOSTO").SetAsFloat(kValorLinha);
    cds.FieldByName(u"OUTRASIMPOSTO").SetAsFloat(kValorLinha);
    cds.Post();
}

// The documents stored as an import stores them: the document through the book's module, then
// its CFOP lines through theirs, both in import mode. With `porLote` the documents share a write
// transaction per 500 (LoteEscrita), else each stores in transactions of its own.
void gravarPeloModulo(benchmark::State& state, bool porLote) {
    preparar(state);
    for (auto _ : state) {
        limpar();
        auto* entradas = Nutilform::CriarDM<TVorbDMLctoFisEnt>(u"TVorbDMLctoFisEnt"_s);
        auto* linhas = Nutilform::CriarDM<TVorbDMLctoFisEntCFOP>(u"TVorbDMLctoFisEntCFOP"_s);
        if (!entradas || !linhas) throw std::runtime_error("módulos do livro de entradas não criados");
        entradas->Configurar();
        entradas->SetImportacao(true);
        entradas->PegarDMLctoFisImposto().SetImportacao(true);
        linhas->Configurar();
        linhas->SetImportacao(true);
        TnClientDataSet& cds = entradas->nClientDataSet();
        TnClientDataSet& cdsLinhas = linhas->nClientDataSet();
        auto documento = [&](int d) {
            cds.Append();
            preencherDocumento(cds, d);
            cds.Post();
            const QVariant chave = cds.FieldByName(u"CHAVELCTOFISENT").Value();
            for (int cfop : kNaturezas) linha(cdsLinhas, u"CHAVELCTOFISENT"_s, chave, cfop);
        };
        int falhas = 0;
        const double memoriaAntes = residenteKB();
        QElapsedTimer relogio;
        relogio.start();
        if (porLote) {
            LoteEscrita lote(500, {u"LCTOFISENT"_s, u"LCTOFISENTCFOP"_s});
            for (int d = 1; d <= kDocumentos; ++d)
                if (!lote.Gravar([&] { documento(d); }, [](const QString&) {})) ++falhas;
            lote.Concluir();
        } else {
            for (int d = 1; d <= kDocumentos; ++d) documento(d);
        }
        const double segundos = relogio.nsecsElapsed() / 1e9;
        if (falhas) throw std::runtime_error("documentos recusados na importação");
        state.counters["kb_retidos_por_documento"] = (residenteKB() - memoriaAntes) / kDocumentos;
        state.SetIterationTime(segundos);
        state.counters["documentos/s"] = kDocumentos / segundos;
        state.counters["linhas_gravadas"] = TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISENTCFOP"_s, {}, {}) +
                                            TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISENT"_s, {}, {});
        Nutilform::DestruirDM(u"TVorbDMLctoFisEntCFOP"_s);
        Nutilform::DestruirDM(u"TVorbDMLctoFisEnt"_s);
    }
}

void BM_GravarPeloModulo(benchmark::State& state) {
    gravarPeloModulo(state, false);
}

void BM_GravarPeloModuloEmLotes(benchmark::State& state) {
    gravarPeloModulo(state, true);
}

void BM_GravarSQLDireto(benchmark::State& state) {
    preparar(state);
    for (auto _ : state) {
        limpar();
        QSqlDatabase db = nDMConexao().database();
        // One transaction over all documents, as the layer's yardstick writes (insertRaw): the
        // Firebird driver binds a prepared statement to the transaction it was prepared in.
        db.transaction();
        QSqlQuery documento(db);
        documento.prepare(
            u"insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, CODIGOPESSOA, NUMERONF, "
            "ESPECIENF, DATALCTOFIS, VALORCONTABIL, CDMODELO, CODIGOTIPODCTOSINTEGRA, MEIOPAGAMENTO, "
            "CANCELADA, CDSITUACAO, BASECALCULOFUNRURAL, ALIQFUNRURAL, VALORFUNRURAL, FINALIDADEOPERACAO, "
            "ORIGEMDADO) values (1, ?, 1, 1, ?, 'NF', ?, ?, '01', 1, 90, '0', 0, 0, 0, 0, 0, 3)"_s);
        QSqlQuery linhaCFOP(db);
        linhaCFOP.prepare(
            u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
            "ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL) values (1, ?, ?, 1, 0, ?, 1, ?, 0, 0, 0, "
            "?, "
            "0)"_s);
        QElapsedTimer relogio;
        relogio.start();
        for (int d = 1; d <= kDocumentos; ++d) {
            documento.addBindValue(d);
            documento.addBindValue(d);
            documento.addBindValue(kData);
            documento.addBindValue(kValorLinha * 3);
            if (!documento.exec()) throw std::runtime_error(documento.lastError().text().toStdString());
            for (int cfop : kNaturezas) {
                linhaCFOP.addBindValue(d);
                linhaCFOP.addBindValue(cfop);
                linhaCFOP.addBindValue(kData);
                linhaCFOP.addBindValue(kValorLinha);
                linhaCFOP.addBindValue(kValorLinha);
                if (!linhaCFOP.exec()) throw std::runtime_error(linhaCFOP.lastError().text().toStdString());
            }
        }
        db.commit();
        const double segundos = relogio.nsecsElapsed() / 1e9;
        state.SetIterationTime(segundos);
        state.counters["documentos/s"] = kDocumentos / segundos;
        state.counters["linhas_gravadas"] = TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISENTCFOP"_s, {}, {}) +
                                            TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISENT"_s, {}, {});
    }
}

// The exit book: its documents through the book, their lines through the book's CFOP lines
// record, as an import of exits writes them; with `porLote` in write transactions of 500
// documents (LoteEscrita), else each in transactions of its own.
void gravarSaidasPeloModulo(benchmark::State& state, bool porLote) {
    preparar(state);
    for (auto _ : state) {
        limpar();
        auto* saidas = Nutilform::CriarDM<TVorbDMLctoFisSai>(u"TVorbDMLctoFisSai"_s);
        if (!saidas) throw std::runtime_error("TVorbDMLctoFisSai não criado");
        saidas->Configurar();
        saidas->SetImportacao(true);
        TnDMClientDataSet* dmLinhas = saidas->PegarDMLctoFisCFOP();
        if (!dmLinhas) throw std::runtime_error("TVorbDMLctoFisSaiCFOP não criado");
        dmLinhas->SetImportacao(true);
        dmLinhas->SetAplicarNoPost(true);
        TnClientDataSet& cds = saidas->nClientDataSet();
        TnClientDataSet& linhas = dmLinhas->nClientDataSet();
        auto documento = [&](int d) {
            cds.Append();
            preencherDocumento(cds, d);
            cds.Post();
            const qint64 chave = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
            for (int cfop : kNaturezasSaida) linha(linhas, u"CHAVELCTOFISSAI"_s, chave, cfop);
        };
        int falhas = 0;
        QElapsedTimer relogio;
        relogio.start();
        if (porLote) {
            LoteEscrita lote(500, {u"LCTOFISSAI"_s, u"LCTOFISSAICFOP"_s});
            for (int d = 1; d <= kDocumentos; ++d)
                if (!lote.Gravar([&] { documento(d); }, [](const QString&) {})) ++falhas;
            lote.Concluir();
        } else {
            for (int d = 1; d <= kDocumentos; ++d) documento(d);
        }
        const double segundos = relogio.nsecsElapsed() / 1e9;
        if (falhas) throw std::runtime_error("saídas recusadas na importação");
        state.SetIterationTime(segundos);
        state.counters["documentos/s"] = kDocumentos / segundos;
        state.counters["linhas_gravadas"] = TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISSAICFOP"_s, {}, {}) +
                                            TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISSAI"_s, {}, {});
        Nutilform::DestruirDM(u"TVorbDMLctoFisSai"_s);
    }
}

void BM_GravarSaidasPeloModulo(benchmark::State& state) {
    gravarSaidasPeloModulo(state, false);
}

void BM_GravarSaidasPeloModuloEmLotes(benchmark::State& state) {
    gravarSaidasPeloModulo(state, true);
}

void BM_GravarSaidasSQLDireto(benchmark::State& state) {
    preparar(state);
    for (auto _ : state) {
        limpar();
        QSqlDatabase db = nDMConexao().database();
        db.transaction();
        QSqlQuery documento(db);
        documento.prepare(
            u"insert into LCTOFISSAI (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, CODIGOPESSOA, NUMERONF, "
            "NUMERONFFINAL, ESPECIENF, DATALCTOFIS, VALORCONTABIL, CDMODELO, CODIGOTIPODCTOSINTEGRA, "
            "MEIOPAGAMENTO, CANCELADA, CDSITUACAO, FINALIDADEOPERACAO, ORIGEMDADO) values (1, ?, 1, 1, ?, ?, "
            "'NF', ?, ?, '01', 1, 90, '0', 0, 0, 3)"_s);
        QSqlQuery linhaCFOP(db);
        linhaCFOP.prepare(
            u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
            "ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL) values (1, ?, ?, 1, 0, ?, 1, ?, 0, 0, 0, "
            "?, 0)"_s);
        QElapsedTimer relogio;
        relogio.start();
        for (int d = 1; d <= kDocumentos; ++d) {
            for (const QVariant& valor :
                 {QVariant(d), QVariant(d), QVariant(d), QVariant(kData), QVariant(kValorLinha * 3)})
                documento.addBindValue(valor);
            if (!documento.exec()) throw std::runtime_error(documento.lastError().text().toStdString());
            for (int cfop : kNaturezasSaida) {
                for (const QVariant& valor : {QVariant(d), QVariant(cfop), QVariant(kData),
                                              QVariant(kValorLinha), QVariant(kValorLinha)})
                    linhaCFOP.addBindValue(valor);
                if (!linhaCFOP.exec()) throw std::runtime_error(linhaCFOP.lastError().text().toStdString());
            }
        }
        db.commit();
        const double segundos = relogio.nsecsElapsed() / 1e9;
        state.SetIterationTime(segundos);
        state.counters["documentos/s"] = kDocumentos / segundos;
    }
}

// The documents the items belong to, written raw (not timed).
void documentosSemItens() {
    limpar();
    QSqlDatabase db = nDMConexao().database();
    db.transaction();
    QSqlQuery documento(db);
    documento.prepare(
        u"insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, CODIGOPESSOA, "
        "NUMERONF, ESPECIENF, "
        "DATALCTOFIS, VALORCONTABIL, CDMODELO) values (1, ?, 1, 1, ?, 'NF', ?, ?, '01')"_s);
    for (int d = 1; d <= kDocumentos; ++d) {
        documento.addBindValue(d);
        documento.addBindValue(d);
        documento.addBindValue(kData);
        documento.addBindValue(kValorLinha * kItens);
        if (!documento.exec()) throw std::runtime_error(documento.lastError().text().toStdString());
    }
    db.commit();
}

void BM_ItensPeloModulo(benchmark::State& state) {
    preparar(state);
    for (auto _ : state) {
        documentosSemItens();
        auto* itens = Nutilform::CriarDM<TVorbDMLctoFisEntProduto>(u"TVorbDMLctoFisEntProduto"_s);
        if (!itens) throw std::runtime_error("TVorbDMLctoFisEntProduto não criado");
        itens->SetSobDemanda(true);
        itens->SetImportacao(true);
        itens->Configurar();
        TnClientDataSet& cds = itens->nClientDataSet();
        QElapsedTimer relogio;
        relogio.start();
        // An import commits its rows per batch: every row joins the batch's transaction.
        constexpr int kLote = 500;
        for (int d = 1; d <= kDocumentos; ++d) {
            if (d % kLote == 1) nDMConexao().StartTransaction();
            for (int seq = 1; seq <= kItens; ++seq) {
                cds.Append();
                cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
                cds.FieldByName(u"CHAVELCTOFISENT").SetValue(d);
                cds.FieldByName(u"SEQ").SetAsInteger(seq);
                cds.FieldByName(u"CODIGOESTAB").SetAsInteger(1);
                cds.FieldByName(u"DATALCTOFIS").SetValue(kData);
                cds.FieldByName(u"CODIGOPRODUTO").SetAsInteger(seq);
                cds.FieldByName(u"CODIGOCFOP").SetAsInteger(1102);
                cds.FieldByName(u"UNIDADEMEDIDA").SetAsString(u"UN"_s);
                cds.FieldByName(u"QUANTIDADE").SetAsFloat(1);
                cds.FieldByName(u"VALORUNITARIO").SetAsFloat(kValorLinha);
                cds.FieldByName(u"CODIGOSITUACAOTRIBUT").SetAsInteger(0);
                cds.FieldByName(u"OUTRASICMS").SetAsFloat(kValorLinha);
                cds.Post();
            }
            // An import keeps no rows it stored in memory.
            cds.EmptyDataSet();
            if (d % kLote == 0 || d == kDocumentos) nDMConexao().Commit();
        }
        const double segundos = relogio.nsecsElapsed() / 1e9;
        state.SetIterationTime(segundos);
        state.counters["documentos/s"] = kDocumentos / segundos;
        Nutilform::DestruirDM(u"TVorbDMLctoFisEntProduto"_s);
    }
}

void BM_ItensSQLDireto(benchmark::State& state) {
    preparar(state);
    for (auto _ : state) {
        documentosSemItens();
        QSqlDatabase db = nDMConexao().database();
        db.transaction();
        QSqlQuery item(db);
        item.prepare(
            u"insert into LCTOFISENTPRODUTO (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, CODIGOESTAB, DATALCTOFIS, "
            "CODIGOPRODUTO, CODIGOCFOP, UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL, "
            "CODIGOSITUACAOTRIBUT, OUTRASICMS, TIPOESTOQUE, INDMOV, INDNATFRT, REDUCAOBCICMS, "
            "REDUCAOBCICMSST) "
            "values (1, ?, ?, 1, ?, ?, 1102, 'UN', 1, ?, ?, 0, ?, 1, '0', 9, 0, 0)"_s);
        QElapsedTimer relogio;
        relogio.start();
        for (int d = 1; d <= kDocumentos; ++d)
            for (int seq = 1; seq <= kItens; ++seq) {
                item.addBindValue(d);
                item.addBindValue(seq);
                item.addBindValue(kData);
                item.addBindValue(seq);
                item.addBindValue(kValorLinha);
                item.addBindValue(kValorLinha);
                item.addBindValue(kValorLinha);
                if (!item.exec()) throw std::runtime_error(item.lastError().text().toStdString());
            }
        db.commit();
        const double segundos = relogio.nsecsElapsed() / 1e9;
        state.SetIterationTime(segundos);
        state.counters["documentos/s"] = kDocumentos / segundos;
    }
}

void engines(benchmark::internal::Benchmark* benchmark) {
    bench::engines(benchmark);
    benchmark->UseManualTime()->Iterations(1);
}

BENCHMARK(BM_GravarPeloModulo)->Apply(engines);
BENCHMARK(BM_GravarPeloModuloEmLotes)->Apply(engines);
BENCHMARK(BM_GravarSQLDireto)->Apply(engines);
BENCHMARK(BM_GravarSaidasPeloModulo)->Apply(engines);
BENCHMARK(BM_GravarSaidasPeloModuloEmLotes)->Apply(engines);
BENCHMARK(BM_GravarSaidasSQLDireto)->Apply(engines);
BENCHMARK(BM_ItensPeloModulo)->Apply(engines);
BENCHMARK(BM_ItensSQLDireto)->Apply(engines);

}  // namespace

int main(int argc, char** argv) {
    return bench::executar(argc, argv);
}
