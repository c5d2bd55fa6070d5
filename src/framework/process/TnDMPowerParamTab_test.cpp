#include "framework/process/TnDMPowerParamTab.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/core/Pastas.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/process/ExecucaoProcesso.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// A rule screen: loads its rows, saves them when asked.
class TelaRegras : public TnDMPowerParamTab {
  public:
    void actGravarExecute() override {
        TnDMPowerParamTab::actGravarExecute();
        eventos << u"gravar"_s;
    }
    void actCancelarExecute() override {
        TnDMPowerParamTab::actCancelarExecute();
        eventos << u"cancelar"_s;
    }
    void Executar() override {
        TnDMPowerParamTab::Executar();
        eventos << u"carregar"_s;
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
    tela_.CriarTab(u"Regras"_s);
    tela_.SetTemAlteracao(true);
    {
        RespostasDialogo respostas;
        respostas.responder(u"Cancelar"_s, TnDMPowerParamTab::PerguntaAlteracoesPendentes);
        EXPECT_EQ(vorb::process_run::ExecutarProcesso(tela_).situacao,
                  vorb::process_run::SituacaoExecucao::Abortada);
        EXPECT_TRUE(tela_.eventos.isEmpty());
        EXPECT_TRUE(tela_.TemAlteracao());
    }
    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s);
    EXPECT_TRUE(vorb::process_run::ExecutarProcesso(tela_).Concluida());
    EXPECT_EQ(tela_.eventos, QStringList({u"gravar"_s, u"carregar"_s}));
    EXPECT_FALSE(tela_.TemAlteracao());
    EXPECT_EQ(tela_.QtdTabs(), 1);
}

TEST_F(ProcessoTab, TheGridSearchFindsTheNextRowWhoseVisibleTextHoldsTheWords) {
    TnClientDataSet dados(u"cdsRegras"_s);
    dados.FieldDefs().Add(u"CODIGO"_s, ftInteger);
    dados.FieldDefs().Add(u"DESCRICAO"_s, ftString, 40);
    dados.FieldDefs().Add(u"OCULTO"_s, ftString, 10);
    dados.CreateDataSet();
    dados.FieldByName("OCULTO").SetVisible(false);
    const char* descricoes[] = {"Crédito presumido", "Estorno de débito", "Outro crédito", "Débito especial"};
    for (int i = 0; i < 4; ++i) {
        dados.Append();
        dados.FieldByName("CODIGO").SetAsInteger(i + 1);
        dados.FieldByName("DESCRICAO").SetAsString(QString::fromUtf8(descricoes[i]));
        dados.FieldByName("OCULTO").SetAsString(u"débito"_s);
        dados.Post();
    }
    tela_.SetDataSetGrid(&dados);
    EXPECT_EQ(&tela_.zvetPowerParam().Objeto<TnClientDataSet>(u"dataset"_s), &dados);

    ASSERT_TRUE(tela_.actPesquisar(u"DÉBITO"_s));
    EXPECT_EQ(dados.FieldByName("CODIGO").AsInteger(), 2);
    ASSERT_TRUE(tela_.actPesquisarNext());
    EXPECT_EQ(dados.FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_FALSE(tela_.actPesquisarNext());  // no further row: the position stays
    EXPECT_EQ(dados.FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_FALSE(tela_.actPesquisar(u"inexistente"_s));
}

}  // namespace
