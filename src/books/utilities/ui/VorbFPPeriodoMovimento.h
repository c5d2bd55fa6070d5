#pragma once

#include <QDialog>

#include "framework/data/TnDM.h"

class TnDMPowerParam;
class TnFrmPowerParam;

// The modal screen of the movement period: the process's parameter screen in a small dialog that
// closes as confirmed once the period was taken, so that the main window refreshes its captions.
// Escape closes it without a new period.
class TVorbFPPeriodoMovimento : public QDialog {
  public:
    explicit TVorbFPPeriodoMovimento(TnDMPtr<TnDMPowerParam> processo, QWidget* parent = nullptr);
    ~TVorbFPPeriodoMovimento() override;

    TnFrmPowerParam& Tela() const { return *tela_; }
    // Runs the selection with the values on the screen; accepted when it concluded.
    bool Executar();

  private:
    TnFrmPowerParam* tela_ = nullptr;
};
