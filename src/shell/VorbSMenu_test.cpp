#include "shell/VorbSMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "books/utilities/VorbDPPeriodoMovimento.h"
#include "books/utilities/ui/VorbFPPeriodoMovimento.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Pastas.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TnFrmPowerParam.h"
#include "shell/VorbConfigFiscal.h"
#include "shell/VorbSMenuSemTela.h"
#include "testing/CadastroTeste_test.h"
#include "testing/RespostasDialogo.h"

using namespace vorb::screen_tests;

namespace {

// A menu as text: one line per item, "-" for a separator, a submenu's items indented under it.
QString textoMenu(const QMenu& menu, int nivel = 0) {
    QStringList linhas;
    const QString recuo(nivel * 2, QLatin1Char(' '));
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            linhas << recuo + QLatin1Char('-');
        else if (item->menu())
            linhas << recuo + item->text() << textoMenu(*item->menu(), nivel + 1);
        else
            linhas << recuo + item->text();
    }
    linhas.removeAll(QString());
    return linhas.join(QLatin1Char('\n'));
}

class JanelaPrincipal : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, QStringLiteral("ALFA LTDA"));
        inserirEstab(1, 1, QStringLiteral("MATRIZ"), QStringLiteral("SC"));
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"));
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC, "
                           "REGIMEAPURACAO, PORTEEMPRESA) values (1, 1, '2026-01-01', '1', 7, 3)"));
        acao("actTVorbDMCFOP", "Naturezas");
        acao("actTVorbDMLctoFisEnt", "Lançamentos de Entradas").SetShortCut(QStringLiteral("Shift+Ctrl+E"));
        acao("actTVorbDMLctoFisSaiProdutoSPEDC176", "Registro C176");
        acao("actTVorbDPGerarIPI", "Demonstrativo do IPI");
        acao("actTVorbDPGerarEFDContribuicoesEFD", "Demonstrativo EFD");
        acao("actTVorbDPGerarECFLucroPres", "ECF Lucro Presumido");
        acao("actTVorbDMOpcaoICMSSC", "Optante pelo ICMS/SC");
        acao("actTVorbDPApurarImpEstadual", "Apuração Estadual");
        acao("actTVorbDCCFOP", "Naturezas").SetCategory(QStringLiteral("00 Consultas"));
        acao("actTVorbDMLCTOFISENTSPEDC105", "Registro C105")
            .SetCategory(QStringLiteral("20 Movimentos\\10 Entradas\\90 SPED"));
        TVorbDPPeriodoMovimento::GerarPrincAction(
            lista_, form_.HandlerAcoes(), TnPerModulos{TnPerModulos::ModuloVorb},
            TnClasseAcao{QStringLiteral("TVorbDPPeriodoMovimento"),
                         TVorbDPPeriodoMovimento::PegarVerificaSelecao()});
        for (const char* classe : {"TVorbDMCFOP", "TVorbDMOpcaoICMSSC"}) {
            const QString nome = QString::fromLatin1(classe);
            Nutilform::RegistrarTela(nome, [nome](const PedidoAbrirClasse&) {
                auto tela = std::make_unique<QLabel>(nome);
                tela->setWindowTitle(nome);
                return std::unique_ptr<QWidget>(std::move(tela));
            });
        }
        form_.SetTitulo(QStringLiteral("Fiscal - Torvane"));
        form_.Criar();
    }
    void TearDown() override {
        Nutilform::DesregistrarTela(QStringLiteral("TVorbDMCFOP"));
        Nutilform::DesregistrarTela(QStringLiteral("TVorbDMOpcaoICMSSC"));
        CadastroTeste::TearDown();
    }

    TnAction& acao(const char* nome, const QString& caption) {
        return lista_.Criar()
            .SetName(QString::fromLatin1(nome))
            .SetCategory(QStringLiteral("20 Movimentos"))
            .SetCaption(caption)
            .SetOnExecute(form_.HandlerAcoes());
    }

    // Chooses the period in the screen of the movement period, as the user does.
    void selecionarPeriodo(const QDate& inicio, const QDate& fim) {
        aoAbrir<TVorbFPPeriodoMovimento>([inicio, fim](TVorbFPPeriodoMovimento& dialogo) {
            dialogo.Tela()
                .Editor(QStringLiteral("pDATALCTOFIS_MAIORIGUAL"))
                ->findChild<QDateEdit*>()
                ->setDate(inicio);
            dialogo.Tela()
                .Editor(QStringLiteral("pDATALCTOFIS_MENORIGUAL"))
                ->findChild<QDateEdit*>()
                ->setDate(fim);
            clicar(dialogo, QStringLiteral("Executar"));
        });
        form_.AcaoQt(QStringLiteral("actTVorbDPPeriodoMovimento"))->trigger();
    }

    TnActionList lista_;
    TVorbSMenu form_{lista_};
};

TEST_F(JanelaPrincipal, PeriodSelectionShowsThePeriodAndTheRegimeTabs) {
    EXPECT_EQ(form_.TextoPainel(3), QStringLiteral("Período: Não Definido a Não Definido"));
    EXPECT_FALSE(form_.pcOpcao().isVisibleTo(&form_));

    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    selecionarPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(form_.TextoPainel(3), QStringLiteral("Período: 01/03/2026 a 31/03/2026"));

    QTabWidget& abas = form_.pcOpcao();
    ASSERT_EQ(abas.count(), 1);
    EXPECT_EQ(abas.tabText(0), QStringLiteral("ICMS/SC (Bar e Rest.)"));
    EXPECT_TRUE(abas.isVisibleTo(&form_));
    // The ECF statement goes right after the EFD statement.
    const QString demonstrativos = textoMenu(form_.nPopupMenuDemo());
    EXPECT_TRUE(demonstrativos.startsWith(QStringLiteral("EFD Contribuições\nECF (IRPJ e CSLL)\nIPI\n-")))
        << demonstrativos.toStdString();

    // The tab holds the shortcuts of its tax under the section titles.
    form_.FormActivate();
    EXPECT_EQ(form_.PassosAtivacao(),
              (QStringList{"IniciarRun Menu Activate", "Executar inherited", "Executar CarregarOpcao",
                           "Criar TVorbDMDigitacaoCFOP", "Executar VerificarConfigFiscalDos", "Finalizar"}));
    QWidget* abaSC = form_.TabSheet(QStringLiteral("ICMS/SC"));
    ASSERT_NE(abaSC, nullptr);
    QStringList atalhos;
    QLabel* opcaoSC = nullptr;
    for (QLabel* rotulo : abaSC->findChildren<QLabel*>())
        if (rotulo->property("vorbAcao").isValid()) {
            atalhos << rotulo->text();
            if (rotulo->toolTip() == QLatin1String("actTVorbDMOpcaoICMSSC")) opcaoSC = rotulo;
        }
    EXPECT_EQ(atalhos, (QStringList{"  Optante pelo ICMS/SC", "  Apuração Estadual", "  Apuração Estadual"}));

    // A click on the tab slides the panel open; a shortcut closes it and opens its screen.
    const int fechado = form_.pOpcao().x();
    emit abas.tabBarClicked(0);
    EXPECT_EQ(abas.x(), fechado - 250);
    emit abas.tabBarClicked(0);
    EXPECT_EQ(abas.x(), fechado - 250);  // already open
    ASSERT_NE(opcaoSC, nullptr);
    QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(opcaoSC, &clique);
    EXPECT_EQ(abas.x(), fechado);
    EXPECT_NE(form_.TelaAberta(QStringLiteral("TVorbDMOpcaoICMSSC")), nullptr);
}

// The ECF item of the statements menu is bound to the statement that fits the company, like the
// other items: it follows that action's state, and a new lookup rebinds it in its place.
TEST_F(JanelaPrincipal, EcfStatementItemFollowsItsAction) {
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    selecionarPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31));
    auto itensECF = [this] {
        QList<QAction*> itens;
        for (QAction* item : form_.nPopupMenuDemo().actions())
            if (item->text() == QStringLiteral("ECF (IRPJ e CSLL)")) itens << item;
        return itens;
    };
    ASSERT_EQ(itensECF().size(), 1);
    EXPECT_EQ(itensECF().at(0)->objectName(), QStringLiteral("actTVorbDPGerarECFLucroPres"));
    form_.EdEnabledAction(QStringLiteral("actTVorbDPGerarECFLucroPres"), false);
    EXPECT_FALSE(itensECF().at(0)->isEnabled());

    form_.MostrarOpcao();
    ASSERT_EQ(itensECF().size(), 1);
    EXPECT_FALSE(itensECF().at(0)->isEnabled());
    EXPECT_EQ(form_.nPopupMenuDemo().actions().indexOf(itensECF().at(0)), 1);  // after "EFD Contribuições"
}

// A tab none of whose screens exists keeps its section titles; only the first has the close
// button, and it closes the panel.
TEST_F(JanelaPrincipal, SectionTitlesStayWithoutShortcutsAndTheFirstCloses) {
    form_.FormActivate();
    QWidget* ciap = form_.TabSheet(QStringLiteral("CIAP"));
    ASSERT_NE(ciap, nullptr);
    QStringList titulos;
    for (QLabel* rotulo : ciap->findChildren<QLabel*>()) {
        EXPECT_FALSE(rotulo->property("vorbAcao").isValid()) << rotulo->text().toStdString();
        if (!rotulo->text().isEmpty()) titulos << rotulo->text();
    }
    EXPECT_EQ(titulos, (QStringList{" Configurações", " Cadastro", " Apuração", " Relatórios"}));
    const QList<QToolButton*> fechar = ciap->findChildren<QToolButton*>(QStringLiteral("btnFecharOpcao"));
    ASSERT_EQ(fechar.size(), 1);

    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    selecionarPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31));
    const int fechado = form_.pOpcao().x();
    form_.ExpandOpcao();
    ASSERT_EQ(form_.pcOpcao().x(), fechado - 250);
    fechar.at(0)->click();
    EXPECT_EQ(form_.pcOpcao().x(), fechado);
}

TEST_F(JanelaPrincipal, TopMenusComeInTheProgramsOrder) {
    QStringList titulos;
    for (QAction* item : form_.menuBar()->actions()) titulos << item->menu()->title();
    EXPECT_EQ(titulos, (QStringList{"&Movimentos", "C&onsultas", "Con&figurações", "Aj&uda"}));
}

TEST_F(JanelaPrincipal, ToolbarButtonsFollowTheActionsThatExist) {
    EXPECT_TRUE(form_.ToolBtnVisivel(QStringLiteral("ToolBtnNaturezas")));
    EXPECT_TRUE(form_.ToolBtnVisivel(QStringLiteral("ToolSepEntradas")));
    EXPECT_TRUE(form_.ToolBtnVisivel(QStringLiteral("ToolBtnPessoas")));  // shown, without action
    EXPECT_FALSE(form_.ToolBtnVisivel(QStringLiteral("ToolBtnApuracoes")));
    EXPECT_FALSE(form_.ToolBtnVisivel(QStringLiteral("ToolBtnDuplicatas")));  // none of its screens
    EXPECT_EQ(form_.ToolBtn(QStringLiteral("ToolBtnNaturezas"))->toolTip(),
              QStringLiteral("Cadastro de Naturezas"));

    form_.ToolBtn(QStringLiteral("ToolBtnNaturezas"))->click();
    EXPECT_NE(form_.TelaAberta(QStringLiteral("TVorbDMCFOP")), nullptr);

    // Only the screens that exist; separators and submenus always.
    EXPECT_EQ(
        textoMenu(form_.nPopupMenuEnt()),
        QStringLiteral(
            "Lançamentos de Entradas\n-\n-\nSPED\n  Registro C105\n  -\n  -\n  -\n  -\nReforma Tributária"));
    const QMenu* sped = form_.nPopupMenuEnt().actions().at(3)->menu();
    ASSERT_NE(sped, nullptr);
    EXPECT_FALSE(sped->icon().isNull());
    EXPECT_EQ(form_.nPopupMenuEnt().actions().at(0)->shortcut(),
              QKeySequence(QStringLiteral("Shift+Ctrl+E")));
    // The SPED entries of the main menu get their icon at the activation.
    const QMenu* spedEntradas = form_.EncontrarMenu(
        {QStringLiteral("Movimentos"), QStringLiteral("Entradas"), QStringLiteral("SPED")});
    ASSERT_NE(spedEntradas, nullptr);
    EXPECT_TRUE(spedEntradas->icon().isNull());
    form_.CriarIcomSPED();
    EXPECT_FALSE(spedEntradas->icon().isNull());
    // The name in another case still finds its action.
    EXPECT_TRUE(textoMenu(form_.nPopupMenuSai()).contains(QStringLiteral("  Registro C176")));
}

TEST_F(JanelaPrincipal, ConfigurationActionsUndoTheSelectionWhenTheConfigurationIsMissing) {
    TnAction& estab = acao("actTVORBDMCFGESTABFIS", "Configuração do Estabelecimento");
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(2);
    RespostasDialogo respostas;  // the screen of the configuration is not built: a notice
    try {
        form_.actShowForm(estab);
        ADD_FAILURE() << "sem exceção";
    } catch (const EnError& erro) {
        EXPECT_EQ(erro.message(), vorb::fiscal_setup::VorbSCancelamentoSelecaoEstab);
    }
    EXPECT_EQ(VariaveisExternas().Inteiro(QStringLiteral("gCodigoEmpresaAtiva")), 0);

    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    form_.actShowForm(estab);  // configured: the selection stays
    EXPECT_EQ(VariaveisExternas().Inteiro(QStringLiteral("gCodigoEstabAtiva")), 1);
    EXPECT_TRUE(form_.VerificarConfigEstab(1, 1));
    EXPECT_FALSE(form_.VerificarConfigEstab(1, 2));
}

TEST_F(JanelaPrincipal, TheSelectionAsksTheWindowWhetherTheEstablishmentIsConfigured) {
    inserirEstab(1, 2, QStringLiteral("FILIAL"), QStringLiteral("SP"));
    Nutilprojeto::SelecaoProjeto selecao{1, 2, QDate(2026, 1, 1), QDate(2026, 1, 31)};
    try {
        Nutilprojeto::AplicarSelecao(selecao);
        ADD_FAILURE() << "sem exceção";
    } catch (const EnParam& erro) {
        EXPECT_EQ(erro.paramName(), QStringLiteral("CodigoEstab"));
        EXPECT_EQ(erro.message(), vorb::fiscal_setup::VorbSCancelamentoSelecaoEstab);
    }
    selecao.estab = 1;
    Nutilprojeto::AplicarSelecao(selecao);
    EXPECT_EQ(VariaveisExternas().Inteiro(QStringLiteral("gCodigoEstabAtiva")), 1);
}

TEST(JanelaPrincipalSemBanco, ZorpPkPbStaysClosedUnderItsSwitch) {
    QTemporaryDir pasta;
    Nutil::setFolderRoot(pasta.path());
    TnConfig::reload();
    TnActionList lista;
    TVorbSMenu form(lista);
    EXPECT_TRUE(form.PodeAbrirPacote(QStringLiteral("ZorpPkPb")));
    TnConfig::setValue(QLatin1String(vorb::menu_rules::SwitchBloquearZorpPkPb), true);
    EXPECT_FALSE(form.PodeAbrirPacote(QStringLiteral("zorppkpb")));
    EXPECT_TRUE(form.PodeAbrirPacote(QStringLiteral("VorbPk")));
    EXPECT_FALSE(TVorbSMenuSemTela().PodeAbrirPacote(QStringLiteral("ZORPPKPB")));
    Nutil::setFolderRoot(QString());
    TnConfig::reload();
}

TEST(JanelaPrincipalSemBanco, TheJobsExecutorHasNoSidePanel) {
    Nutil::RunMode modo;
    modo.executorJobs = true;
    Nutil::setRunMode(modo);
    TnActionList lista;
    TVorbSMenu form(lista);
    form.Criar();
    EXPECT_EQ(form.TabSheet(QStringLiteral("ICMS/SC")), nullptr);
    EXPECT_EQ(form.pcOpcao().count(), 0);
    Nutil::setRunMode({});
}

}  // namespace
