#include "framework/app/Ndialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "framework/core/RunMode.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

using namespace Ndialogs;

TEST(Ndialogs, QueueAnswersInOrderAndRecordsEveryQuestion) {
    RespostasDialogo respostas;
    respostas.responder(BotaoNao, u"apuração"_s).responderIndice(2).responderTexto(u"ABC"_s).cancelarTexto();

    EXPECT_EQ(
        nMessageDlg(u"Deseja realmente efetuar a apuração?"_s, TipoDialogo::Confirmacao, BotoesSimNao()), 1);
    EXPECT_EQ(nMessageDlg(u"Excluir também os itens?"_s, TipoDialogo::Aviso, BotoesSimNaoCancelar(), 1), 2);
    QString valor = u"inicial"_s;
    EXPECT_TRUE(nInputQuery(u"Pesquisar..."_s, u"Informe um texto para pesquisa:"_s, valor));
    EXPECT_EQ(valor, u"ABC"_s);
    EXPECT_FALSE(nInputQuery(u"Pesquisar..."_s, u"Informe um texto para pesquisa:"_s, valor));
    EXPECT_EQ(valor, u"ABC"_s);

    ASSERT_EQ(respostas.perguntas().size(), 4);
    const Pergunta& segunda = respostas.perguntas().at(1);
    EXPECT_EQ(segunda.forma, Pergunta::Forma::Mensagem);
    EXPECT_EQ(segunda.tipo, TipoDialogo::Aviso);
    EXPECT_EQ(segunda.botoes, (QStringList{u"Sim"_s, u"Não"_s, u"Cancelar"_s}));
    EXPECT_EQ(segunda.padrao, 1);
    const Pergunta& terceira = respostas.perguntas().at(2);
    EXPECT_EQ(terceira.forma, Pergunta::Forma::Entrada);
    EXPECT_EQ(terceira.titulo, u"Pesquisar..."_s);
    EXPECT_EQ(terceira.valor, u"inicial"_s);
    EXPECT_TRUE(respostas.semPergunta().isEmpty());
}

TEST(Ndialogs, NoticesAreRecordedWithoutAnAnswer) {
    RespostasDialogo respostas;
    respostas.responder(BotaoOk);
    nShowMessage(u"Texto não encontrado!!"_s);
    nShowMessageLongo(u"linha 1\nlinha 2"_s, u"Inconsistências"_s);
    nShowMessageConfig(u"THaskDMMunicipio"_s, u"Configurar Sistema ISS"_s,
                       u"O sistema de ISS para o município da empresa não encontra-se configurado."_s);
    EXPECT_EQ(nMessageDlg(u"Gravado."_s, TipoDialogo::Informacao, {}), 0);

    ASSERT_EQ(respostas.avisos().size(), 3);
    EXPECT_EQ(respostas.avisos().at(0).forma, Pergunta::Forma::Aviso);
    EXPECT_EQ(respostas.avisos().at(1).forma, Pergunta::Forma::TextoLongo);
    EXPECT_EQ(respostas.avisos().at(1).titulo, u"Inconsistências"_s);
    EXPECT_EQ(respostas.avisos().at(2).classe, u"THaskDMMunicipio"_s);
    // A message without buttons offers "Ok".
    ASSERT_EQ(respostas.perguntas().size(), 1);
    EXPECT_EQ(respostas.perguntas().at(0).botoes, QStringList{u"Ok"_s});
}

struct CasoInesperado {
    const char* nome;
    std::function<void(RespostasDialogo&)> preparar;
    std::function<void()> perguntar;
    const char* falha;
};

TEST(Ndialogs, QueueFailsTheTestAndStopsTheCodeOnAnUnexpectedQuestion) {
    const auto simNao = [] {
        nMessageDlg(u"Confirma a exclusão?"_s, TipoDialogo::Confirmacao, BotoesSimNao());
    };
    const auto entrada = [] {
        QString valor;
        nInputQuery(u"Copiar"_s, u"Informe a tabela"_s, valor);
    };
    const std::vector<CasoInesperado> casos = {
        {"empty queue", [](RespostasDialogo&) {}, simNao, "Pergunta inesperada"},
        {"button not offered", [](RespostasDialogo& r) { r.responder(BotaoCancelar); }, simNao,
         "Sem o botão"},
        {"index out of range", [](RespostasDialogo& r) { r.responderIndice(2); }, simNao,
         "Sem o botão de índice 2"},
        {"other question expected", [](RespostasDialogo& r) { r.responder(BotaoSim, u"apuração"_s); }, simNao,
         "não contém"},
        {"text for buttons", [](RespostasDialogo& r) { r.responderTexto(u"x"_s); }, simNao,
         "Resposta de texto"},
        {"button for text", [](RespostasDialogo& r) { r.responder(BotaoSim); }, entrada, "Resposta de botão"},
    };
    for (const CasoInesperado& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bool parou = false;
        EXPECT_NONFATAL_FAILURE(
            {
                RespostasDialogo respostas;
                caso.preparar(respostas);
                try {
                    caso.perguntar();
                } catch (const PerguntaInesperada&) {
                    parou = true;
                }
            },
            caso.falha);
        EXPECT_TRUE(parou);
    }
}

TEST(Ndialogs, AnswersLeftUnusedFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            RespostasDialogo respostas;
            respostas.responder(BotaoSim).responderTexto(u"2024"_s);
        },
        "não usadas: Sim, 2024");
    RespostasDialogo descartadas;
    descartadas.responder(BotaoSim);
    descartadas.descartarPendentes();
}

// Puts the run mode back however the test ends.
class ModoExecucao {
  public:
    explicit ModoExecucao(const Nutil::RunMode& modo) : anterior_(Nutil::runMode()) {
        Nutil::setRunMode(modo);
    }
    ~ModoExecucao() { Nutil::setRunMode(anterior_); }

  private:
    Nutil::RunMode anterior_;
};

TEST(Ndialogs, NoQuestionWhileSemPerguntasOrInTheJobRunnerTheDefaultIsTaken) {
    const std::vector<std::pair<const char*, std::function<void(const std::function<void()>&)>>> situacoes = {
        {"import or maintenance mode",
         [](const std::function<void()>& perguntar) {
             SemPerguntas semPerguntas(u"importação"_s);
             perguntar();
         }},
        {"job runner",
         [](const std::function<void()>& perguntar) {
             Nutil::RunMode modo = Nutil::runMode();
             modo.executorJobs = true;
             ModoExecucao jobs(modo);
             perguntar();
         }},
    };
    for (const auto& [nome, situacao] : situacoes) {
        SCOPED_TRACE(nome);
        RespostasDialogo respostas;  // empty: any question that got through would fail
        situacao([] {
            EXPECT_FALSE(PodePerguntar());
            EXPECT_EQ(nMessageDlg(u"Gravar?"_s, TipoDialogo::Confirmacao, BotoesSimNao(), 1), 1);
            EXPECT_EQ(nMessageDlg(u"Gravar?"_s, TipoDialogo::Confirmacao, BotoesSimNao(), 5), 0);
            EXPECT_FALSE(DialogPerguntaSimNao(u"Continuar?"_s, false));
            QString valor = u"proposto"_s;
            EXPECT_FALSE(nInputQuery(u"Valor"_s, u"Informe"_s, valor));
            EXPECT_EQ(valor, u"proposto"_s);
            nShowMessage(u"Aviso"_s);
        });
        EXPECT_TRUE(respostas.perguntas().isEmpty());
        EXPECT_TRUE(respostas.avisos().isEmpty());
        ASSERT_EQ(respostas.semPergunta().size(), 5);
        EXPECT_EQ(respostas.semPergunta().at(1).padrao, 0);
        EXPECT_EQ(respostas.semPergunta().at(4).forma, Pergunta::Forma::Aviso);
        EXPECT_TRUE(PodePerguntar());
    }
}

TEST(Ndialogs, SemPerguntasNestsAndWithoutAServiceNothingIsAsked) {
    {
        RespostasDialogo respostas;
        respostas.responder(BotaoSim);
        {
            SemPerguntas externo;
            { SemPerguntas interno; }
            EXPECT_FALSE(PodePerguntar());
        }
        EXPECT_TRUE(PodePerguntar());
        EXPECT_EQ(nMessageDlg(u"Agora pergunta"_s, TipoDialogo::Confirmacao, BotoesSimNao(), 1), 0);
    }
    ASSERT_EQ(servicoDialogos(), nullptr);
    EXPECT_FALSE(PodePerguntar());
    EXPECT_EQ(nMessageDlg(u"Sem tela"_s, TipoDialogo::Confirmacao, BotoesSimNaoCancelar(), 2), 2);
}

// A service whose dialog was closed without a choice.
class ServicoFechado : public ServicoDialogos {
  public:
    int perguntar(const Pergunta&) override { return -1; }
    bool pedirTexto(const Pergunta&, QString&) override { return false; }
    void mostrar(const Pergunta&) override {}
};

TEST(Ndialogs, ADialogClosedWithoutAChoiceAnswersTheLastButton) {
    ServicoFechado fechado;
    ServicoInstalado instalado(fechado);
    EXPECT_EQ(servicoDialogos(), &fechado);
    EXPECT_EQ(nMessageDlg(u"Excluir?"_s, TipoDialogo::Confirmacao, BotoesSimNaoCancelar()), 2);
    EXPECT_FALSE(DialogPerguntaSimNao(u"Continuar?"_s));
}

}  // namespace
