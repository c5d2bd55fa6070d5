#pragma once

#include <QString>
#include <memory>

#include "framework/data/TnDM.h"
#include "framework/process/MsgTreeProcesso.h"
#include "framework/process/TzvetPowerParam.h"

class TnFraProgresso;
class TnFrm;
class ExecucaoProcessoInterna;

// The process data module: parameters (zvetPowerParam), a run, a message tree and a progress.
//
// A process declares its parameters in its constructor:
//   TVorbDPApurarImpGeral() {
//       zvetPowerParam().SetCaption("Apuração dos Impostos Geral");
//       zvetPowerParam().Add("pDataInicial", TzvetTipoValor::Data).SetCaption("Data Inicial")
//           .SetDicionario("DICDATA").SetRequired(true);
//   }
// and overrides the hooks, each calling the inherited one first. The framework runs them:
// - creation (Nutilform::CriarDM, CriarDMNovo): DataModuleCreate, where the
//   inherited step gives each parameter the value this user typed last and then, for a user
//   parameter named like an external variable of the selection ("pDataInicial", "pDataFinal"),
//   that variable's value;
// - the screen: Configurar (AntesConfigurar, ConfigurarFieldDef of each parameter, the parameter
//   expressions, DepoisConfigurar), then the user's edits (zvetPowerParamParamChange ...);
// - a run from the screen or the command line (vorb::process_run::ExecutarProcesso): ValidarDado,
//   AntesExecutareAbrirTransacao, Executar inside the process bracket (see ExecucaoProcesso.h);
// - a run by a driver: Executar alone, whose inherited step calls ValidarDado first.
class TnDMPowerParam : public TnDM, public MsgTreeProcesso {
  public:
    TnDMPowerParam();
    ~TnDMPowerParam() override;

    TzvetPowerParam& zvetPowerParam() { return *parametros_; }
    const TzvetPowerParam& zvetPowerParam() const { return *parametros_; }
    // The parameter of that alias (ignoring case); EnParam naming it when there is none.
    TzvetParamItem& Param(const QString& alias) const { return parametros_->Param(alias); }
    QString GetControlValues(const QString& alias) const { return parametros_->GetControlValues(alias); }
    void SetControlValues(const QString& alias, const QString& texto) {
        parametros_->SetControlValues(alias, texto);
    }
    // The screen shows the values again.
    void DisplayParamsLoad() { parametros_->CarregarControles(); }
    bool ExecutarAction(const QString& nome) { return parametros_->ExecutarAction(nome); }

    void DataModuleCreate() override;
    // The parameter expressions, then the checks of the parameters in force: a required one left
    // blank, a value not of its kind or not in its list raises EnParam naming it.
    void ValidarDado() override;

    // The framework's configuration of the screen (also headless, form null).
    void Configurar(TnFrm* form = nullptr);
    virtual void AntesConfigurar(TnFrm* form);
    virtual void DepoisConfigurar(TnFrm* form);

    // Asks for the process bracket: the framework opens write transaction 1 when this step
    // returns, so that the questions an override asks after the inherited step are put with no
    // transaction open, and a "Não" (a silent Abort) leaves nothing written.
    virtual void AntesExecutareAbrirTransacao();
    // The run. The inherited step calls ValidarDado, unless the framework's run has just done it.
    virtual void Executar();
    // A run again from code, outside the framework's sequence (a reload after a save): Executar,
    // keeping the message tree, without questions of the framework nor a bracket of its own.
    virtual void ExecutarExterno();
    // Forgets the values this user typed last and puts every parameter back to its default.
    virtual void LimparParamsINI();
    // Gives each user parameter named like an external variable of the selection
    // ("pDataInicial", "pDataFinal") that variable's value, when it has one.
    void CarregarValoresSelecao();

    // Parameter events; the item is the one changed, entered or left, or being turned into a
    // control.
    virtual void zvetPowerParamParamChange(TzvetParamItem& item);
    virtual void zvetPowerParamParamEnter(TzvetParamItem& item);
    virtual void zvetPowerParamParamExit(TzvetParamItem& item);
    virtual void zvetPowerParamConfigurarFieldDef(TzvetParamItem& item);

    // The progress of the run: the one a driver handed over (not owned, never replaced by the
    // process), or the process's own (CriarProgresso, kept until LiberarProgresso).
    TnFraProgresso* GetProgresso() const { return progresso_; }
    void SetProgresso(TnFraProgresso* progresso) { progresso_ = progresso; }
    TnFraProgresso& CriarProgresso();
    void LiberarProgresso();
    // Whether the user asked to stop; checked between steps. ChecarCancelado raises
    // EnOperacaoCancelada when so.
    bool Cancelado() const;
    void ChecarCancelado() const;

    // The driver's side of running a worker. PrepararTrabalhador hands the worker this
    // process's tree, the node it reports under and the progress. CriarTrabalhador creates the
    // class by name (CriarDMNovo) and prepares it; null when the class is absent, not allowed to
    // the user or not a process.
    // ExecutarTrabalhador runs its Executar and catches its failure: the node gets the error icon
    // and an error message with the failure's text; answers whether it ran to the end (a silent
    // abort answers false and adds nothing).
    void PrepararTrabalhador(TnDMPowerParam& trabalhador, TnTreeNode* node) const;
    TnDMPtr<TnDMPowerParam> CriarTrabalhador(const QString& classe, TnTreeNode* node) const;
    bool ExecutarTrabalhador(TnDMPowerParam& trabalhador, TnTreeNode* node);

    // The name under which the parameter values are remembered: the registered class name.
    virtual QString NomeParametrosINI() const { return ClassName(); }

  private:
    friend class ExecucaoProcessoInterna;

    std::unique_ptr<TzvetPowerParam> parametros_;
    TnFraProgresso* progresso_ = nullptr;
    std::unique_ptr<TnFraProgresso> progressoProprio_;
    bool validadoNaExecucao_ = false;
    bool transacaoPedida_ = false;
};
