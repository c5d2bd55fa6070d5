#pragma once

#include <QString>

#include "framework/fiscal/LctoFisDigCFOP.h"
#include "framework/ui/TnFrmCad.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;
class QWidget;
class TVorbFMLctoFisImposto;

// The maintenance screen of a fiscal document (entry or exit): the document's fields, its tax
// grid under them, the state of the row being typed, the "Cancelada" mark and the origin, the
// drop-down menus of the document's detail records and electronic-invoice procedures (filled by
// the book, TnMenusLctoFis), the link to the book's maintenance screen, and the commands
// "Gerar Duplicata" and "Reverter Documento".
class TVorbFMLctoFis : public TnFrmCadScrollBox, public TnMenusLctoFis {
  public:
    enum class Movimento { Entrada = 0, Saida = 1 };

    // The book says whether its documents are entries or exits; once the screen is built the book
    // fills its menus (CriarMenuAuxiliar).
    TVorbFMLctoFis(TVorbDMLctoFisDigCFOP& documento, Movimento tipoMovimento, QWidget* parent = nullptr);
    ~TVorbFMLctoFis() override;

    Movimento TipoMovimento() const { return tipoMovimento_; }
    TVorbFMLctoFisImposto* TelaImposto() const { return telaImposto_; }
    // The document's tax grid goes under its fields.
    void SetTelaImposto(TVorbFMLctoFisImposto* tela);

    QLabel& lbCancelada() const { return *lbCancelada_; }
    QLabel& lbDataSetStatus() const { return *lbDataSetStatus_; }
    QStatusBar& StatusBar() const { return *statusBar_; }
    // The origin of the document as the status bar shows it ("Digitado", "Importado" ...).
    QString TextoOrigem() const;
    QWidget& pCampos() const { return *pCampos_; }
    QWidget& pOutros() const { return *pOutros_; }
    QWidget& pSintegra() const { return *pSintegra_; }
    QWidget& pTrocarTela() const { return *pTrocarTela_; }
    QLabel& lblTrocarTela() const { return *lblTrocarTela_; }
    QToolButton& ToolBtnExibirDMAux() const { return *toolBtnExibirDMAux_; }
    QToolButton& ToolBtnExibirDPNFe() const { return *toolBtnExibirDPNFe_; }
    QMenu& nPopupMenuAux() const { return *nPopupMenuAux_; }
    QMenu& nPopupMenuNFe() const { return *nPopupMenuNFe_; }
    QAction& actGerarDuplicata() const { return *actGerarDuplicata_; }
    QAction& actReverterDoc() const { return *actReverterDoc_; }
    QAction& actIrParaTelaManut() const { return *actIrParaTelaManut_; }

    // ---- The menus the book fills (see TnMenusLctoFis) ----
    bool AddItemPopup(const QString& _AActionName, TnAcaoItem _AOnExecute = {},
                      const QString& _AShortCut = {}, QObject* _AItemMenuPai = nullptr,
                      TnPopupLctoFis _APopupMenu = TnPopupLctoFis::Auxiliar, int _AImageIndex = -1) override;
    QObject* AddItemPopupPai(const QString& _ACaption, int _AImageIndex = -1,
                             TnPopupLctoFis _APopupMenu = TnPopupLctoFis::Auxiliar) override;

    // Each raises EnError with the message for the user when it refuses.
    void actGerarDuplicataExecute();
    void actReverterDocumento();

    // A detail module of the document, shown modally over this screen (the book opens it).
    void ExibirDetalhe(TnDMClientDataSet& detalhe);

  protected:
    // The screen's own check first (an unstored document); then the book may offer the
    // conference of what was typed.
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void criarBotoesMenu();
    void criarTrocarTela();
    void ConfigurarTrocarTela();
    void nDatasourceDataChange();
    void nDatasourceStateChange();
    void ArrumarTamanho();
    QMenu& menu(TnPopupLctoFis popup) const;

    TVorbDMLctoFisDigCFOP& documento_;
    Movimento tipoMovimento_;
    TVorbFMLctoFisImposto* telaImposto_ = nullptr;
    QWidget* pCampos_ = nullptr;
    QWidget* pOutros_ = nullptr;
    QWidget* pSintegra_ = nullptr;
    QWidget* pTrocarTela_ = nullptr;
    QLabel* lblTrocarTela_ = nullptr;
    QLabel* imgTrocarTela_ = nullptr;
    QLabel* lbCancelada_ = nullptr;
    QLabel* lbDataSetStatus_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* painelOrigem_ = nullptr;
    QToolButton* toolBtnExibirDMAux_ = nullptr;
    QToolButton* toolBtnExibirDPNFe_ = nullptr;
    QMenu* nPopupMenuAux_ = nullptr;
    QMenu* nPopupMenuNFe_ = nullptr;
    QAction* actGerarDuplicata_ = nullptr;
    QAction* actReverterDoc_ = nullptr;
    QAction* actIrParaTelaManut_ = nullptr;
    int observador_ = 0;
};
