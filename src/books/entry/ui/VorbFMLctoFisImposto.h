#pragma once

#include "framework/ui/TnFrmCad.h"

class QAction;
class TVorbDMLctoFisImposto;

// The screen of a document's per-CFOP tax grid: the lines edited in place, the totals row under
// them, and two commands of typing: propose the current value again (Ctrl+Enter) and clear the
// values typed after the CFOP (Shift+Del). It lives inside the document's screen; the grid
// module belongs to the document.
class TVorbFMLctoFisImposto : public TnFrmCadGrid {
  public:
    explicit TVorbFMLctoFisImposto(TVorbDMLctoFisImposto& grade, QWidget* parent = nullptr);
    ~TVorbFMLctoFisImposto() override;

    TVorbDMLctoFisImposto& ModuloImposto() const { return grade_; }
    TnGradeDataSet& GradeTotal() const { return *gradeTotal_; }
    QAction& actAtualizarValor() const { return *actAtualizarValor_; }
    QAction& actReiniciarValores() const { return *actReiniciarValores_; }

    // The field the user is on: the grid's current column, else the form's focused editor.
    QString CampoAtivo() const;
    void actAtualizarValorExecute();
    void actReiniciarValoresExecute();
    // Keeps the totals columns as wide as the lines' columns above them.
    void SincroTamanhoColumn();

  protected:
    void resizeEvent(QResizeEvent* evento) override;

  private:
    TVorbDMLctoFisImposto& grade_;
    TnGradeDataSet* gradeTotal_ = nullptr;
    QAction* actAtualizarValor_ = nullptr;
    QAction* actReiniciarValores_ = nullptr;
};
