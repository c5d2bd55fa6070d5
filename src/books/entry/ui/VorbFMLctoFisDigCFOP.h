#pragma once

#include "framework/ui/TnFrmCad.h"

class QAction;
class QLabel;
class TVorbDMLctoFisEntProduto;

// The item screen of an entry document: the items with their form, the totals by CFOP under them
// (a CFOP's items against its tax lines, and the balance), the SINTEGRA text of the item number
// in the header, and the commands that pick a SINTEGRA code and the ICMS or ST rate from the ICMS
// rates register. It closes only once the items reach the document, or the user accepts the
// difference.
class TVorbFMLctoFisDigCFOP : public TnFrmCadGrid {
  public:
    explicit TVorbFMLctoFisDigCFOP(TVorbDMLctoFisEntProduto& itens, QWidget* parent = nullptr);
    ~TVorbFMLctoFisDigCFOP() override;

    TnGradeDataSet& GradeTotal() const { return *gradeTotal_; }
    QLabel& LblOpcaoSintegra() const { return *lblOpcaoSintegra_; }
    QAction& actAliquotaICMS() const { return *actAliquotaICMS_; }
    QAction& actAliquotaST() const { return *actAliquotaST_; }
    QAction& actOpcaoSintegra() const { return *actOpcaoSintegra_; }
    QAction& actCadastrarProduto() const { return *actCadastrarProduto_; }

    // The rate picked from the register goes to the ICMS block, or to the ST block.
    void actAliquotaICMSExecute();
    void actAliquotaSTExecute();
    // Asks for one of the SINTEGRA codes of the items above 990.
    void actOpcaoSintegraExecute();
    // The row's checks, then the items against the document.
    bool PodeFecharItens();
    void AtualizarTextoSintegra();

  private:
    TVorbDMLctoFisEntProduto& itens_;
    TnGradeDataSet* gradeTotal_ = nullptr;
    QLabel* lblOpcaoSintegra_ = nullptr;
    QAction* actAliquotaICMS_ = nullptr;
    QAction* actAliquotaST_ = nullptr;
    QAction* actOpcaoSintegra_ = nullptr;
    QAction* actCadastrarProduto_ = nullptr;
    int observador_ = 0;
};
