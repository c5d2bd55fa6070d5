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
    QAction& actPesquisarAliquota() const { return *actPesquisarAliquota_; }

    // The field the user is on: the grid's current column, else the form's focused editor.
    QString CampoAtivo() const;
    void actAtualizarValorExecute();
    void actReiniciarValoresExecute();
    // The rate of an ICMS line picked from the ICMS rates register (F2 on the line).
    void actPesquisarAliquotaExecute();
    // Keeps the totals columns as wide as the lines' columns above them.
    void SincroTamanhoColumn();

    // Shift+Tab or Shift+Enter on the first line's CFOP leaves the grid backwards, to the control
    // before it on the document's screen; true when the focus moved.
    bool FocarControleAnterior();

  protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    TVorbDMLctoFisImposto& grade_;
    TnGradeDataSet* gradeTotal_ = nullptr;
    QAction* actAtualizarValor_ = nullptr;
    QAction* actReiniciarValores_ = nullptr;
    QAction* actPesquisarAliquota_ = nullptr;
};
