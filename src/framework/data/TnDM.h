#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "framework/app/TnObjetoRegistrado.h"

class TnAction;
class TnWidgetContainerLayout;
namespace Ndialogs {
class SemPerguntas;
}

// Root of the data modules: table modules, their lookup twins and processes. A module is created
// by name (Nutilform::CriarDM, CriarDMNovo) and then initialised by the framework, which runs
// DataModuleCreate; the framework also runs DataModuleDestroy before it frees a module, because a
// destructor cannot reach the overrides of a subclass.
//
// Hooks are public virtual operations; an override runs the inherited one first.
//
// Modes (each a flag the modules test):
// - import (SetImportacao): rows written by a program or an import. No question is asked while it
//   is on (the module holds the dialogs service's no-question guard), suggestions and typing
//   checks are skipped by the modules, and checks that guard stored data still run;
// - maintenance screen (SetManutencaoTela): the module is driven by the grid maintenance editor;
//   questions and screen-only rules are skipped;
// - suppression (SetSupressao): the module works without user interaction (no questions);
// - visual (SetVisual): the module is edited on its own screen; screen extras and interactive
//   checks happen only then;
// - menu access (SetAcessoMenu, SetAcessoMenuLcto): opened from its own action, or shown by a
//   document.
class TnDM : public TnObjetoRegistrado {
  public:
    TnDM();
    ~TnDM() override;

    // The framework's creation: records the instance name and the action, then runs
    // DataModuleCreate (once). A module made with `new` must pass here before it is used;
    // CriarDM and CriarDMNovo do it.
    void Inicializar(const QString& sufixo = QString(), const TnAction* acao = nullptr);
    // The framework's destruction: DataModuleDestroy (once), for the owner to delete afterwards.
    void Finalizar();
    bool Inicializado() const { return inicializado_; }

    // The instance name: "" for the shared instance, else the caller's ("Individual", "Modal", a
    // component name).
    const QString& Sufixo() const { return sufixo_; }
    const TnAction* Acao() const { return acao_; }
    // Class and instance for messages: "THaskDMEstado" or "THaskDMEstado (Individual)".
    QString NomeModulo() const;

    virtual void DataModuleCreate();
    virtual void DataModuleDestroy();
    // Checks before a row is stored (table modules) or before a run (processes). An EnField or
    // EnParam raised here cancels and leads the user to the field or parameter.
    virtual void ValidarDado();
    // Re-reads what the module shows and resets its per-instance caches.
    virtual void Refresh();
    // Drops the module's configuration caches (readers keyed by company, establishment, date).
    virtual void LimparChaveConfig();

    bool Importacao() const { return importacao_; }
    void SetImportacao(bool on);
    bool ManutencaoTela() const { return manutencaoTela_; }
    void SetManutencaoTela(bool on);
    bool Supressao() const { return supressao_; }
    void SetSupressao(bool on);
    bool Visual() const { return visual_; }
    void SetVisual(bool on) { visual_ = on; }
    bool AcessoMenu() const { return acessoMenu_; }
    void SetAcessoMenu(bool on) { acessoMenu_ = on; }
    bool AcessoMenuLcto() const { return acessoMenuLcto_; }
    void SetAcessoMenuLcto(bool on) { acessoMenuLcto_ = on; }

    // Whether the module may talk to the user now: not in import, maintenance-screen or
    // suppression mode, and the dialogs service would put a question.
    bool PodeInteragir() const;

    // The widget container of the module's screen (its widgets and their desktop and web
    // layouts), made on first use from its class's declaration (RegistroWidgets); null when the
    // class declares none.
    TnWidgetContainerLayout* WidgetContainer();

    // Every initialised module that is alive, in the order they were initialised.
    static const std::vector<TnDM*>& ModulosVivos();

  protected:
    // Raised by SetManutencaoTela after the flag changed.
    virtual void OnSetManutencaoTela() {}
    // Steps of a kind of module that run around the hooks (the table module builds its dataset
    // before DataModuleCreate and closes it after DataModuleDestroy).
    virtual void AntesDataModuleCreate() {}
    virtual void DepoisDataModuleDestroy() {}

  private:
    void atualizarGuarda();

    QString sufixo_;
    const TnAction* acao_ = nullptr;
    bool inicializado_ = false;
    bool finalizado_ = false;
    bool importacao_ = false;
    bool manutencaoTela_ = false;
    bool supressao_ = false;
    bool visual_ = false;
    bool acessoMenu_ = false;
    bool acessoMenuLcto_ = false;
    std::unique_ptr<Ndialogs::SemPerguntas> semPerguntas_;
    std::unique_ptr<TnWidgetContainerLayout> widgets_;
    bool widgetsLidos_ = false;
};

// Deleter of the modules a caller owns (CriarDMNovo): runs the framework's destruction first.
struct DestruidorDM {
    void operator()(TnDM* modulo) const;
};
template <class T = TnDM>
using TnDMPtr = std::unique_ptr<T, DestruidorDM>;
