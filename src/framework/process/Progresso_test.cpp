#include "framework/process/Progresso.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "framework/core/Errors.h"
#include "framework/process/ProgressoConsole.h"
#include "framework/process/ProgressoTempo.h"

using namespace Qt::StringLiterals;

namespace {

using Alteracao = ObservadorProgresso::Alteracao;

// Stands for the screen: records what it is told and, like a cancel button pressed while the
// screen pumps its events, cancels at a given step of the total bar.
class TelaProgresso : public ObservadorProgresso {
  public:
    TelaProgresso(TnFraProgresso& progresso, QList<Alteracao>& alteracoes, int cancelarNoPasso)
        : progresso_(progresso), alteracoes_(alteracoes), cancelarNoPasso_(cancelarNoPasso) {}
    void alterado(const TnFraProgresso& progresso, Alteracao alteracao) override {
        alteracoes_.append(alteracao);
        if (alteracao == Alteracao::AvancoTotal && progresso.Total().posicao == cancelarNoPasso_) {
            progresso_.Cancelar();
        }
    }

  private:
    TnFraProgresso& progresso_;
    QList<Alteracao>& alteracoes_;
    int cancelarNoPasso_;
};

struct Cursor {
    int RecordCount() const { return 4; }
};

TEST(Progresso, TotalAndPartialBars) {
    TnFraProgresso progresso;
    progresso.MostrarMultiplo();
    EXPECT_TRUE(progresso.Visivel());
    EXPECT_TRUE(progresso.EhMultiplo());
    progresso.ConfigurarProgressoTotal(Cursor(), u"Apurando"_s);
    progresso.ConfigurarProgressoParcial(2, u"Notas"_s);
    for (int i = 0; i < 3; ++i) progresso.IncProgressoParcial();
    progresso.IncProgressoTotal(u"0001 - ALFA"_s, 0);
    EXPECT_EQ(progresso.Total().posicao, 1);
    EXPECT_EQ(progresso.Total().maximo, 4);
    EXPECT_EQ(progresso.Total().percentual(), 25);
    EXPECT_EQ(progresso.Total().texto, u"0001 - ALFA"_s);
    EXPECT_EQ(progresso.Parcial().posicao, 2);  // never beyond its maximum
    EXPECT_EQ(progresso.Parcial().percentual(), 100);

    progresso.ConfigurarProgressoParcial(10);
    EXPECT_EQ(progresso.Parcial().posicao, 0);
    EXPECT_TRUE(progresso.Parcial().texto.isEmpty());
    progresso.LimparProgressoTotal();
    progresso.IncProgressoTotal();
    progresso.IncProgressoTotal();
    EXPECT_EQ(progresso.Total().posicao, 2);  // counts on without a maximum
    EXPECT_EQ(progresso.Total().percentual(), 0);
}

TEST(Progresso, AnIntervalThinsTheDisplayButNotTheSteps) {
    QList<Alteracao> alteracoes;
    TnFraProgresso progresso;
    progresso.SetObservador(std::make_unique<TelaProgresso>(progresso, alteracoes, -1));
    progresso.ConfigurarProgressoTotal(7);
    for (int i = 0; i < 7; ++i) progresso.IncProgressoTotal(3);
    EXPECT_EQ(progresso.Total().posicao, 7);
    // Told at steps 3 and 6 and at the last one.
    EXPECT_EQ(alteracoes.count(Alteracao::AvancoTotal), 3);
}

TEST(Progresso, ACancelBetweenStepsStopsTheRun) {
    QList<Alteracao> alteracoes;
    TnFraProgresso progresso;
    progresso.SetObservador(std::make_unique<TelaProgresso>(progresso, alteracoes, 3));
    bool cancelarDoProcesso = false;
    progresso.ConfigurarBtnCancel([&] { cancelarDoProcesso = true; });
    progresso.ConfigurarProgressoTotal(10, u"Empresas"_s);

    int processadas = 0;
    for (int empresa = 0; empresa < 10 && !progresso.Cancelado(); ++empresa) {
        ++processadas;
        progresso.IncProgressoTotal();
    }
    EXPECT_EQ(processadas, 3);
    EXPECT_TRUE(cancelarDoProcesso);
    EXPECT_EQ(alteracoes.last(), Alteracao::Cancelamento);
    try {
        progresso.ChecarCancelado();
        ADD_FAILURE() << "ChecarCancelado should raise after a cancel";
    } catch (const EnOperacaoCancelada& cancelada) {
        EXPECT_EQ(cancelada.message(), u"Operação cancelada pelo usuário."_s);
    }
    progresso.SetCancelado(false);
    EXPECT_NO_THROW(progresso.ChecarCancelado());
}

TEST(Progresso, CriarProgressoAttachesTheProgramsDisplay) {
    EXPECT_EQ(Nfraprogresso_u::CriarProgresso()->Observador(), nullptr);
    QStringList linhas;
    Nfraprogresso_u::SetFabricaObservador([&linhas] {
        return std::make_unique<ProgressoConsole>([&linhas](const QString& linha) { linhas << linha; }, 0);
    });
    std::unique_ptr<TnFraProgresso> progresso = Nfraprogresso_u::CriarProgresso();
    Nfraprogresso_u::SetFabricaObservador({});
    ASSERT_NE(progresso->Observador(), nullptr);
    progresso->MostrarTexto(u"Carregando dados"_s);
    EXPECT_EQ(linhas, QStringList{u"Carregando dados"_s});
}

TEST(Progresso, TheCommandLinePrintsStepsAtMostOncePerInterval) {
    QStringList linhas;
    qint64 agora = 0;
    TnFraProgresso progresso;
    progresso.SetObservador(std::make_unique<ProgressoConsole>(
        [&linhas](const QString& linha) { linhas << linha; }, 1000, [&agora] { return agora; }));
    progresso.MostrarMultiplo();
    progresso.ConfigurarProgressoTotal(3, u"Apurando"_s);  // at 0 ms
    agora = 400;
    progresso.IncProgressoTotal(u"0001 - ALFA"_s);  // too soon
    agora = 1000;
    progresso.IncProgressoTotal(u"0002 - BETA"_s);
    progresso.SetEhCircularParcial(true);
    progresso.SetTextoParcial(u"Lendo notas"_s);
    progresso.IncProgressoParcial();                // too soon
    progresso.IncProgressoTotal(u"0003 - GAMA"_s);  // the last step always
    progresso.Cancelar();
    EXPECT_EQ(linhas, (QStringList{u"0/3 (0%) Apurando"_s, u"2/3 (66%) 0002 - BETA"_s, u"  ... Lendo notas"_s,
                                   u"3/3 (100%) 0003 - GAMA"_s, u"Cancelamento solicitado."_s}));
}

TEST(Progresso, ElapsedTimeText) {
    const std::vector<std::pair<qint64, const char*>> casos = {
        {0, "00:00:00"},         {999, "00:00:00"},        {65'000, "00:01:05"},
        {3'599'999, "00:59:59"}, {97'200'000, "27:00:00"}, {-5, "00:00:00"},
    };
    for (const auto& [milissegundos, esperado] : casos) {
        EXPECT_EQ(TextoTempoDecorrido(milissegundos), QString::fromUtf8(esperado)) << milissegundos;
    }
    Nutil::TempoInicio();
    EXPECT_TRUE(QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d$"_s).match(Nutil::TempoFinal()).hasMatch());
}

}  // namespace
