#include "framework/ui/TnFrmMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "framework/core/Pastas.h"
#include "framework/data/Selecao.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/FrmSelecao.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TnFrmMenuTorvane.h"
#include "testing/RespostasDialogo.h"

using namespace vorb::screen_tests;

namespace {

QString semMarca(QString texto) {
    return texto.remove(QLatin1Char('&'));
}

// The menu bar as text: one line per item, indented by level; separators as "-", shortcuts
// in brackets.
QString textoMenus(const QMenuBar& barra) {
    QStringList linhas;
    std::function<void(const QList<QAction*>&, int)> descer = [&](const QList<QAction*>& acoes, int nivel) {
        const QString recuo(nivel * 2, QLatin1Char(' '));
        for (QAction* acao : acoes) {
            if (acao->isSeparator()) {
                linhas << recuo + QLatin1Char('-');
            } else if (acao->menu()) {
                linhas << recuo + semMarca(acao->menu()->title());
                descer(acao->menu()->actions(), nivel + 1);
            } else {
                QString linha = recuo + semMarca(acao->text());
                if (!acao->shortcut().isEmpty())
                    linha += QStringLiteral(" [") + acao->shortcut().toString(QKeySequence::PortableText) +
                             QLatin1Char(']');
                linhas << linha;
            }
        }
    };
    descer(barra.actions(), 0);
    return linhas.join(QLatin1Char('\n'));
}

// A main window whose hooks are visible to the test.
class FrmTeste : public TnFrmMenuTorvane {
  public:
    using TnFrmMenuTorvane::TnFrmMenuTorvane;
    void configurarVisual() { ConfigurarVisualMenu(); }

    QStringList ganchos;

  protected:
    void FormCreate() override {
        ganchos << QStringLiteral("FormCreate");
        TnFrmMenuTorvane::FormCreate();
    }
    void CriarBtnToolBar() override {
        ganchos << QStringLiteral("CriarBtnToolBar");
        TnFrmMenuTorvane::CriarBtnToolBar();
    }
    void ConfigurarVisualMenu() override {
        ganchos << QStringLiteral("ConfigurarVisualMenu");
        TnFrmMenuTorvane::ConfigurarVisualMenu();
    }
    void FormShow() override {
        TnFrmMenuTorvane::FormShow();
        ganchos << QStringLiteral("FormShow");
    }
    void FormActivate() override {
        TnFrmMenuTorvane::FormActivate();
        ganchos << QStringLiteral("FormActivate");
    }
};

// A screen that keeps itself open while it has unsaved changes.
class TelaComAlteracoes : public QLabel {
  public:
    bool alterada = true;

  protected:
    void closeEvent(QCloseEvent* evento) override {
        if (alterada) evento->ignore();
    }
};

class MenuPrincipal : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        nDMSelecao().DesfazerSelecao();
        acao(QStringLiteral("actTTesteDMCFOP"), QStringLiteral("10 Cadastros"), QStringLiteral("Naturezas"),
             10)
            .SetImageIndex(143);
        acao(QStringLiteral("actTTesteDMProduto"), QStringLiteral("10 Cadastros"), QStringLiteral("Produtos"),
             30)
            .SetMenuSeparador(true);
        acao(QStringLiteral("actTTesteDMPessoa"), QStringLiteral("10 Cadastros"), QStringLiteral("Pessoas"),
             20);
        acao(QStringLiteral("actTTesteDMProcesReferenc"), QStringLiteral("10 Cadastros\\130 -SPED"),
             QStringLiteral("Processo Referenciado"), 110);
        acao(QStringLiteral("actTTesteDMLctoFisSai"), QStringLiteral("20 Movimentos\\20 Saídas"),
             QStringLiteral("Lançamentos de Saídas"), 10)
            .SetShortCut(QStringLiteral("Shift+Ctrl+S"));
        acao(QStringLiteral("actTTesteDMLctoFisEnt"), QStringLiteral("20 Movimentos\\10 Entradas"),
             QStringLiteral("Lançamentos de Entradas"), 10)
            .SetShortCut(QStringLiteral("Ctrl+Shift+E"))
            .SetImageIndex(100);
        acao(QStringLiteral("actTTesteDPApurar"), QStringLiteral("30 Impostos"),
             QStringLiteral("Apuração Geral"), 70)
            .SetVerificaSelecao(QStringLiteral("CodigoEmpresa;DataLctoFis_MAIORIGUAL"));
        acao(QStringLiteral("actTTesteDPOculto"), QStringLiteral("30 Impostos"), QStringLiteral("Oculto"), 80)
            .SetCriarMenu(false)
            .SetShortCut(QStringLiteral("Ctrl+Shift+O"));
        acao(QStringLiteral("actTTesteDCPessoa"), QStringLiteral("00 Consultas"), QStringLiteral("Pessoas"),
             1);
        form_.SetTitulo(QStringLiteral("Fiscal - Teste"));
        form_.Criar();
    }
    void TearDown() override {
        for (const QString& classe : registradas_) Nutilform::DesregistrarTela(classe);
        nDMSelecao().DesfazerSelecao();
        Nutil::setFolderRoot(QString());
    }

    TnAction& acao(const QString& nome, const QString& categoria, const QString& caption, int indice) {
        return lista_.Criar()
            .SetName(nome)
            .SetCategory(categoria)
            .SetCaption(caption)
            .SetMenuIndex(indice)
            .SetOnExecute(form_.HandlerAcoes());
    }

    void registrarTela(const QString& classe, Nutilform::FabricaTela fabrica) {
        Nutilform::RegistrarTela(classe, std::move(fabrica));
        registradas_ << classe;
    }

    static Nutilform::FabricaTela telaTitulada(const QString& titulo) {
        return [titulo](const PedidoAbrirClasse&) {
            auto tela = std::make_unique<QLabel>(titulo);
            tela->setWindowTitle(titulo);
            return std::unique_ptr<QWidget>(std::move(tela));
        };
    }

    void executar(const QString& nomeAcao) {
        QAction* qt = form_.AcaoQt(nomeAcao);
        ASSERT_NE(qt, nullptr) << nomeAcao.toStdString();
        qt->trigger();
    }

    QTemporaryDir pasta_;
    TnActionList lista_;
    FrmTeste form_{lista_};
    QStringList registradas_;
};

TEST_F(MenuPrincipal, MenusFollowTheCategoryNumbersWithCaptionsWithoutThem) {
    EXPECT_EQ(textoMenus(*form_.menuBar()), QStringLiteral("Consultas\n"
                                                           "  Pessoas\n"
                                                           "Cadastros\n"
                                                           "  Naturezas\n"
                                                           "  Pessoas\n"
                                                           "  -\n"
                                                           "  Produtos\n"
                                                           "  -\n"  // a folder written "-SPED"
                                                           "  SPED\n"
                                                           "    Processo Referenciado\n"
                                                           "Movimentos\n"
                                                           "  Entradas\n"
                                                           "    Lançamentos de Entradas [Ctrl+Shift+E]\n"
                                                           "  Saídas\n"
                                                           "    Lançamentos de Saídas [Ctrl+Shift+S]\n"
                                                           "Impostos\n"
                                                           "  Apuração Geral\n"
                                                           "Ajuda\n"
                                                           "  Sobre"));
    // Each top menu has its own keyboard accelerator.
    QSet<QChar> letras;
    for (QAction* topo : form_.menuBar()->actions()) {
        const QString titulo = topo->menu()->title();
        ASSERT_EQ(titulo.count(QLatin1Char('&')), 1) << titulo.toStdString();
        letras.insert(titulo.at(titulo.indexOf(QLatin1Char('&')) + 1).toLower());
    }
    EXPECT_EQ(letras.size(), form_.menuBar()->actions().size());
    EXPECT_FALSE(form_.AcaoQt(QStringLiteral("actttestedmlctofisent"))->icon().isNull());
    EXPECT_NE(form_.EncontrarMenu({QStringLiteral("movimentos"), QStringLiteral("&Entradas")}), nullptr);
    EXPECT_EQ(form_.EncontrarMenu({QStringLiteral("Movimentos"), QStringLiteral("SPED")}), nullptr);
}

TEST_F(MenuPrincipal, AnActionWithoutMenuEntryKeepsItsShortcut) {
    QAction* oculto = form_.AcaoQt(QStringLiteral("actTTesteDPOculto"));
    ASSERT_NE(oculto, nullptr);
    EXPECT_TRUE(form_.actions().contains(oculto));
    EXPECT_EQ(oculto->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    EXPECT_FALSE(textoMenus(*form_.menuBar()).contains(QStringLiteral("Oculto")));
}

TEST_F(MenuPrincipal, AClassWithoutScreenGivesANotice) {
    RespostasDialogo respostas;
    executar(QStringLiteral("actTTesteDMCFOP"));
    EXPECT_EQ(respostas.textosAvisos(),
              QStringList{TnFrmMenu::MensagemTelaIndisponivel(QStringLiteral("Naturezas"))});
    EXPECT_EQ(form_.AreaTrabalho().count(), 0);
}

TEST_F(MenuPrincipal, AScreenOpensOnceAsATabAndClosesUnlessItRefuses) {
    registrarTela(QStringLiteral("TTesteDMPessoa"), telaTitulada(QStringLiteral("Cadastro de Pessoas")));
    TelaComAlteracoes* comAlteracoes = nullptr;
    registrarTela(QStringLiteral("TTesteDMProduto"), [&](const PedidoAbrirClasse&) {
        auto tela = std::make_unique<TelaComAlteracoes>();
        comAlteracoes = tela.get();
        return std::unique_ptr<QWidget>(std::move(tela));
    });

    executar(QStringLiteral("actTTesteDMPessoa"));
    executar(QStringLiteral("actTTesteDMPessoa"));
    executar(QStringLiteral("actTTesteDMProduto"));
    ASSERT_EQ(form_.AreaTrabalho().count(), 2);
    EXPECT_EQ(form_.AreaTrabalho().tabText(0), QStringLiteral("Cadastro de Pessoas"));
    EXPECT_EQ(form_.AreaTrabalho().tabText(1), QStringLiteral("Produtos"));  // the action's caption
    EXPECT_EQ(form_.TelaAberta(QStringLiteral("ttestedmpessoa")), form_.AreaTrabalho().widget(0));

    executar(QStringLiteral("actTTesteDMPessoa"));  // brought forward, not opened again
    EXPECT_EQ(form_.AreaTrabalho().currentIndex(), 0);

    EXPECT_FALSE(form_.FecharTelas());
    EXPECT_EQ(form_.AreaTrabalho().count(), 1);  // the screen with changes stays
    comAlteracoes->alterada = false;
    EXPECT_TRUE(form_.FecharTelas());
    EXPECT_EQ(form_.AreaTrabalho().count(), 0);
}

TEST_F(MenuPrincipal, AScreenThatNeedsTheSelectionAsksForItFirst) {
    registrarTela(QStringLiteral("TTesteDPApurar"), telaTitulada(QStringLiteral("Apuração")));
    RespostasDialogo respostas;

    // The user gives up at the selection: the screen does not open.
    aoAbrirModal([](QWidget& dialogo) { clicar(dialogo, QStringLiteral("Cancelar")); });
    executar(QStringLiteral("actTTesteDPApurar"));
    EXPECT_EQ(form_.AreaTrabalho().count(), 0);
    ASSERT_EQ(respostas.textosAvisos().size(), 1);
    EXPECT_EQ(respostas.textosAvisos().first(),
              MensagemSelecaoIncompleta(
                  {QStringLiteral("CodigoEmpresa"), QStringLiteral("DataLctoFis_MAIORIGUAL")}));

    aoAbrirModal([](QWidget& dialogo) {
        auto& selecao = dynamic_cast<TnFrmSelecao&>(dialogo);
        selecao.Empresa().setEditText(QStringLiteral("12"));
        selecao.Estab().setEditText(QStringLiteral("3"));
        clicar(dialogo, QStringLiteral("Ok"));
    });
    executar(QStringLiteral("actTTesteDPApurar"));
    EXPECT_EQ(form_.AreaTrabalho().count(), 1);
    EXPECT_EQ(nDMSelecao().GetParams().ParamByName(QStringLiteral("CodigoEmpresa")).AsInteger(), 12);
    EXPECT_TRUE(form_.windowTitle().startsWith(QStringLiteral("Fiscal - Teste - 0012 / 0003")));
}

TEST_F(MenuPrincipal, ShowFormModalAnswersWhetherTheUserConfirmed) {
    registrarTela(QStringLiteral("TTesteDPPeriodo"), [](const PedidoAbrirClasse& pedido) {
        EXPECT_TRUE(pedido.modal);
        return std::make_unique<QDialog>();
    });
    aoAbrirModal([](QWidget& dialogo) { dynamic_cast<QDialog&>(dialogo).accept(); });
    EXPECT_TRUE(form_.ShowFormModal(nullptr, QStringLiteral("TTesteDPPeriodo")));
    aoAbrirModal([](QWidget& dialogo) { dialogo.close(); });
    EXPECT_FALSE(form_.ShowFormModal(nullptr, QStringLiteral("TTesteDPPeriodo")));

    // A screen that is not a dialog confirms through ConfirmarTela.
    registrarTela(QStringLiteral("TTesteDPTela"), telaTitulada(QStringLiteral("Processo")));
    aoAbrirModal([](QWidget& dialogo) { Nutilform::ConfirmarTela(*dialogo.findChild<QLabel*>()); });
    EXPECT_TRUE(form_.ShowFormModal(form_.FindAction(QStringLiteral("actTTesteDMCFOP")),
                                    QStringLiteral("TTesteDPTela")));

    RespostasDialogo respostas;
    EXPECT_FALSE(form_.ShowFormModal(nullptr, QStringLiteral("TTesteDPSemTela")));
    EXPECT_EQ(respostas.textosAvisos(),
              QStringList{TnFrmMenu::MensagemTelaIndisponivel(QStringLiteral("TTesteDPSemTela"))});
}

TEST_F(MenuPrincipal, EnabledAndVisibleReachMenuItemsAndToolbarButtons) {
    EXPECT_EQ(
        form_.CriarToolButtonMain(QStringLiteral("TWiffDPDimbelAgenda"), QStringLiteral("Agenda Tributária"),
                                  true, QStringLiteral("Agenda Tributária"), 0),
        nullptr);
    QToolButton* botao =
        form_.CriarToolButtonMain(QStringLiteral("TTesteDMLctoFisEnt"), QStringLiteral("Entradas"), true,
                                  QStringLiteral("Lançamentos de Entradas"), 0);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), QStringLiteral("Entradas"));
    EXPECT_EQ(botao->toolTip(), QStringLiteral("Lançamentos de Entradas"));

    form_.EdEnabledAction(QStringLiteral("actttestedmlctofisent"), false);
    EXPECT_FALSE(form_.EdEnabledAction(QStringLiteral("actTTesteDMLctoFisEnt")));
    EXPECT_FALSE(form_.AcaoQt(QStringLiteral("actTTesteDMLctoFisEnt"))->isEnabled());
    EXPECT_FALSE(botao->isEnabled());
    form_.EdVisibleAction(QStringLiteral("actTTesteDMLctoFisEnt"), false);
    EXPECT_FALSE(form_.AcaoQt(QStringLiteral("actTTesteDMLctoFisEnt"))->isVisible());
    EXPECT_FALSE(botao->defaultAction()->isVisible());
    form_.EdEnabledAction(QStringLiteral("actNaoExiste"), false);  // ignored, silently
    EXPECT_FALSE(form_.EdVisibleAction(QStringLiteral("actNaoExiste")));

    form_.EdEnabledAction(QStringLiteral("actTTesteDMLctoFisEnt"), true);
    form_.EdVisibleAction(QStringLiteral("actTTesteDMLctoFisEnt"), true);
    RespostasDialogo respostas;
    botao->click();  // runs the action's handler
    EXPECT_EQ(respostas.textosAvisos(),
              QStringList{TnFrmMenu::MensagemTelaIndisponivel(QStringLiteral("Lançamentos de Entradas"))});
}

TEST_F(MenuPrincipal, HooksRunInOrderAndActivationOnlyOnce) {
    EXPECT_EQ(form_.ganchos, (QStringList{QStringLiteral("FormCreate"), QStringLiteral("CriarBtnToolBar"),
                                          QStringLiteral("ConfigurarVisualMenu")}));
    form_.ganchos.clear();
    form_.show();
    QApplication::processEvents();
    form_.hide();
    form_.show();
    QApplication::processEvents();
    EXPECT_EQ(form_.ganchos, (QStringList{QStringLiteral("FormShow"), QStringLiteral("FormActivate"),
                                          QStringLiteral("FormShow")}));
}

TEST_F(MenuPrincipal, HooksTheRunnerRanAreNotRunAgainWhenTheWindowShows) {
    TnFrmMenuBase& comoOExecutor = form_;  // the runner calls the hooks through the base
    comoOExecutor.FormShow();
    comoOExecutor.FormActivate();
    form_.ganchos.clear();
    form_.show();
    QApplication::processEvents();
    EXPECT_TRUE(form_.ganchos.isEmpty());
}

TEST_F(MenuPrincipal, PanelsDockAtTheRightEdge) {
    EXPECT_TRUE(form_.RightDockPanel()->isHidden());
    form_.AdicionarPainelDireita(new QLabel(QStringLiteral("Regime")), QStringLiteral("Opções"));
    form_.AdicionarPainelDireita(new QLabel(QStringLiteral("Atalhos")), QStringLiteral("Atalhos"));
    EXPECT_FALSE(form_.RightDockPanel()->isHidden());
    EXPECT_EQ(form_.dockWidgetArea(form_.RightDockPanel()), Qt::RightDockWidgetArea);
    EXPECT_EQ(form_.findChild<QDockWidget*>(QStringLiteral("RightDockPanel_A_B_C_D_E_F_G")),
              form_.RightDockPanel());
    EXPECT_EQ(form_.RightDockPanel()->findChild<QTabWidget*>()->count(), 2);
}

TEST_F(MenuPrincipal, StatusBarShowsTheSelectionAndThePeriod) {
    EXPECT_EQ(form_.TextoPainel(3), QStringLiteral("Período: Não Definido a Não Definido"));
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Fiscal - Teste"));

    nDMSelecao().DefinirEmpresa(7);
    nDMSelecao().DefinirEstab(2);
    nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    form_.configurarVisual();
    EXPECT_EQ(form_.TextoPainel(1), QStringLiteral("0007 / 0002"));
    EXPECT_EQ(form_.TextoPainel(3), QStringLiteral("Período: 01/03/2024 a 31/03/2024"));
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Fiscal - Teste - 0007 / 0002"));
}

TEST_F(MenuPrincipal, ScreenshotOfTheMainWindow) {
    registrarTela(QStringLiteral("TTesteDMPessoa"), telaTitulada(QStringLiteral("Cadastro de Pessoas")));
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    nDMSelecao().DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    form_.configurarVisual();
    form_.CriarToolButtonMain(QStringLiteral("TTesteDMLctoFisEnt"), QStringLiteral("Entradas"), false,
                              QStringLiteral("Lançamentos de Entradas"), 0);
    executar(QStringLiteral("actTTesteDMPessoa"));
    form_.resize(1024, 640);
    form_.show();
    QApplication::processEvents();

    // Saved beside the test program for people to look at.
    const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QPixmap imagem = form_.grab();
    EXPECT_FALSE(imagem.isNull());
    EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/janela-principal.png")));
}

}  // namespace
