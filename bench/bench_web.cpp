// The web edition's overhead: 1,000 register page fetches and 1,000 routine calls over loopback
// with a keep-alive client, against the same requests answered by the service in-process (no
// socket, no HTTP). The difference per call is what HTTP costs. Embedded Firebird.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>

#include "BenchEngines.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnAction.h"
#include "framework/app/Usuario.h"
#include "framework/core/RunMode.h"
#include "framework/db/Conversao.h"
#include "framework/web/ClienteHttpLocal_test.h"
#include "framework/web/ServicoWeb.h"
#include "framework/web/ServidorHttp.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kChamadas = 1000;
const QString kSenha = u"senha-do-benchmark"_s;
const QByteArray kPagina = "/api/modulo/THaskDMEstado/registros?inicio=0&quantidade=20";
const QByteArray kRotina = "/rotina/TVorbDMLctoFisEntCFOP/CarregarCampoDigiFilialAjax";
const QByteArray kCorpoRotina = R"({"_ACodigoEmpresa": 1, "_ACodigoEstab": 1})";

struct Ambiente {
    std::unique_ptr<ServicoWeb> servico;
    std::unique_ptr<ServidorHttp> servidor;
    std::unique_ptr<ClienteHttpLocal> cliente;
    PedidoWeb base;  // the in-process requests carry the client's cookie and token
};

Ambiente& ambiente(const benchmark::State& state) {
    static Ambiente a = [&] {
        bench::connect(state);
        ConverterBanco();
        Nutil::RunMode modo;
        modo.httpExe = true;
        Nutil::setRunMode(modo);
        if (!nDMUsuario().PegarUsuario(u"BENCH"_s)) nDMUsuario().CriarUsuario(u"BENCH"_s, kSenha, true);
        Nutilform::ActionListSistema()
            .CriarAction(TnClasseAcao{u"THaskDMEstado"_s, QString()}, {})
            .SetCaption(u"Estados"_s)
            .SetCriarHTTP(true);
        Ambiente r;
        r.servico = std::make_unique<ServicoWeb>();
        r.servidor = std::make_unique<ServidorHttp>(*r.servico);
        r.cliente = std::make_unique<ClienteHttpLocal>(r.servidor->Escutar(0));
        r.cliente->entrar(u"BENCH"_s, kSenha);
        r.base.cabecalhos.insert("cookie", r.cliente->cookie);
        r.base.cabecalhos.insert("x-csrf-token", r.cliente->csrf);
        return r;
    }();
    return a;
}

PedidoWeb pedido(const Ambiente& a, const QByteArray& metodo, const QByteArray& caminho,
                 const QByteArray& corpo = {}) {
    PedidoWeb p = a.base;
    p.metodo = metodo;
    const QUrl url(QString::fromLatin1(caminho));
    p.caminho = url.path();
    p.consulta = QUrlQuery(url);
    p.corpo = corpo;
    return p;
}

void conferir(benchmark::State& state, int status) {
    if (status != 200) state.SkipWithError("a request was refused");
}

void BM_PaginaHttp(benchmark::State& state) {
    Ambiente& a = ambiente(state);
    for (auto _ : state)
        for (int i = 0; i < kChamadas; ++i) conferir(state, a.cliente->get(kPagina).status);
    state.SetItemsProcessed(state.iterations() * kChamadas);
}

void BM_PaginaEmProcesso(benchmark::State& state) {
    Ambiente& a = ambiente(state);
    const PedidoWeb p = pedido(a, "GET", kPagina);
    for (auto _ : state)
        for (int i = 0; i < kChamadas; ++i) conferir(state, a.servico->Atender(p).status);
    state.SetItemsProcessed(state.iterations() * kChamadas);
}

void BM_RotinaHttp(benchmark::State& state) {
    Ambiente& a = ambiente(state);
    for (auto _ : state)
        for (int i = 0; i < kChamadas; ++i)
            conferir(state, a.cliente->enviar("POST", kRotina, kCorpoRotina).status);
    state.SetItemsProcessed(state.iterations() * kChamadas);
}

void BM_RotinaEmProcesso(benchmark::State& state) {
    Ambiente& a = ambiente(state);
    const PedidoWeb p = pedido(a, "POST", kRotina, kCorpoRotina);
    for (auto _ : state)
        for (int i = 0; i < kChamadas; ++i) conferir(state, a.servico->Atender(p).status);
    state.SetItemsProcessed(state.iterations() * kChamadas);
}

}  // namespace

BENCHMARK(BM_PaginaHttp)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaginaEmProcesso)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RotinaHttp)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RotinaEmProcesso)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return bench::executar(argc, argv);
}
