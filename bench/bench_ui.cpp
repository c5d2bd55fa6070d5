// The desktop screens: the main window opened over the demonstration database (menus of every
// registered class, toolbar, status bar, shown), and the register screen of a table of 100,000
// rows, opened as the program opens it (the grid reads its first packet) and with every row
// read first. Engines as in BenchEngines.h; the offscreen platform unless QT_QPA_PLATFORM says.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "BenchEngines.h"
#include "framework/app/Acoes.h"
#include "framework/app/AcoesPadrao.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/db/Conversao.h"
#include "framework/registers/EmpresaDemonstracao.h"
#include "framework/ui/ProjetoDesktop.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmMenuTorvane.h"

using namespace Qt::StringLiterals;

namespace {

const int kMunicipios = bench::linhas(100000);

// The converted database with the demonstration company and 100,000 municipalities, once per
// engine; the selection of the demonstration's first establishment.
void preparar(const benchmark::State& state) {
    static bool pronto[4] = {};
    bench::connect(state);
    if (!pronto[state.range(0)]) {
        ConverterBanco();
        vorb::demo_company::CriarEmpresaDemonstracao(u"senha-da-bancada"_s);
        QSqlDatabase db = nDMConexao().database();
        db.transaction();
        QSqlQuery query(db);
        query.prepare(u"insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) values ('AC', ?, ?)"_s);
        for (int i = 1; i <= kMunicipios; ++i) {
            query.bindValue(0, i);
            query.bindValue(1, u"MUNICÍPIO %1"_s.arg(i));
            query.exec();
        }
        db.commit();
        if (nDMConexao().PegarTipoCon() == TipoCon::PostgreSql)
            nDMConexao().ExecuteDirect({u"VACUUM ANALYZE MUNICIPIO"_s});
        pronto[state.range(0)] = true;
    }
    TnDMSelecao& selecao = nDMSelecao();
    selecao.DefinirEmpresa(vorb::demo_company::CodigoEmpresa);
    selecao.DefinirEstab(1);
    selecao.DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
}

void BM_AbrirJanelaPrincipal(benchmark::State& state) {
    preparar(state);
    for (auto _ : state) {
        auto janela = std::make_unique<TnFrmMenuTorvane>();
        TnFrmMenuTorvane* alvo = janela.get();
        Nutilform::GerarPrincActions(
            Nutilform::ActionListSistema(), [alvo](TnAction& acao) { alvo->actShowForm(acao); },
            janela->ModulosPrograma());
        janela->SetTitulo(u"Fiscal - Demonstração"_s);
        janela->Criar();
        janela->resize(1280, 800);
        janela->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(janela->TextoPainel(2));
        janela.reset();
        Nutilform::ActionListSistema().Clear();
    }
}

void abrirCadastro(benchmark::State& state, bool lerTudoAntes) {
    preparar(state);
    PedidoAbrirClasse pedido;
    pedido.classe = u"THaskDMMunicipio"_s;
    for (auto _ : state) {
        if (lerTudoAntes) {
            // A module another caller opened already: the screen shows every row it holds.
            auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(pedido.classe);
            modulo->Configurar();
        }
        std::unique_ptr<QWidget> tela = Nutilform::CriarTela(pedido);
        if (!tela) {
            state.SkipWithError("no register screen");
            return;
        }
        tela->resize(1024, 700);
        tela->show();
        QApplication::processEvents();
        tela.reset();
        Nutilform::DestruirTodosDM();
    }
}

void BM_AbrirCadastro100Mil(benchmark::State& state) {
    abrirCadastro(state, false);
}

void BM_AbrirCadastro100MilLidoInteiro(benchmark::State& state) {
    abrirCadastro(state, true);
}

void engines(benchmark::internal::Benchmark* benchmark) {
    bench::engines(benchmark);
}

BENCHMARK(BM_AbrirJanelaPrincipal)->Apply(engines)->Iterations(5);
BENCHMARK(BM_AbrirCadastro100Mil)->Apply(engines)->Iterations(5);
BENCHMARK(BM_AbrirCadastro100MilLidoInteiro)->Apply(engines)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Nutilprojeto::ConfigurarAparencia();
    Nutilform::InstalarTelasGeradas();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Nutilform::DestruirTodosDM();
    nDMSelecao().DesfazerSelecao();
    nDMConexao().Desconectar();
    return 0;
}
