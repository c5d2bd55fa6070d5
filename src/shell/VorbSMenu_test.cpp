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

using namespace Qt::StringLiterals;

using namespace vorb::screen_tests;

namespace {

// A menu as text: one line per item, "-" for a separator, a submenu's items indented under it.
QString textoMenu(const QMenu& menu, int nivel = 0) {
    QStringList linhas;
    const QString recuo(nivel * 2, QLatin1Char(' '));
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            linhas << recuo + u'-';
        else if (item->menu())
            linhas << recuo + item->text() << textoMenu(*item->menu(), nivel + 1);
        else
            linhas << recuo + item->text();
    }
    linhas.removeAll(QString());
    return linhas.join(u'\n');
}

class JanelaPrincipal : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, u"ALFA LTDA"_s);
        inserirEstab(1, 1, u"MATRIZ"_s, u"SC"_s);
        nDMConexao().ExecuteCommand(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
        nDMConexao().ExecuteCommand(
            u"insert into OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC, "
            "REGIMEAPURACAO, PORTEEMPRESA) values (1, 1, '2026-01-01', '1', 7, 3)"_s);
        acao("actTVorbDMCFOP", "Naturezas");
        acao("actTVorbDMLctoFisEnt", "Lançamentos de Entradas").SetShortCut(u"Shift+Ctrl+E"_s);
        acao("actTVorbDMLctoFisSaiProdutoSPEDC176", "Registro C176");
        acao("actTVorbDPGerarIPI", "Demonstrativo do IPI");
        acao("actTVorbDPGerarEFDContribuicoesEFD", "Demonstrativo EFD");
        acao("actTVorbDPGerarECFLucroPres", "ECF Lucro Presumido");
        acao("actTVorbDMOpcaoICMSSC", "Optante pelo ICMS/SC");
        acao("actTVorbDPApurarImpEstadual", "Apuração Estadual");
        acao("actTVorbDCCFOP", "Naturezas").SetCategory(u"00 Consultas"_s);
        acao("actTVorbDMLCTOFISENTSPEDC105", "Registro C105")
            .SetCategory(u"20 Movimentos\\10 Entradas\\90 SPED"_s);
        TVorbDPPeriodoMovimento::GerarPrincAction(
            lista_, form_.HandlerAcoes(), TnPerModulos{TnPerModulos::ModuloVorb},
            TnClasseAcao{u"TVorbDPPeriodoMovimento"_s, TVorbDPPeriodoMovimento::PegarVerificaSelecao()});
        for (const char* classe : {"TVorbDMCFOP", "TVorbDMOpcaoICMSSC"}) {
            const QString nome = QString::fromLatin1(classe);
            Nutilform::RegistrarTela(nome, [nome](const PedidoAbrirClasse&) {
                auto tela = std::make_unique<QLabel>(nome);
                tela->setWindowTitle(nome);
                return std::unique_ptr<QWidget>(std::move(tela));
            });
        }
        form_.SetTitulo(u"Fiscal - Torvane"_s);
        form_.Criar();
    }
    void TearDown() override {
        Nutilform::DesregistrarTela(u"TVorbDMCFOP"_s);
        Nutilform::DesregistrarTela(u"TVorbDMOpcaoICMSSC"_s);
        CadastroTeste::TearDown();
    }

    TnAction& acao(const char* nome, const QString& caption) {
        return lista_.Criar()
            .SetName(QString::fromLatin1(nome))
            .SetCategory(u"20 Movimentos"_s)
            .SetCaption(caption)
            .SetOnExecute(form_.HandlerAcoes());
    }

    // Chooses the period in the screen of the movement period, as the user does.
    void selecionarPeriodo(const QDate& inicio, const QDate& fim) {
        aoAbrir<TVorbFPPeriodoMovimento>([inicio, fim](TVorbFPPeriodoMovimento& dialogo) {
            dialogo.Tela().Editor(u"pDATALCTOFIS_MAIORIGUAL"_s)->findChild<QDateEdit*>()->setDate(inicio);
            dialogo.Tela().Editor(u"pDATALCTOFIS_MENORIGUAL"_s)->findChild<QDateEdit*>()->setDate(fim);
            clicar(dialogo, u"Executar"_s);
        });
        form_.AcaoQt(u"actTVorbDPPeriodoMovimento"_s)->trigger();
    }

    TnActionList lista_;
    TVorbSMenu form_{lista_};
};

TEST_F(JanelaPrincipal, PeriodSelectionShowsThePeriodAndTheRegimeTabs) {
    EXPECT_EQ(form_.TextoPainel(3), u"Período: Não Definido a Não Definido"_s);
    EXPECT_FALSE(form_.pcOpcao().isVisibleTo(&form_));

    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    selecionarPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(form_.TextoPainel(3), u"Período: 01/03/2026 a 31/03/2026"_s);

    QTabWidget& abas = form_.pcOpcao();
    ASSERT_EQ(abas.count(), 1);
    EXPECT_EQ(abas.tabText(0), u"ICMS/SC (Bar e Rest.)"_s);
    EXPECT_TRUE(abas.isVisibleTo(&form_));
    // The ECF statement goes right after the EFD statement.
    const QString demonstrativos = textoMenu(form_.nPopupMenuDemo());
    EXPECT_TRUE(demonstrativos.startsWith(u"EFD Contribuições\nECF (IRPJ e CSLL)\nIPI\n-"_s))
        << demonstrativos.toStdString();

    // The tab holds the shortcuts of its tax under the section titles.
    form_.FormActivate();
    EXPECT_EQ(form_.PassosAtivacao(),
              (QStringList{"IniciarRun Menu Activate", "Executar inherited", "Executar CarregarOpcao",
                           "Criar TVorbDMDigitacaoCFOP", "Executar VerificarConfigFiscalDos", "Finalizar"}));
    QWidget* abaSC = form_.TabSheet(u"ICMS/SC"_s);
    ASSERT_NE(abaSC, nullptr);
    QStringList atalhos;
    QLabel* opcaoSC = nullptr;
    for (QLabel* rotulo : abaSC->findChildren<QLabel*>())
        if (rotulo->property("vorbAcao").isValid()) {
            atalhos << rotulo->text();
            if (rotulo->toolTip() == u"actTVorbDMOpcaoICMSSC"_s) opcaoSC = rotulo;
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
    EXPECT_NE(form_.TelaAberta(u"TVorbDMOpcaoICMSSC"_s), nullptr);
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
            if (item->text() == u"ECF (IRPJ e CSLL)"_s) itens << item;
        return itens;
    };
    ASSERT_EQ(itensECF().size(), 1);
    EXPECT_EQ(itensECF().at(0)->objectName(), u"actTVorbDPGerarECFLucroPres"_s);
    form_.EdEnabledAction(u"actTVorbDPGerarECFLucroPres"_s, false);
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
    QWidget* ciap = form_.TabSheet(u"CIAP"_s);
    ASSERT_NE(ciap, nullptr);
    QStringList titulos;
    for (QLabel* rotulo : ciap->findChildren<QLabel*>()) {
        EXPECT_FALSE(rotulo->property("vorbAcao").isValid()) << rotulo->text().toStdString();
        if (!rotulo->text().isEmpty()) titulos << rotulo->text();
    }
    EXPECT_EQ(titulos, (QStringList{" Configurações", " Cadastro", " Apuração", " Relatórios"}));
    const QList<QToolButton*> fechar = ciap->findChildren<QToolButton*>(u"btnFecharOpcao"_s);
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
    EXPECT_TRUE(form_.ToolBtnVisivel(u"ToolBtnNaturezas"_s));
    EXPECT_TRUE(form_.ToolBtnVisivel(u"ToolSepEntradas"_s));
    EXPECT_TRUE(form_.ToolBtnVisivel(u"ToolBtnPessoas"_s));  // shown, without action
    EXPECT_FALSE(form_.ToolBtnVisivel(u"ToolBtnApuracoes"_s));
    EXPECT_FALSE(form_.ToolBtnVisivel(u"ToolBtnDuplicatas"_s));  // none of its screens
    EXPECT_EQ(form_.ToolBtn(u"ToolBtnNaturezas"_s)->toolTip(), u"Cadastro de Naturezas"_s);

    form_.ToolBtn(u"ToolBtnNaturezas"_s)->click();
    EXPECT_NE(form_.TelaAberta(u"TVorbDMCFOP"_s), nullptr);

    // Only the screens that exist; separators and submenus always.
    EXPECT_EQ(
        textoMenu(form_.nPopupMenuEnt()),
        u"Lançamentos de Entradas\n-\n-\nSPED\n  Registro C105\n  -\n  -\n  -\n  -\nReforma Tributária"_s);
    const QMenu* sped = form_.nPopupMenuEnt().actions().at(3)->menu();
    ASSERT_NE(sped, nullptr);
    EXPECT_FALSE(sped->icon().isNull());
    EXPECT_EQ(form_.nPopupMenuEnt().actions().at(0)->shortcut(), QKeySequence(u"Shift+Ctrl+E"_s));
    // The SPED entries of the main menu get their icon at the activation.
    const QMenu* spedEntradas = form_.EncontrarMenu({u"Movimentos"_s, u"Entradas"_s, u"SPED"_s});
    ASSERT_NE(spedEntradas, nullptr);
    EXPECT_TRUE(spedEntradas->icon().isNull());
    form_.CriarIcomSPED();
    EXPECT_FALSE(spedEntradas->icon().isNull());
    // The name in another case still finds its action.
    EXPECT_TRUE(textoMenu(form_.nPopupMenuSai()).contains(u"  Registro C176"_s));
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
    EXPECT_EQ(VariaveisExternas().Inteiro(u"gCodigoEmpresaAtiva"_s), 0);

    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    form_.actShowForm(estab);  // configured: the selection stays
    EXPECT_EQ(VariaveisExternas().Inteiro(u"gCodigoEstabAtiva"_s), 1);
    EXPECT_TRUE(form_.VerificarConfigEstab(1, 1));
    EXPECT_FALSE(form_.VerificarConfigEstab(1, 2));
}

TEST_F(JanelaPrincipal, TheSelectionAsksTheWindowWhetherTheEstablishmentIsConfigured) {
    inserirEstab(1, 2, u"FILIAL"_s, u"SP"_s);
    Nutilprojeto::SelecaoProjeto selecao{1, 2, QDate(2026, 1, 1), QDate(2026, 1, 31)};
    try {
        Nutilprojeto::AplicarSelecao(selecao);
        ADD_FAILURE() << "sem exceção";
    } catch (const EnParam& erro) {
        EXPECT_EQ(erro.paramName(), u"CodigoEstab"_s);
        EXPECT_EQ(erro.message(), vorb::fiscal_setup::VorbSCancelamentoSelecaoEstab);
    }
    selecao.estab = 1;
    Nutilprojeto::AplicarSelecao(selecao);
    EXPECT_EQ(VariaveisExternas().Inteiro(u"gCodigoEstabAtiva"_s), 1);
}

TEST(JanelaPrincipalSemBanco, ZorpPkPbStaysClosedUnderItsSwitch) {
    QTemporaryDir pasta;
    Nutil::setFolderRoot(pasta.path());
    TnConfig::reload();
    TnActionList lista;
    TVorbSMenu form(lista);
    EXPECT_TRUE(form.PodeAbrirPacote(u"ZorpPkPb"_s));
    TnConfig::setValue(QLatin1String(vorb::menu_rules::SwitchBloquearZorpPkPb), true);
    EXPECT_FALSE(form.PodeAbrirPacote(u"zorppkpb"_s));
    EXPECT_TRUE(form.PodeAbrirPacote(u"VorbPk"_s));
    EXPECT_FALSE(TVorbSMenuSemTela().PodeAbrirPacote(u"ZORPPKPB"_s));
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
    EXPECT_EQ(form.TabSheet(u"ICMS/SC"_s), nullptr);
    EXPECT_EQ(form.pcOpcao().count(), 0);
    Nutil::setRunMode({});
}

}  // namespace
