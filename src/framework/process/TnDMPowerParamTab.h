#pragma once

#include <QString>
#include <deque>

#include "framework/process/TnDMPowerParamGrid.h"

// A process whose screen is the parameter panel over editable grids on tabs (configurators,
// rule screens, value maintenance). The rows are edited in memory; the process writes them when
// the user saves.
//
// The unsaved-changes flag (SetTemAlteracao) is what the close of the screen and a new load
// read back: while it is on, both ask "Existem alterações pendentes. Deseja gravar as mesmas?"
// with "Sim", "Não" and "Cancelar": "Sim" saves (actGravarExecute), "Não" discards
// (actCancelarExecute), "Cancelar" keeps the screen as it is (the close is refused, the load ends
// silently). The question of a new load is put in AntesExecutareAbrirTransacao, before the run's
// bracket opens.
class TnDMPowerParamTab : public TnDMPowerParamGrid {
  public:
    static const QString PerguntaAlteracoesPendentes;

    // A tab on which the screen places a grid; owned by the process, kept in creation order.
    struct TabProcesso {
        QString caption;
        int indice = 0;
        // The rows the tab's grid edits (not owned); null: the process's DataSetGrid.
        TnClientDataSet* dataSet = nullptr;
    };
    TabProcesso& CriarTab(const QString& caption);
    int QtdTabs() const { return static_cast<int>(tabs_.size()); }
    const TabProcesso& Tab(int indice) const { return tabs_.at(static_cast<size_t>(indice)); }

    bool TemAlteracao() const { return temAlteracao_; }
    void SetTemAlteracao(bool on) { temAlteracao_ = on; }

    // Whether the screen shows the save and discard actions.
    bool ActionGravar() const { return actionGravar_; }
    void SetActionGravar(bool on) { actionGravar_ = on; }
    bool ActionCancelar() const { return actionCancelar_; }
    void SetActionCancelar(bool on) { actionCancelar_ = on; }

    // The framework's save and discard, called first by the screens' own handlers. Saving is the
    // process's (its override writes the rows and raises on failure); the framework clears the
    // flag once the save returned. Discarding clears the flag.
    virtual void actGravarExecute();
    virtual void actCancelarExecute();

    // The close of the screen: true when it may close (no pending change, or the user saved or
    // discarded them).
    bool PodeFechar();

    void AntesExecutareAbrirTransacao() override;
    // A load: the inherited run, then the flag off (what was loaded has no pending change).
    void Executar() override;

  private:
    // Asks about pending changes and acts on the answer; false on "Cancelar".
    bool resolverAlteracoesPendentes();

    std::deque<TabProcesso> tabs_;
    bool temAlteracao_ = false;
    bool actionGravar_ = false;
    bool actionCancelar_ = false;
};
