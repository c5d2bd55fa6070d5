#pragma once

#include <QString>
#include <vector>

#include "framework/process/TnDMPowerParam.h"

// A process that walks the user through steps, each a data module or a process created by class
// name when the step is first reached. CriarListaDM names the steps (an override calls the
// inherited one first, then AddDM / AddDP in order); it runs at creation.
//
// A process step shares the wizard's message tree and progress and reports under the wizard's
// node. A step whose class is absent stays without module (ModuloPasso answers null), as every
// class reached by name may be.
class TnDMPowerParamWizard : public TnDMPowerParam {
  public:
    struct PassoWizard {
        QString classe;
        QString caption;  // may hold a line break ("Configuração \r\nde Regras")
        bool ehProcesso = false;
        // Data-module step: shown read-only; the navigation bar is shown.
        bool somenteConsulta = false;
        bool exibirNavegador = true;
        // Process step: runs as soon as it is reached.
        bool executarAoEntrar = false;
    };

    TnDMPowerParamWizard();
    ~TnDMPowerParamWizard() override;

    void DataModuleCreate() override;
    void DataModuleDestroy() override;

    // Names the steps. The inherited step forgets the steps named before (and their modules).
    virtual void CriarListaDM();
    void AddDM(const QString& classe, const QString& caption, bool somenteConsulta = false,
               bool exibirNavegador = true);
    void AddDP(const QString& classe, const QString& caption, bool executarAoEntrar = false);

    // The title over the steps: the caption of the parameter panel unless overridden.
    virtual QString GetTituloWizard() const;

    int QtdPassos() const { return static_cast<int>(passos_.size()); }
    const PassoWizard& Passo(int indice) const { return passos_.at(static_cast<size_t>(indice)).passo; }
    // -1 before the first step is reached.
    int PassoAtual() const { return atual_; }
    // Goes to a step: its module is created on the first visit (a process step that runs on
    // entry then runs, reporting into the wizard's tree). False for an index out of range.
    bool IrParaPasso(int indice);
    bool Avancar() { return IrParaPasso(atual_ + 1); }
    bool Voltar() { return atual_ > 0 && IrParaPasso(atual_ - 1); }
    // The module of a step, created by class name on first use; null when the class is absent.
    TnDM* ModuloPasso(int indice);

  private:
    struct Entrada {
        PassoWizard passo;
        TnDMPtr<TnDM> modulo;
        bool criado = false;
    };
    std::vector<Entrada> passos_;
    int atual_ = -1;
};
