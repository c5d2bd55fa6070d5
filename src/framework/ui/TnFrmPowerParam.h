#pragma once

#include <QHash>
#include <QWidget>
#include <memory>

#include "framework/process/ExecucaoProcesso.h"
#include "framework/process/TnDMPowerParam.h"

class CampoEditor;
class QLabel;
class QPushButton;
class TnFraListaMensagemTree;
class TnFraProgressoQt;

// The screen of a process: its visible parameters as controls (the same controls a register's
// fields get, from each parameter's definition and value list; intervals typed as text), the
// button "Executar", the progress frame with its cancel button and the message tree the run
// writes. A failed run shows in the tree and leads to the parameter it names; the screen stays.
class TnFrmPowerParam : public QWidget, private ObservadorParametros {
  public:
    explicit TnFrmPowerParam(TnDMPowerParam& processo, QWidget* parent = nullptr);
    // The screen owns the process it shows.
    explicit TnFrmPowerParam(TnDMPtr<TnDMPowerParam> processo, QWidget* parent = nullptr);
    ~TnFrmPowerParam() override;

    TnDMPowerParam& Processo() const { return processo_; }
    // Null for a parameter without a control (system or hidden ones).
    CampoEditor* Editor(const QString& alias) const;
    QPushButton& BotaoExecutar() const { return *executar_; }
    TnFraProgressoQt& Progresso() const { return *progresso_; }
    TnFraListaMensagemTree& Mensagens() const { return *mensagens_; }

    // Runs the process with the values on the screen.
    vorb::process_run::ResultadoExecucao Executar();

  protected:
    // Between the parameters and the message tree: where derived screens put their grids.
    QWidget& AreaTrabalho() const { return *area_; }
    // After every run (ended well or not), for screens that show what the run loaded.
    virtual void depoisDeExecutar() {}

  private:
    void valorAlterado(TzvetParamItem& item) override;
    void estadoAlterado(TzvetParamItem& item) override;
    void valoresCarregados() override;
    void mostrar(TzvetParamItem& item);

    TnDMPtr<TnDMPowerParam> dono_;
    TnDMPowerParam& processo_;
    QHash<QString, CampoEditor*> editores_;  // by upper-case alias
    QPushButton* executar_ = nullptr;
    TnFraProgressoQt* progresso_ = nullptr;
    TnFraListaMensagemTree* mensagens_ = nullptr;
    QWidget* area_ = nullptr;
    bool executando_ = false;
};
