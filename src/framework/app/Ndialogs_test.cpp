#include "framework/app/Ndialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "framework/core/RunMode.h"
#include "testing/RespostasDialogo.h"

namespace {

using namespace Ndialogs;

TEST(Ndialogs, QueueAnswersInOrderAndRecordsEveryQuestion) {
    RespostasDialogo respostas;
    respostas.responder(BotaoNao, QStringLiteral("apuração"))
        .responderIndice(2)
        .responderTexto(QStringLiteral("ABC"))
        .cancelarTexto();

    EXPECT_EQ(nMessageDlg(QStringLiteral("Deseja realmente efetuar a apuração?"), TipoDialogo::Confirmacao,
                          BotoesSimNao()),
              1);
    EXPECT_EQ(nMessageDlg(QStringLiteral("Excluir também os itens?"), TipoDialogo::Aviso,
                          BotoesSimNaoCancelar(), 1),
              2);
    QString valor = QStringLiteral("inicial");
    EXPECT_TRUE(nInputQuery(QStringLiteral("Pesquisar..."), QStringLiteral("Informe um texto para pesquisa:"),
                            valor));
    EXPECT_EQ(valor, QStringLiteral("ABC"));
    EXPECT_FALSE(nInputQuery(QStringLiteral("Pesquisar..."),
                             QStringLiteral("Informe um texto para pesquisa:"), valor));
    EXPECT_EQ(valor, QStringLiteral("ABC"));

    ASSERT_EQ(respostas.perguntas().size(), 4);
    const Pergunta& segunda = respostas.perguntas().at(1);
    EXPECT_EQ(segunda.forma, Pergunta::Forma::Mensagem);
    EXPECT_EQ(segunda.tipo, TipoDialogo::Aviso);
    EXPECT_EQ(segunda.botoes,
              (QStringList{QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(segunda.padrao, 1);
    const Pergunta& terceira = respostas.perguntas().at(2);
    EXPECT_EQ(terceira.forma, Pergunta::Forma::Entrada);
    EXPECT_EQ(terceira.titulo, QStringLiteral("Pesquisar..."));
    EXPECT_EQ(terceira.valor, QStringLiteral("inicial"));
    EXPECT_TRUE(respostas.semPergunta().isEmpty());
}

TEST(Ndialogs, NoticesAreRecordedWithoutAnAnswer) {
    RespostasDialogo respostas;
    respostas.responder(BotaoOk);
    nShowMessage(QStringLiteral("Texto não encontrado!!"));
    nShowMessageLongo(QStringLiteral("linha 1\nlinha 2"), QStringLiteral("Inconsistências"));
    nShowMessageConfig(
        QStringLiteral("THaskDMMunicipio"), QStringLiteral("Configurar Sistema ISS"),
        QStringLiteral("O sistema de ISS para o município da empresa não encontra-se configurado."));
    EXPECT_EQ(nMessageDlg(QStringLiteral("Gravado."), TipoDialogo::Informacao, {}), 0);

    ASSERT_EQ(respostas.avisos().size(), 3);
    EXPECT_EQ(respostas.avisos().at(0).forma, Pergunta::Forma::Aviso);
    EXPECT_EQ(respostas.avisos().at(1).forma, Pergunta::Forma::TextoLongo);
    EXPECT_EQ(respostas.avisos().at(1).titulo, QStringLiteral("Inconsistências"));
    EXPECT_EQ(respostas.avisos().at(2).classe, QStringLiteral("THaskDMMunicipio"));
    // A message without buttons offers "Ok".
    ASSERT_EQ(respostas.perguntas().size(), 1);
    EXPECT_EQ(respostas.perguntas().at(0).botoes, QStringList{QStringLiteral("Ok")});
}

struct CasoInesperado {
    const char* nome;
    std::function<void(RespostasDialogo&)> preparar;
    std::function<void()> perguntar;
    const char* falha;
};

TEST(Ndialogs, QueueFailsTheTestAndStopsTheCodeOnAnUnexpectedQuestion) {
    const auto simNao = [] {
        nMessageDlg(QStringLiteral("Confirma a exclusão?"), TipoDialogo::Confirmacao, BotoesSimNao());
    };
    const auto entrada = [] {
        QString valor;
        nInputQuery(QStringLiteral("Copiar"), QStringLiteral("Informe a tabela"), valor);
    };
    const std::vector<CasoInesperado> casos = {
        {"empty queue", [](RespostasDialogo&) {}, simNao, "Pergunta inesperada"},
        {"button not offered", [](RespostasDialogo& r) { r.responder(BotaoCancelar); }, simNao,
         "Sem o botão"},
        {"index out of range", [](RespostasDialogo& r) { r.responderIndice(2); }, simNao,
         "Sem o botão de índice 2"},
        {"other question expected",
         [](RespostasDialogo& r) { r.responder(BotaoSim, QStringLiteral("apuração")); }, simNao,
         "não contém"},
        {"text for buttons", [](RespostasDialogo& r) { r.responderTexto(QStringLiteral("x")); }, simNao,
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
            respostas.responder(BotaoSim).responderTexto(QStringLiteral("2024"));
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
             SemPerguntas semPerguntas(QStringLiteral("importação"));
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
            EXPECT_EQ(nMessageDlg(QStringLiteral("Gravar?"), TipoDialogo::Confirmacao, BotoesSimNao(), 1), 1);
            EXPECT_EQ(nMessageDlg(QStringLiteral("Gravar?"), TipoDialogo::Confirmacao, BotoesSimNao(), 5), 0);
            EXPECT_FALSE(DialogPerguntaSimNao(QStringLiteral("Continuar?"), false));
            QString valor = QStringLiteral("proposto");
            EXPECT_FALSE(nInputQuery(QStringLiteral("Valor"), QStringLiteral("Informe"), valor));
            EXPECT_EQ(valor, QStringLiteral("proposto"));
            nShowMessage(QStringLiteral("Aviso"));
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
        EXPECT_EQ(nMessageDlg(QStringLiteral("Agora pergunta"), TipoDialogo::Confirmacao, BotoesSimNao(), 1),
                  0);
    }
    ASSERT_EQ(servicoDialogos(), nullptr);
    EXPECT_FALSE(PodePerguntar());
    EXPECT_EQ(nMessageDlg(QStringLiteral("Sem tela"), TipoDialogo::Confirmacao, BotoesSimNaoCancelar(), 2),
              2);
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
    EXPECT_EQ(nMessageDlg(QStringLiteral("Excluir?"), TipoDialogo::Confirmacao, BotoesSimNaoCancelar()), 2);
    EXPECT_FALSE(DialogPerguntaSimNao(QStringLiteral("Continuar?")));
}

}  // namespace
