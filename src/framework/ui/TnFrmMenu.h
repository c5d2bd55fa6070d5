#pragma once

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "framework/app/AcoesPadrao.h"
#include "framework/app/TnAction.h"
#include "framework/runner/Nutilprojeto.h"

class QDockWidget;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QToolBar;

// The main window of a program of the suite, the desktop form of TnFrmMenuBase: the main menu
// built from the categories of the actions, the main toolbar, the status bar with its panels,
// the working area where screens open as tabs, and docking panels at the right edge. Every
// menu action runs actShowForm, which opens the screen of the class named after "act" through
// the program's opener.
//
// The project runner drives its hooks in order (FormCreate; the menu actions are built;
// CriarBtnToolBar, whose base builds the menu; ConfigurarVisualMenu). The window itself runs
// FormShow at every show and FormActivate once, at its first activation (or right after the first
// show when no window manager activates it), so both find the window on the screen; a hook called
// by hand before the show is not run again for it. Outside the runner, Criar() runs the first
// three over a list the caller built. Overrides call the inherited hook first.
class TnFrmMenu : public QMainWindow, public TnFrmMenuBase {
  public:
    // Over the program's action list (the runner fills it).
    explicit TnFrmMenu(QWidget* parent = nullptr);
    // Over a list the caller built; its actions keep the handlers they have (HandlerAcoes gives
    // this window's actShowForm).
    explicit TnFrmMenu(TnActionList& acoes, QWidget* parent = nullptr);
    ~TnFrmMenu() override;

    // FormCreate, CriarBtnToolBar and ConfigurarVisualMenu, once, for a window used without the
    // runner.
    void Criar();
    bool Criado() const { return criado_; }

    TnActionList& ActionList() const { return acoes_; }
    TnExecutarAcao HandlerAcoes();
    // By name ignoring case; null when there is none (callers skip what is missing, silently).
    TnAction* FindAction(const QString& nome) const;
    // The program's main window a screen belongs to (its own window, else the open one); null
    // without one.
    static TnFrmMenu* DaTela(QWidget& tela);
    // The Qt action of a menu action (menu item, toolbar button, shortcut); null when none.
    QAction* AcaoQt(const QString& nome) const;

    // Enable or show an action, its menu item and its buttons; a missing action is ignored.
    void EdEnabledAction(const QString& nome, bool ligado);
    bool EdEnabledAction(const QString& nome) const;
    void EdVisibleAction(const QString& nome, bool visivel);
    bool EdVisibleAction(const QString& nome) const;

    // Shows the screen of the class modally; true when the user confirmed it. A class without
    // a screen gives the notice and false.
    bool ShowFormModal(TnAction* sender, const QString& classe);
    // The program's opener (also of the standard actions, Nutilform::SetAbridorClasses): checks
    // the user's right and the selection the action needs, then shows the class's screen as a
    // tab (a screen of that class already open is brought forward) or modally.
    void AbrirClasse(const PedidoAbrirClasse& pedido);
    // The text shown when a class has no screen.
    static QString MensagemTelaIndisponivel(const QString& nome);

    // The open screens (tabs of the working area).
    QTabWidget& AreaTrabalho() const { return *abas_; }
    QWidget* TelaAberta(const QString& classe) const;
    // Closes every screen, each asked first (a screen may refuse); true when all closed.
    bool FecharTelas();
    // The text of the working area while no screen is open.
    void SetTextoPaginaInicial(const QString& texto);

    QToolBar& nToolBarPrinc() const { return *toolBar_; }
    // The menu at the path of captions (ignoring case and accelerator marks); null when a step
    // is missing.
    QMenu* EncontrarMenu(const QStringList& caminho) const;
    QMenu& MenuAjuda() const { return *menuAjuda_; }

    // Status bar panels; panel 2 stretches.
    int QtdPaineisStatus() const { return static_cast<int>(paineis_.size()); }
    QLabel& PainelStatus(int indice) const { return *paineis_.at(indice); }
    void SetTextoPainel(int indice, const QString& texto);
    QString TextoPainel(int indice) const;

    // Docks a panel at the right edge, as a tab of the right dock panel
    // ("RightDockPanel_A_B_C_D_E_F_G"), shown from then on.
    void AdicionarPainelDireita(QWidget* painel, const QString& titulo);
    QDockWidget* RightDockPanel() const { return dockDireita_; }

    // Rebuilds the main menu from the action list.
    void GerarMenu();

    // The hooks. actShowForm, the execute handler of every menu action, is the base's: it opens
    // the class named after "act" in the action's name through AbrirClasse.
    void FormCreate() override;
    // Builds the menu from the actions and the base's toolbar buttons; derived windows add
    // theirs after calling it.
    void CriarBtnToolBar() override;
    // Refreshes what depends on the selection and the actions' state, and the title.
    void ConfigurarVisualMenu() override;
    void FormShow() override;
    void FormActivate() override;

  protected:
    void AbrirClasse(const QString& classe, TnAction& acao) override;
    virtual void nStatusBarResize();

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void montarJanela();
    void criarAcoesQt();
    void descartarAcoesQt();
    void ativarUmaVez();
    bool abrir(const PedidoAbrirClasse& pedido);
    void abrirTela(std::unique_ptr<QWidget> tela, const PedidoAbrirClasse& pedido);
    bool fecharTela(int indice);
    bool mostrarModal(std::unique_ptr<QWidget> tela, const PedidoAbrirClasse& pedido);
    bool podeAbrir(const PedidoAbrirClasse& pedido);
    void atualizarAreaTrabalho();
    QString nomeExibido(const PedidoAbrirClasse& pedido) const;

    TnActionList& acoes_;
    bool criado_ = false;
    bool abridorInstalado_ = false;
    bool ativado_ = false;
    bool formShowFeito_ = false;  // FormShow was called by hand before the show to come
    QHash<const TnAction*, QAction*> acoesQt_;

    QToolBar* toolBar_ = nullptr;
    QStackedWidget* centro_ = nullptr;
    QLabel* paginaInicial_ = nullptr;
    QTabWidget* abas_ = nullptr;
    QMenu* menuAjuda_ = nullptr;
    QList<QMenu*> menusGerados_;
    QDockWidget* dockDireita_ = nullptr;
    QTabWidget* abasDireita_ = nullptr;
    QList<QLabel*> paineis_;
};
