#pragma once

#include <QList>

#include "framework/ui/TnFrmPowerParam.h"

class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class TnDMPowerParamGrid;
class TnDMPowerParamTab;
class TnClientDataSet;
class TnGradeDataSet;

// The screen of a process with an editable grid: the parameter screen, and between the
// parameters and the message tree a toolbar, the search box (when the process asks for it:
// Enter searches from the top, F3 the next row) and the grid of the process's dataset, read
// again after every run. The grid follows the process's settings: sorting by a column header,
// read-only, the question before deleting a row.
class TnFrmPowerParamGrid : public TnFrmPowerParam {
  public:
    explicit TnFrmPowerParamGrid(TnDMPowerParamGrid& processo, QWidget* parent = nullptr);
    explicit TnFrmPowerParamGrid(TnDMPtr<TnDMPowerParam> processo, QWidget* parent = nullptr);
    ~TnFrmPowerParamGrid() override;

    TnDMPowerParamGrid& ProcessoGrid() const { return grid_; }
    // The grid of the first tab; null while the process has no dataset.
    TnGradeDataSet* Grade() const { return grades_.value(0); }
    const QList<TnGradeDataSet*>& Grades() const { return grades_; }
    QLineEdit& Pesquisa() const { return *pesquisa_; }
    QToolBar& BarraFerramentas() const { return *barra_; }

    // Enter in the search box, and F3.
    bool Pesquisar();
    bool PesquisarProximo();
    // Deletes the grid's current row (asking first when the process says so).
    bool ExcluirLinha();

  protected:
    void depoisDeExecutar() override;
    // The grids: one over the process's dataset; the tab screen makes one per tab.
    virtual void montarGrades();
    TnGradeDataSet* criarGrade(TnClientDataSet& dataSet, QWidget* parent);
    void limparGrades();
    // The datasets of the grids built, in order.
    const QList<TnClientDataSet*>& DataSetsGrades() const { return dataSets_; }
    QWidget& AreaGrades() const { return *areaGrades_; }
    // A cell changed by the user.
    virtual void linhaEditada() {}

  private:
    void construir();

    TnDMPowerParamGrid& grid_;
    QToolBar* barra_ = nullptr;
    QLineEdit* pesquisa_ = nullptr;
    QLabel* avisoPesquisa_ = nullptr;
    QWidget* areaGrades_ = nullptr;
    QList<TnGradeDataSet*> grades_;
    QList<TnClientDataSet*> dataSets_;  // of the grids built, to rebuild only on a change
};

// The screen of a process with editable grids on tabs (configurators, rule screens): the grid
// screen with one tab per tab of the process and its save and discard actions. A change in a
// grid turns the process's unsaved-changes flag on; closing the screen with it on asks
// "Existem alterações pendentes. Deseja gravar as mesmas?" and saves, discards or stays.
class TnFrmPowerParamTab : public TnFrmPowerParamGrid {
  public:
    explicit TnFrmPowerParamTab(TnDMPowerParamTab& processo, QWidget* parent = nullptr);
    explicit TnFrmPowerParamTab(TnDMPtr<TnDMPowerParam> processo, QWidget* parent = nullptr);

    TnDMPowerParamTab& ProcessoTab() const { return tab_; }
    QTabWidget* Abas() const { return abas_; }
    // "Gravar" and "Cancelar": the process's save and discard; each shows its failure.
    bool Gravar();
    bool Cancelar();

  protected:
    void montarGrades() override;
    void linhaEditada() override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    void construir();

    TnDMPowerParamTab& tab_;
    QTabWidget* abas_ = nullptr;
};
