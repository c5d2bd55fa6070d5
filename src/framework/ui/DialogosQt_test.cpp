#include "framework/ui/DialogosQt.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "framework/ui/AjudaTestesTela.h"

using namespace Qt::StringLiterals;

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
    *saida << caso.botoes.join(u'/').toStdString() << " -> " << caso.clicado.toStdString();
}

class DialogosQtBotoes : public DialogosQt, public ::testing::WithParamInterface<CasoBotao> {};

TEST_P(DialogosQtBotoes, AnswersTheIndexOfTheButtonPressed) {
    const CasoBotao& caso = GetParam();
    QStringList mostrados;
    aoAbrirModal([&](QWidget& dialogo) {
        for (QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>()) mostrados << botao->text();
        clicar(dialogo, caso.clicado);
    });
    EXPECT_EQ(
        Ndialogs::nMessageDlg(u"Deseja continuar?"_s, TipoDialogo::Confirmacao, caso.botoes, caso.padrao),
        caso.esperado);
    const QStringList esperados = caso.botoes.isEmpty() ? QStringList{u"Ok"_s} : caso.botoes;
    for (const QString& texto : esperados) EXPECT_TRUE(mostrados.contains(texto)) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DialogosQtBotoes,
    ::testing::Values(CasoBotao{Ndialogs::BotoesSimNao(), 0, u"Sim"_s, 0},
                      CasoBotao{Ndialogs::BotoesSimNao(), 0, u"Não"_s, 1},
                      CasoBotao{Ndialogs::BotoesSimNaoCancelar(), 1, u"Cancelar"_s, 2},
                      CasoBotao{
                          {u"Inserir novo"_s, u"Alterar este"_s, u"Cancelar"_s}, 0, u"Alterar este"_s, 1},
                      CasoBotao{{}, 0, u"Ok"_s, 0}));

TEST_F(DialogosQt, ButtonsKeepTheOrderAskedAndTheDefaultHasTheFocus) {
    Ndialogs::Pergunta pergunta;
    pergunta.texto = u"Gravar?"_s;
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
    EXPECT_EQ(caixa->defaultButton()->text(), u"Não"_s);
    EXPECT_EQ(caixa->windowTitle(), u"Confirmação"_s);
}

TEST_F(DialogosQt, EnterAnswersTheDefaultAndEscapeTheLastButton) {
    aoAbrirModal([](QWidget& dialogo) { teclar(dialogo, Qt::Key_Return); });
    EXPECT_EQ(
        Ndialogs::nMessageDlg(u"Excluir?"_s, TipoDialogo::Confirmacao, Ndialogs::BotoesSimNaoCancelar(), 1),
        1);

    aoAbrirModal([](QWidget& dialogo) { teclar(dialogo, Qt::Key_Escape); });
    EXPECT_EQ(
        Ndialogs::nMessageDlg(u"Excluir?"_s, TipoDialogo::Confirmacao, Ndialogs::BotoesSimNaoCancelar(), 0),
        2);

    aoAbrirModal([](QWidget& dialogo) { dialogo.close(); });
    EXPECT_FALSE(Ndialogs::DialogPerguntaSimNao(u"Continuar?"_s));
}

TEST_F(DialogosQt, InputQueryGivesTheTypedTextOnlyWhenConfirmed) {
    aoAbrirModal([](QWidget& dialogo) {
        auto& entrada = dynamic_cast<QInputDialog&>(dialogo);
        EXPECT_EQ(entrada.labelText(), u"Número do documento:"_s);
        EXPECT_EQ(entrada.textValue(), u"10"_s);
        dialogo.findChild<QLineEdit*>()->setText(u"4711"_s);
        clicar(dialogo, u"Ok"_s);
    });
    QString valor = u"10"_s;
    EXPECT_TRUE(Ndialogs::nInputQuery(u"Documento"_s, u"Número do documento:"_s, valor));
    EXPECT_EQ(valor, u"4711"_s);

    aoAbrirModal([](QWidget& dialogo) {
        dialogo.findChild<QLineEdit*>()->setText(u"9"_s);
        clicar(dialogo, u"Cancelar"_s);
    });
    EXPECT_FALSE(Ndialogs::nInputQuery(u"Documento"_s, u"Número:"_s, valor));
    EXPECT_EQ(valor, u"4711"_s);
}

TEST_F(DialogosQt, LongTextScrollsInADialogOfItsOwn) {
    QStringList linhas;
    for (int i = 1; i <= 500; ++i) linhas << u"Linha %1: nota sem CFOP"_s.arg(i);
    QString mostrado;
    aoAbrirModal([&](QWidget& dialogo) {
        auto& caixa = dynamic_cast<TnFrmDlgScrollBox&>(dialogo);
        mostrado = caixa.Texto().toPlainText();
        EXPECT_EQ(caixa.windowTitle(), u"Inconsistências"_s);
        clicar(dialogo, u"Ok"_s);
    });
    Ndialogs::nShowMessageLongo(linhas.join(u'\n'), u"Inconsistências"_s);
    EXPECT_EQ(mostrado, linhas.join(u'\n'));
}

TEST_F(DialogosQt, ConfigurationNoticeOpensTheClassWhenAsked) {
    QStringList abertas;
    servico_.setAbrirClasse([&](const QString& classe) { abertas << classe; });

    aoAbrirModal([](QWidget& dialogo) { clicar(dialogo, u"Ok"_s); });
    Ndialogs::nShowMessageConfig(u"TVorbDMCfgEstabFis"_s, u"Configuração"_s, u"Configure a filial."_s);
    EXPECT_TRUE(abertas.isEmpty());

    aoAbrirModal([](QWidget& dialogo) { clicar(dialogo, ServicoDialogosQt::BotaoAbrir); });
    Ndialogs::nShowMessageConfig(u"TVorbDMCfgEstabFis"_s, u"Configuração"_s, u"Configure a filial."_s);
    EXPECT_EQ(abertas, QStringList{u"TVorbDMCfgEstabFis"_s});
}

}  // namespace
