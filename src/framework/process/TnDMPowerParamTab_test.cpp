#include "framework/process/TnDMPowerParamTab.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/core/Pastas.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/process/ExecucaoProcesso.h"
#include "testing/RespostasDialogo.h"

namespace {

// A rule screen: loads its rows, saves them when asked.
class TelaRegras : public TnDMPowerParamTab {
  public:
    void actGravarExecute() override {
        TnDMPowerParamTab::actGravarExecute();
        eventos << QStringLiteral("gravar");
    }
    void actCancelarExecute() override {
        TnDMPowerParamTab::actCancelarExecute();
        eventos << QStringLiteral("cancelar");
    }
    void Executar() override {
        TnDMPowerParamTab::Executar();
        eventos << QStringLiteral("carregar");
    }
    QStringList eventos;
};

class ProcessoTab : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        tela_.Inicializar();
    }
    void TearDown() override {
        tela_.Finalizar();
        Nutil::setFolderRoot(QString());
    }
    QTemporaryDir pasta_;
    TelaRegras tela_;
};

TEST_F(ProcessoTab, PendingChangesAreSavedDiscardedOrKeptAsTheUserAnswersOnClose) {
    struct Caso {
        const char* resposta;
        bool fecha;
        const char* evento;
        bool alteracaoDepois;
    };
    const Caso casos[] = {
        {"Sim", true, "gravar", false},
        {"Não", true, "cancelar", false},
        {"Cancelar", false, nullptr, true},
    };
    for (const Caso& caso : casos) {
        tela_.eventos.clear();
        tela_.SetTemAlteracao(true);
        RespostasDialogo respostas;
        respostas.responder(QString::fromUtf8(caso.resposta), TnDMPowerParamTab::PerguntaAlteracoesPendentes);
        EXPECT_EQ(tela_.PodeFechar(), caso.fecha) << caso.resposta;
        EXPECT_EQ(tela_.eventos, caso.evento ? QStringList{QString::fromLatin1(caso.evento)} : QStringList());
        EXPECT_EQ(tela_.TemAlteracao(), caso.alteracaoDepois);
    }
    tela_.SetTemAlteracao(false);
    RespostasDialogo semPergunta;
    EXPECT_TRUE(tela_.PodeFechar());
}

TEST_F(ProcessoTab, ANewLoadAsksAboutPendingChangesBeforeItsRunAndStartsClean) {
    tela_.CriarTab(QStringLiteral("Regras"));
    tela_.SetTemAlteracao(true);
    {
        RespostasDialogo respostas;
        respostas.responder(QStringLiteral("Cancelar"), TnDMPowerParamTab::PerguntaAlteracoesPendentes);
        EXPECT_EQ(vorb::process_run::ExecutarProcesso(tela_).situacao,
                  vorb::process_run::SituacaoExecucao::Abortada);
        EXPECT_TRUE(tela_.eventos.isEmpty());
        EXPECT_TRUE(tela_.TemAlteracao());
    }
    RespostasDialogo respostas;
    respostas.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(vorb::process_run::ExecutarProcesso(tela_).Concluida());
    EXPECT_EQ(tela_.eventos, QStringList({QStringLiteral("gravar"), QStringLiteral("carregar")}));
    EXPECT_FALSE(tela_.TemAlteracao());
    EXPECT_EQ(tela_.QtdTabs(), 1);
}

TEST_F(ProcessoTab, TheGridSearchFindsTheNextRowWhoseVisibleTextHoldsTheWords) {
    TnClientDataSet dados(QStringLiteral("cdsRegras"));
    dados.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
    dados.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 40);
    dados.FieldDefs().Add(QStringLiteral("OCULTO"), ftString, 10);
    dados.CreateDataSet();
    dados.FieldByName("OCULTO").SetVisible(false);
    const char* descricoes[] = {"Crédito presumido", "Estorno de débito", "Outro crédito", "Débito especial"};
    for (int i = 0; i < 4; ++i) {
        dados.Append();
        dados.FieldByName("CODIGO").SetAsInteger(i + 1);
        dados.FieldByName("DESCRICAO").SetAsString(QString::fromUtf8(descricoes[i]));
        dados.FieldByName("OCULTO").SetAsString(QStringLiteral("débito"));
        dados.Post();
    }
    tela_.SetDataSetGrid(&dados);
    EXPECT_EQ(&tela_.zvetPowerParam().Objeto<TnClientDataSet>(QStringLiteral("dataset")), &dados);

    ASSERT_TRUE(tela_.actPesquisar(QStringLiteral("DÉBITO")));
    EXPECT_EQ(dados.FieldByName("CODIGO").AsInteger(), 2);
    ASSERT_TRUE(tela_.actPesquisarNext());
    EXPECT_EQ(dados.FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_FALSE(tela_.actPesquisarNext());  // no further row: the position stays
    EXPECT_EQ(dados.FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_FALSE(tela_.actPesquisar(QStringLiteral("inexistente")));
}

}  // namespace
