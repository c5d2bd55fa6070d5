#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "framework/runner/Nutilprojeto.h"
#include "framework/ui/TnFrmMenuTorvane.h"

class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;
namespace vorb::option_panel {
struct DecisaoPainel;
}

// The program's main window: the suite window with what the fiscal module adds. The gate on the
// library "ZorpPkPb", the period in the status bar, the fiscal toolbar buttons with the drop-down
// menus of entries, exits, duplicatas and statements, the three actions it handles itself
// (company and establishment configuration, movement period), the SPED menu icons, the start-up
// steps of its first activation and, at the right edge, the regime side panel: one tab per tax
// the company assesses in the selected period, each with the shortcuts of that tax.
//
// Every other part of the system is reached by name: an action that does not exist gives no
// button, item or shortcut, and no message.
class TVorbSMenu : public TnFrmMenuTorvane {
  public:
    TVorbSMenu();
    explicit TVorbSMenu(TnActionList& acoes, QWidget* parent = nullptr);
    ~TVorbSMenu() override;

    bool PodeAbrirPacote(const QString& biblioteca) override;
    void actShowForm(TnAction& sender) override;
    void ConfigurarVisualMenu() override;
    void CriarBtnToolBar() override;
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormDestroy() override;

    void SelecionarPeriodoMovimento(TnAction* sender);
    void AbrirCfgEmpresaFis(TnAction& sender);
    void AbrirCfgEstabFis(TnAction& sender);
    // Whether the establishment may be selected: it must have its fiscal configuration.
    bool VerificarConfigEstab(int empresa, int estab) override;
    QString MensagemEstabRecusado(int empresa, int estab) const override;
    void VerificarConfigFiscalDos();
    void ConfigurarVisualControleLcto();
    void CriarIcomSPED();

    // The side panel.
    void CriarTabOpcao();
    void MostrarOpcao();
    void OcultarOpcao();
    void ExibirOpcao();
    void FixarPosicaoOpcao();
    void ExpandOpcao();
    void CollapseOpcao();
    void CarregarOpcao();

    // The toolbar buttons and menus of the form, for the screen tests and tools.
    QToolButton* ToolBtn(const QString& nome) const;
    bool ToolBtnVisivel(const QString& nome) const;
    QMenu& nPopupMenuEnt() const { return *popupEnt_; }
    QMenu& nPopupMenuSai() const { return *popupSai_; }
    QMenu& nPopupMenuDup() const { return *popupDup_; }
    QMenu& nPopupMenuDemo() const { return *popupDemo_; }
    QWidget& pOpcao() const { return *pOpcao_; }
    QTabWidget& pcOpcao() const { return *pcOpcao_; }
    // The tab created under a creation caption ("ICMS/SC"); null when none.
    QWidget* TabSheet(const QString& caption) const { return FLstTabSheet.value(caption); }
    // The log lines of the activation steps, in order (also written to the program's log).
    const QStringList& PassosAtivacao() const { return passosAtivacao_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void montarFormulario();
    void logar(const QString& texto);
    void ordenarMenuPrincipal();
    void criarBotoes();
    QToolButton* criarBotao(const QString& nome, const QString& caption, int imagem, bool menu,
                            const QString& hint, bool visivel);
    void criarSeparador(const QString& nome, bool visivel);
    void mostrarBotao(const QString& nome, bool visivel);
    void ligarBotao(const QString& nomeBotao, const QString& nomeAcao, const QString& caption,
                    const QString& hint);
    void executarAcao(const QString& nome);
    void mostrarPopup(const QString& nomeBotao, QMenu& menu);
    void abrirConfiguracao(TnAction& sender, const QString& classe, bool estab);
    void aplicarDecisao(const vorb::option_panel::DecisaoPainel& decisao);
    void itemDemonstrativoECF(const QString& nomeAcao);
    QMenu* itemSubmenu(QMenu& menu, const QString& caption, int imagem);
    QAction* itemAcao(QMenu& menu, const QString& nomeAcao, const QString& caption, QMenu* submenu);
    void carregarConteudoAba(QWidget* aba, const QString& titulo, bool primeiro);

    QHash<QString, QWidget*> FLstTabSheet;  // key: creation caption
    QList<QWidget*> tabs_;                  // in creation order
    QHash<QString, QToolButton*> botoes_;
    QHash<QString, QAction*> itensToolBar_;  // the toolbar's handle of each button and separator
    QMenu* popupEnt_ = nullptr;
    QMenu* popupSai_ = nullptr;
    QMenu* popupDup_ = nullptr;
    QMenu* popupDemo_ = nullptr;
    QMenu* nPopupOpcao_ = nullptr;
    QWidget* pOpcao_ = nullptr;
    QTabWidget* pcOpcao_ = nullptr;
    QStringList passosAtivacao_;
    bool opcaoCarregada_ = false;
};
