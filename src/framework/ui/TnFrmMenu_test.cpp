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

using namespace Qt::StringLiterals;

using namespace vorb::screen_tests;

namespace {

QString semMarca(QString texto) {
    return texto.remove(u'&');
}

// The menu bar as text: one line per item, indented by level; separators as "-", shortcuts
// in brackets.
QString textoMenus(const QMenuBar& barra) {
    QStringList linhas;
    std::function<void(const QList<QAction*>&, int)> descer = [&](const QList<QAction*>& acoes, int nivel) {
        const QString recuo(nivel * 2, QLatin1Char(' '));
        for (QAction* acao : acoes) {
            if (acao->isSeparator()) {
                linhas << recuo + u'-';
            } else if (acao->menu()) {
                linhas << recuo + semMarca(acao->menu()->title());
                descer(acao->menu()->actions(), nivel + 1);
            } else {
                QString linha = recuo + semMarca(acao->text());
                if (!acao->shortcut().isEmpty())
                    linha += u" ["_s + acao->shortcut().toString(QKeySequence::PortableText) + u']';
                linhas << linha;
            }
        }
    };
    descer(barra.actions(), 0);
    return linhas.join(u'\n');
}

// A main window whose hooks are visible to the test.
class FrmTeste : public TnFrmMenuTorvane {
  public:
    using TnFrmMenuTorvane::TnFrmMenuTorvane;
    void configurarVisual() { ConfigurarVisualMenu(); }

    QStringList ganchos;

  protected:
    void FormCreate() override {
        ganchos << u"FormCreate"_s;
        TnFrmMenuTorvane::FormCreate();
    }
    void CriarBtnToolBar() override {
        ganchos << u"CriarBtnToolBar"_s;
        TnFrmMenuTorvane::CriarBtnToolBar();
    }
    void ConfigurarVisualMenu() override {
        ganchos << u"ConfigurarVisualMenu"_s;
        TnFrmMenuTorvane::ConfigurarVisualMenu();
    }
    void FormShow() override {
        TnFrmMenuTorvane::FormShow();
        ganchos << u"FormShow"_s;
    }
    void FormActivate() override {
        TnFrmMenuTorvane::FormActivate();
        ganchos << u"FormActivate"_s;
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
        acao(u"actTTesteDMCFOP"_s, u"10 Cadastros"_s, u"Naturezas"_s, 10).SetImageIndex(143);
        acao(u"actTTesteDMProduto"_s, u"10 Cadastros"_s, u"Produtos"_s, 30).SetMenuSeparador(true);
        acao(u"actTTesteDMPessoa"_s, u"10 Cadastros"_s, u"Pessoas"_s, 20);
        acao(u"actTTesteDMProcesReferenc"_s, u"10 Cadastros\\130 -SPED"_s, u"Processo Referenciado"_s, 110);
        acao(u"actTTesteDMLctoFisSai"_s, u"20 Movimentos\\20 Saídas"_s, u"Lançamentos de Saídas"_s, 10)
            .SetShortCut(u"Shift+Ctrl+S"_s);
        acao(u"actTTesteDMLctoFisEnt"_s, u"20 Movimentos\\10 Entradas"_s, u"Lançamentos de Entradas"_s, 10)
            .SetShortCut(u"Ctrl+Shift+E"_s)
            .SetImageIndex(100);
        acao(u"actTTesteDPApurar"_s, u"30 Impostos"_s, u"Apuração Geral"_s, 70)
            .SetVerificaSelecao(u"CodigoEmpresa;DataLctoFis_MAIORIGUAL"_s);
        acao(u"actTTesteDPOculto"_s, u"30 Impostos"_s, u"Oculto"_s, 80)
            .SetCriarMenu(false)
            .SetShortCut(u"Ctrl+Shift+O"_s);
        acao(u"actTTesteDCPessoa"_s, u"00 Consultas"_s, u"Pessoas"_s, 1);
        form_.SetTitulo(u"Fiscal - Teste"_s);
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
        ASSERT_EQ(titulo.count(u'&'), 1) << titulo.toStdString();
        letras.insert(titulo.at(titulo.indexOf(u'&') + 1).toLower());
    }
    EXPECT_EQ(letras.size(), form_.menuBar()->actions().size());
    EXPECT_FALSE(form_.AcaoQt(u"actttestedmlctofisent"_s)->icon().isNull());
    EXPECT_NE(form_.EncontrarMenu({u"movimentos"_s, u"&Entradas"_s}), nullptr);
    EXPECT_EQ(form_.EncontrarMenu({u"Movimentos"_s, u"SPED"_s}), nullptr);
}

TEST_F(MenuPrincipal, AnActionWithoutMenuEntryKeepsItsShortcut) {
    QAction* oculto = form_.AcaoQt(u"actTTesteDPOculto"_s);
    ASSERT_NE(oculto, nullptr);
    EXPECT_TRUE(form_.actions().contains(oculto));
    EXPECT_EQ(oculto->shortcut(), QKeySequence(u"Ctrl+Shift+O"_s));
    EXPECT_FALSE(textoMenus(*form_.menuBar()).contains(u"Oculto"_s));
}

TEST_F(MenuPrincipal, AClassWithoutScreenGivesANotice) {
    RespostasDialogo respostas;
    executar(u"actTTesteDMCFOP"_s);
    EXPECT_EQ(respostas.textosAvisos(), QStringList{TnFrmMenu::MensagemTelaIndisponivel(u"Naturezas"_s)});
    EXPECT_EQ(form_.AreaTrabalho().count(), 0);
}

TEST_F(MenuPrincipal, AScreenOpensOnceAsATabAndClosesUnlessItRefuses) {
    registrarTela(u"TTesteDMPessoa"_s, telaTitulada(u"Cadastro de Pessoas"_s));
    TelaComAlteracoes* comAlteracoes = nullptr;
    registrarTela(u"TTesteDMProduto"_s, [&](const PedidoAbrirClasse&) {
        auto tela = std::make_unique<TelaComAlteracoes>();
        comAlteracoes = tela.get();
        return std::unique_ptr<QWidget>(std::move(tela));
    });

    executar(u"actTTesteDMPessoa"_s);
    executar(u"actTTesteDMPessoa"_s);
    executar(u"actTTesteDMProduto"_s);
    ASSERT_EQ(form_.AreaTrabalho().count(), 2);
    EXPECT_EQ(form_.AreaTrabalho().tabText(0), u"Cadastro de Pessoas"_s);
    EXPECT_EQ(form_.AreaTrabalho().tabText(1), u"Produtos"_s);  // the action's caption
    EXPECT_EQ(form_.TelaAberta(u"ttestedmpessoa"_s), form_.AreaTrabalho().widget(0));

    executar(u"actTTesteDMPessoa"_s);  // brought forward, not opened again
    EXPECT_EQ(form_.AreaTrabalho().currentIndex(), 0);

    EXPECT_FALSE(form_.FecharTelas());
    EXPECT_EQ(form_.AreaTrabalho().count(), 1);  // the screen with changes stays
    comAlteracoes->alterada = false;
    EXPECT_TRUE(form_.FecharTelas());
    EXPECT_EQ(form_.AreaTrabalho().count(), 0);
}

TEST_F(MenuPrincipal, AScreenThatNeedsTheSelectionAsksForItFirst) {
    registrarTela(u"TTesteDPApurar"_s, telaTitulada(u"Apuração"_s));
    RespostasDialogo respostas;

    // The user gives up at the selection: the screen does not open.
    aoAbrirModal([](QWidget& dialogo) { clicar(dialogo, u"Cancelar"_s); });
    executar(u"actTTesteDPApurar"_s);
    EXPECT_EQ(form_.AreaTrabalho().count(), 0);
    ASSERT_EQ(respostas.textosAvisos().size(), 1);
    EXPECT_EQ(respostas.textosAvisos().first(),
              MensagemSelecaoIncompleta({u"CodigoEmpresa"_s, u"DataLctoFis_MAIORIGUAL"_s}));

    aoAbrirModal([](QWidget& dialogo) {
        auto& selecao = dynamic_cast<TnFrmSelecao&>(dialogo);
        selecao.Empresa().setEditText(u"12"_s);
        selecao.Estab().setEditText(u"3"_s);
        clicar(dialogo, u"Ok"_s);
    });
    executar(u"actTTesteDPApurar"_s);
    EXPECT_EQ(form_.AreaTrabalho().count(), 1);
    EXPECT_EQ(nDMSelecao().GetParams().ParamByName(u"CodigoEmpresa"_s).AsInteger(), 12);
    EXPECT_TRUE(form_.windowTitle().startsWith(u"Fiscal - Teste - 0012 / 0003"_s));
}

TEST_F(MenuPrincipal, ShowFormModalAnswersWhetherTheUserConfirmed) {
    registrarTela(u"TTesteDPPeriodo"_s, [](const PedidoAbrirClasse& pedido) {
        EXPECT_TRUE(pedido.modal);
        return std::make_unique<QDialog>();
    });
    aoAbrirModal([](QWidget& dialogo) { dynamic_cast<QDialog&>(dialogo).accept(); });
    EXPECT_TRUE(form_.ShowFormModal(nullptr, u"TTesteDPPeriodo"_s));
    aoAbrirModal([](QWidget& dialogo) { dialogo.close(); });
    EXPECT_FALSE(form_.ShowFormModal(nullptr, u"TTesteDPPeriodo"_s));

    // A screen that is not a dialog confirms through ConfirmarTela.
    registrarTela(u"TTesteDPTela"_s, telaTitulada(u"Processo"_s));
    aoAbrirModal([](QWidget& dialogo) { Nutilform::ConfirmarTela(*dialogo.findChild<QLabel*>()); });
    EXPECT_TRUE(form_.ShowFormModal(form_.FindAction(u"actTTesteDMCFOP"_s), u"TTesteDPTela"_s));

    RespostasDialogo respostas;
    EXPECT_FALSE(form_.ShowFormModal(nullptr, u"TTesteDPSemTela"_s));
    EXPECT_EQ(respostas.textosAvisos(),
              QStringList{TnFrmMenu::MensagemTelaIndisponivel(u"TTesteDPSemTela"_s)});
}

TEST_F(MenuPrincipal, EnabledAndVisibleReachMenuItemsAndToolbarButtons) {
    EXPECT_EQ(form_.CriarToolButtonMain(u"TWiffDPDimbelAgenda"_s, u"Agenda Tributária"_s, true,
                                        u"Agenda Tributária"_s, 0),
              nullptr);
    QToolButton* botao = form_.CriarToolButtonMain(u"TTesteDMLctoFisEnt"_s, u"Entradas"_s, true,
                                                   u"Lançamentos de Entradas"_s, 0);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), u"Entradas"_s);
    EXPECT_EQ(botao->toolTip(), u"Lançamentos de Entradas"_s);

    form_.EdEnabledAction(u"actttestedmlctofisent"_s, false);
    EXPECT_FALSE(form_.EdEnabledAction(u"actTTesteDMLctoFisEnt"_s));
    EXPECT_FALSE(form_.AcaoQt(u"actTTesteDMLctoFisEnt"_s)->isEnabled());
    EXPECT_FALSE(botao->isEnabled());
    form_.EdVisibleAction(u"actTTesteDMLctoFisEnt"_s, false);
    EXPECT_FALSE(form_.AcaoQt(u"actTTesteDMLctoFisEnt"_s)->isVisible());
    EXPECT_FALSE(botao->defaultAction()->isVisible());
    form_.EdEnabledAction(u"actNaoExiste"_s, false);  // ignored, silently
    EXPECT_FALSE(form_.EdVisibleAction(u"actNaoExiste"_s));

    form_.EdEnabledAction(u"actTTesteDMLctoFisEnt"_s, true);
    form_.EdVisibleAction(u"actTTesteDMLctoFisEnt"_s, true);
    RespostasDialogo respostas;
    botao->click();  // runs the action's handler
    EXPECT_EQ(respostas.textosAvisos(),
              QStringList{TnFrmMenu::MensagemTelaIndisponivel(u"Lançamentos de Entradas"_s)});
}

TEST_F(MenuPrincipal, HooksRunInOrderAndActivationOnlyOnce) {
    EXPECT_EQ(form_.ganchos, (QStringList{u"FormCreate"_s, u"CriarBtnToolBar"_s, u"ConfigurarVisualMenu"_s}));
    form_.ganchos.clear();
    form_.show();
    QApplication::processEvents();
    form_.hide();
    form_.show();
    QApplication::processEvents();
    EXPECT_EQ(form_.ganchos, (QStringList{u"FormShow"_s, u"FormActivate"_s, u"FormShow"_s}));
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
    form_.AdicionarPainelDireita(new QLabel(u"Regime"_s), u"Opções"_s);
    form_.AdicionarPainelDireita(new QLabel(u"Atalhos"_s), u"Atalhos"_s);
    EXPECT_FALSE(form_.RightDockPanel()->isHidden());
    EXPECT_EQ(form_.dockWidgetArea(form_.RightDockPanel()), Qt::RightDockWidgetArea);
    EXPECT_EQ(form_.findChild<QDockWidget*>(u"RightDockPanel_A_B_C_D_E_F_G"_s), form_.RightDockPanel());
    EXPECT_EQ(form_.RightDockPanel()->findChild<QTabWidget*>()->count(), 2);
}

TEST_F(MenuPrincipal, StatusBarShowsTheSelectionAndThePeriod) {
    EXPECT_EQ(form_.TextoPainel(3), u"Período: Não Definido a Não Definido"_s);
    EXPECT_EQ(form_.windowTitle(), u"Fiscal - Teste"_s);

    nDMSelecao().DefinirEmpresa(7);
    nDMSelecao().DefinirEstab(2);
    nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    form_.configurarVisual();
    EXPECT_EQ(form_.TextoPainel(1), u"0007 / 0002"_s);
    EXPECT_EQ(form_.TextoPainel(3), u"Período: 01/03/2024 a 31/03/2024"_s);
    EXPECT_EQ(form_.windowTitle(), u"Fiscal - Teste - 0007 / 0002"_s);
}

TEST_F(MenuPrincipal, ScreenshotOfTheMainWindow) {
    registrarTela(u"TTesteDMPessoa"_s, telaTitulada(u"Cadastro de Pessoas"_s));
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    nDMSelecao().DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    form_.configurarVisual();
    form_.CriarToolButtonMain(u"TTesteDMLctoFisEnt"_s, u"Entradas"_s, false, u"Lançamentos de Entradas"_s, 0);
    executar(u"actTTesteDMPessoa"_s);
    form_.resize(1024, 640);
    form_.show();
    QApplication::processEvents();

    // Saved beside the test program for people to look at.
    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QPixmap imagem = form_.grab();
    EXPECT_FALSE(imagem.isNull());
    EXPECT_TRUE(imagem.save(pasta + u"/janela-principal.png"_s));
}

}  // namespace
