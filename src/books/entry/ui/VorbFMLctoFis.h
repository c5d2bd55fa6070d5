#pragma once

#include <QString>

#include "framework/ui/TnFrmCad.h"

class QAction;
class QLabel;
class QStatusBar;
class QWidget;
class TVorbDMLctoFisDigCFOP;
class TVorbFMLctoFisImposto;

// The maintenance screen of a fiscal document (entry or exit): the document's fields, its tax
// grid under them, the state of the row being typed, the "Cancelada" mark and the origin, and
// the commands "Gerar Duplicata" and "Reverter Documento".
class TVorbFMLctoFis : public TnFrmCadScrollBox {
  public:
    enum class Movimento { Entrada = 0, Saida = 1 };

    // The book says whether its documents are entries or exits.
    TVorbFMLctoFis(TVorbDMLctoFisDigCFOP& documento, Movimento tipoMovimento, QWidget* parent = nullptr);
    ~TVorbFMLctoFis() override;

    Movimento TipoMovimento() const { return tipoMovimento_; }
    TVorbFMLctoFisImposto* TelaImposto() const { return telaImposto_; }
    // The document's tax grid goes under its fields.
    void SetTelaImposto(TVorbFMLctoFisImposto* tela);

    QLabel& lbCancelada() const { return *lbCancelada_; }
    QLabel& lbDataSetStatus() const { return *lbDataSetStatus_; }
    QStatusBar& StatusBar() const { return *statusBar_; }
    QWidget& pOutros() const { return *pOutros_; }
    QWidget& pSintegra() const { return *pSintegra_; }
    QAction& actGerarDuplicata() const { return *actGerarDuplicata_; }
    QAction& actReverterDoc() const { return *actReverterDoc_; }
    QAction& actIrParaTelaManut() const { return *actIrParaTelaManut_; }

    // Each raises EnError with the message for the user when it refuses.
    void actGerarDuplicataExecute();
    void actReverterDocumento();

  protected:
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void nDatasourceDataChange();
    void nDatasourceStateChange();
    void ArrumarTamanho();

    TVorbDMLctoFisDigCFOP& documento_;
    Movimento tipoMovimento_;
    TVorbFMLctoFisImposto* telaImposto_ = nullptr;
    QWidget* pCampos_ = nullptr;
    QWidget* pOutros_ = nullptr;
    QWidget* pSintegra_ = nullptr;
    QLabel* lbCancelada_ = nullptr;
    QLabel* lbDataSetStatus_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* painelOrigem_ = nullptr;
    QAction* actGerarDuplicata_ = nullptr;
    QAction* actReverterDoc_ = nullptr;
    QAction* actIrParaTelaManut_ = nullptr;
    int observador_ = 0;
};
