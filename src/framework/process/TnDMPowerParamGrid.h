#pragma once

#include <QString>

#include "framework/process/TnDMPowerParam.h"

class TnClientDataSet;

// A process whose screen is an editable grid over an in-memory dataset. The grid settings are
// state the screen reads when it builds the grid; the search works on the dataset itself, so it
// serves without a screen too.
class TnDMPowerParamGrid : public TnDMPowerParam {
  public:
    // The dataset the grid shows (not owned); also offered to screens as the named object
    // "dataset". Null: no grid yet.
    TnClientDataSet* DataSetGrid() const { return dataSetGrid_; }
    void SetDataSetGrid(TnClientDataSet* dataSet);

    bool DBGridOrdenar() const { return ordenar_; }  // the user may sort by a column
    void SetDBGridOrdenar(bool on) { ordenar_ = on; }
    bool DBGridReadOnly() const { return readOnly_; }
    void SetDBGridReadOnly(bool on) { readOnly_ = on; }
    bool DBGridConfirmaExclusao() const { return confirmaExclusao_; }  // ask before deleting a row
    void SetDBGridConfirmaExclusao(bool on) { confirmaExclusao_ = on; }
    bool AutoSizeScrollParam() const { return autoSizeScrollParam_; }  // the parameter panel sizes itself
    void SetAutoSizeScrollParam(bool on) { autoSizeScrollParam_ = on; }
    bool Pesquisa() const { return pesquisa_; }  // the search box is shown
    void SetPesquisa(bool on) { pesquisa_ = on; }

    // Search (Enter): the first row, from the top, with a visible field whose display text holds
    // `texto` (ignoring case); the dataset is positioned there. Next (F3): the next such row after
    // the current one. Both answer false, and leave the position, when no row is found.
    virtual bool actPesquisar(const QString& texto);
    virtual bool actPesquisarNext();
    const QString& TextoPesquisa() const { return textoPesquisa_; }

  private:
    bool procurarDesde(int registro);

    TnClientDataSet* dataSetGrid_ = nullptr;
    bool ordenar_ = true;
    bool readOnly_ = false;
    bool confirmaExclusao_ = true;
    bool autoSizeScrollParam_ = true;
    bool pesquisa_ = false;
    QString textoPesquisa_;
};
