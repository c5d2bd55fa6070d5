#include "framework/ui/DialogosQt.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "framework/ui/AjudaTestesTela.h"

using namespace vorb::screen_tests;
using Ndialogs::TipoDialogo;

namespace {

class DialogosQt : public ::testing::Test {
  protected:
    ServicoDialogosQt servico_;
    Ndialogs::ServicoInstalado instalado_{servico_};
};

struct CasoBotao {
    QStringList botoes;
    int padrao;
    QString clicado;
    int esperado;
};

void PrintTo(const CasoBotao& caso, std::ostream* saida) {
    *saida << caso.botoes.join(QLatin1Char('/')).toStdString() << " -> " << caso.clicado.toStdString();
}

class DialogosQtBotoes : public DialogosQt, public ::testing::WithParamInterface<CasoBotao> {};

TEST_P(DialogosQtBotoes, AnswersTheIndexOfTheButtonPressed) {
    const CasoBotao& caso = GetParam();
    QStringList mostrados;
    aoAbrirModal([&](QWidget& dialogo) {
        for (QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>()) mostrados << botao->text();
        clicar(dialogo, caso.clicado);
    });
    EXPECT_EQ(Ndialogs::nMessageDlg(QStringLiteral("Deseja continuar?"), TipoDialogo::Confirmacao,
                                    caso.botoes, caso.padrao),
              caso.esperado);
    const QStringList esperados = caso.botoes.isEmpty() ? QStringList{QStringLiteral("Ok")} : caso.botoes;
    for (const QString& texto : esperados) EXPECT_TRUE(mostrados.contains(texto)) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DialogosQtBotoes,
    ::testing::Values(CasoBotao{Ndialogs::BotoesSimNao(), 0, QStringLiteral("Sim"), 0},
                      CasoBotao{Ndialogs::BotoesSimNao(), 0, QStringLiteral("Não"), 1},
                      CasoBotao{Ndialogs::BotoesSimNaoCancelar(), 1, QStringLiteral("Cancelar"), 2},
                      CasoBotao{{QStringLiteral("Inserir novo"), QStringLiteral("Alterar este"),
                                 QStringLiteral("Cancelar")},
                                0,
                                QStringLiteral("Alterar este"),
                                1},
                      CasoBotao{{}, 0, QStringLiteral("Ok"), 0}));

TEST_F(DialogosQt, ButtonsKeepTheOrderAskedAndTheDefaultHasTheFocus) {
    Ndialogs::Pergunta pergunta;
    pergunta.texto = QStringLiteral("Gravar?");
    pergunta.botoes = Ndialogs::BotoesSimNaoCancelar();
    pergunta.padrao = 1;
    std::unique_ptr<QMessageBox> caixa = ServicoDialogosQt::criarMensagem(pergunta, nullptr);
    caixa->show();
    QApplication::processEvents();
    QList<QAbstractButton*> botoes = caixa->buttons();
    std::sort(botoes.begin(), botoes.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    QStringList ordem;
    for (QAbstractButton* botao : botoes) ordem << botao->text();
    EXPECT_EQ(ordem, pergunta.botoes);
    EXPECT_EQ(caixa->defaultButton()->text(), QStringLiteral("Não"));
    EXPECT_EQ(caixa->windowTitle(), QStringLiteral("Confirmação"));
}

TEST_F(DialogosQt, EnterAnswersTheDefaultAndEscapeTheLastButton) {
    aoAbrirModal([](QWidget& dialogo) { teclar(dialogo, Qt::Key_Return); });
    EXPECT_EQ(Ndialogs::nMessageDlg(QStringLiteral("Excluir?"), TipoDialogo::Confirmacao,
                                    Ndialogs::BotoesSimNaoCancelar(), 1),
              1);

    aoAbrirModal([](QWidget& dialogo) { teclar(dialogo, Qt::Key_Escape); });
    EXPECT_EQ(Ndialogs::nMessageDlg(QStringLiteral("Excluir?"), TipoDialogo::Confirmacao,
                                    Ndialogs::BotoesSimNaoCancelar(), 0),
              2);

    aoAbrirModal([](QWidget& dialogo) { dialogo.close(); });
    EXPECT_FALSE(Ndialogs::DialogPerguntaSimNao(QStringLiteral("Continuar?")));
}

TEST_F(DialogosQt, InputQueryGivesTheTypedTextOnlyWhenConfirmed) {
    aoAbrirModal([](QWidget& dialogo) {
        auto& entrada = dynamic_cast<QInputDialog&>(dialogo);
        EXPECT_EQ(entrada.labelText(), QStringLiteral("Número do documento:"));
        EXPECT_EQ(entrada.textValue(), QStringLiteral("10"));
        dialogo.findChild<QLineEdit*>()->setText(QStringLiteral("4711"));
        clicar(dialogo, QStringLiteral("Ok"));
    });
    QString valor = QStringLiteral("10");
    EXPECT_TRUE(
        Ndialogs::nInputQuery(QStringLiteral("Documento"), QStringLiteral("Número do documento:"), valor));
    EXPECT_EQ(valor, QStringLiteral("4711"));

    aoAbrirModal([](QWidget& dialogo) {
        dialogo.findChild<QLineEdit*>()->setText(QStringLiteral("9"));
        clicar(dialogo, QStringLiteral("Cancelar"));
    });
    EXPECT_FALSE(Ndialogs::nInputQuery(QStringLiteral("Documento"), QStringLiteral("Número:"), valor));
    EXPECT_EQ(valor, QStringLiteral("4711"));
}

TEST_F(DialogosQt, LongTextScrollsInADialogOfItsOwn) {
    QStringList linhas;
    for (int i = 1; i <= 500; ++i) linhas << QStringLiteral("Linha %1: nota sem CFOP").arg(i);
    QString mostrado;
    aoAbrirModal([&](QWidget& dialogo) {
        auto& caixa = dynamic_cast<TnFrmDlgScrollBox&>(dialogo);
        mostrado = caixa.Texto().toPlainText();
        EXPECT_EQ(caixa.windowTitle(), QStringLiteral("Inconsistências"));
        clicar(dialogo, QStringLiteral("Ok"));
    });
    Ndialogs::nShowMessageLongo(linhas.join(QLatin1Char('\n')), QStringLiteral("Inconsistências"));
    EXPECT_EQ(mostrado, linhas.join(QLatin1Char('\n')));
}

TEST_F(DialogosQt, ConfigurationNoticeOpensTheClassWhenAsked) {
    QStringList abertas;
    servico_.setAbrirClasse([&](const QString& classe) { abertas << classe; });

    aoAbrirModal([](QWidget& dialogo) { clicar(dialogo, QStringLiteral("Ok")); });
    Ndialogs::nShowMessageConfig(QStringLiteral("TVorbDMCfgEstabFis"), QStringLiteral("Configuração"),
                                 QStringLiteral("Configure a filial."));
    EXPECT_TRUE(abertas.isEmpty());

    aoAbrirModal([](QWidget& dialogo) { clicar(dialogo, ServicoDialogosQt::BotaoAbrir); });
    Ndialogs::nShowMessageConfig(QStringLiteral("TVorbDMCfgEstabFis"), QStringLiteral("Configuração"),
                                 QStringLiteral("Configure a filial."));
    EXPECT_EQ(abertas, QStringList{QStringLiteral("TVorbDMCfgEstabFis")});
}

}  // namespace
