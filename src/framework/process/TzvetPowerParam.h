#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "framework/process/TzvetParamItem.h"

class CacheExterno;

// What the screen of the parameters is told (not owned; the process screen sets it).
class ObservadorParametros {
  public:
    virtual ~ObservadorParametros() = default;
    virtual void valorAlterado(TzvetParamItem& item) {}
    // Enabled, visible, required or mask changed by an expression.
    virtual void estadoAlterado(TzvetParamItem& item) {}
    // DisplayParamsLoad: show every value again.
    virtual void valoresCarregados() {}
};

// The parameters of a process (the component "zvetPowerParam"): items found by alias ignoring
// case, their events, the evaluation of their expressions, the checks of ValidarDado, the values
// each user typed last, and the dictionary of named objects and actions through which a process
// and a screen of another library reach each other.
//
// Code sets values with Param(alias).SetAsString(...), which fires no event. A user's edit (the
// screen, or SetControlValues) goes through EditarValor: the value, then OnParamChange, then the
// expressions of every parameter again.
class TzvetPowerParam {
  public:
    using EventoParam = std::function<void(TzvetParamItem& item)>;

    TzvetPowerParam();
    ~TzvetPowerParam();
    TzvetPowerParam(const TzvetPowerParam&) = delete;
    TzvetPowerParam& operator=(const TzvetPowerParam&) = delete;

    // The caption of the parameter panel ("Apuração dos Impostos Geral").
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }

    // A new parameter at the end. An alias already taken (in any case) raises EnError.
    TzvetParamItem& Add(const QString& alias, TzvetTipoValor tipo = TzvetTipoValor::Texto);
    // Null when there is no parameter of that alias (ignoring case).
    TzvetParamItem* FindParam(const QString& alias) const;
    // EnParam naming the alias when there is none.
    TzvetParamItem& Param(const QString& alias) const;
    int Count() const { return static_cast<int>(itens_.size()); }
    TzvetParamItem& Items(int indice) const { return *itens_.at(static_cast<size_t>(indice)); }

    // The current text of a parameter's control, and a text put into it as the user would
    // (EditarValor).
    QString GetControlValues(const QString& alias) const;
    void SetControlValues(const QString& alias, const QString& texto);

    // Events, bound by the process to its handlers (zvetPowerParamParamChange ...).
    EventoParam OnParamChange;
    EventoParam OnParamEnter;
    EventoParam OnParamExit;
    EventoParam OnConfigurarFieldDef;

    // What a screen does: the user changed, entered or left a parameter.
    void EditarValor(TzvetParamItem& item, const QString& texto);
    void Entrar(TzvetParamItem& item);
    void Sair(TzvetParamItem& item);
    // The definitions are being turned into controls: OnConfigurarFieldDef for every item, in order.
    void ConfigurarDefinicoes();

    // Evaluates the expressions of every item over the current values, in declaration order:
    // clear, value (a value expression fills a blank value; with ForcarValor it always sets it),
    // enabled, visible, required, mask. Values changed this way are seen by the items after them;
    // the pass is repeated while it changes values (at most as many times as there are items).
    // A faulty expression raises EnErroExpressao naming it.
    void AvaliarExpressoes();

    // The checks of ValidarDado over the parameters in force: the first problem raises EnParam
    // naming the parameter (TzvetParamItem::Problema).
    void Validar() const;

    // Every value back to its declared default.
    void RestaurarPadroes();
    // The values each user typed last, kept in the per-user settings folder (PegarDirInis), one
    // section per user and process (PegarSectionUsuario("prm" + process)). Only visible user
    // parameters are kept. An empty section name keeps nothing.
    void CarregarValores(const QString& nomeProcesso);
    void GuardarValores(const QString& nomeProcesso) const;
    static void EsquecerValores(const QString& nomeProcesso);
    static QString ArquivoValores();

    // Named objects (datasets, data sources, flags) put by the process for a screen of another
    // library, and taken back with the type they were put with. Names ignore case; putting a
    // name again replaces the object. Objeto raises EnError when the name is missing or holds
    // another type.
    template <class T>
    void SetObjeto(const QString& nome, T* objeto) {
        objetos_.insert(nome.toUpper(), std::any(objeto));
    }
    template <class T>
    T& Objeto(const QString& nome) const {
        const auto it = objetos_.constFind(nome.toUpper());
        if (it == objetos_.cend()) erroObjeto(nome, false);
        T* const* objeto = std::any_cast<T*>(&*it);
        if (!objeto || !*objeto) erroObjeto(nome, true);
        return **objeto;
    }
    bool TemObjeto(const QString& nome) const { return objetos_.contains(nome.toUpper()); }
    void RemoverObjeto(const QString& nome) { objetos_.remove(nome.toUpper()); }

    // Actions a screen adds so that the process can run them by name (ignoring case). Running a
    // name no screen added does nothing and answers false: without a screen there is none.
    void AddAction(const QString& nome, std::function<void()> acao);
    bool ExecutarAction(const QString& nome);
    bool TemAction(const QString& nome) const { return acoes_.contains(nome.toUpper()); }

    void SetObservador(ObservadorParametros* observador) { observador_ = observador; }
    ObservadorParametros* Observador() const { return observador_; }
    // DisplayParamsLoad.
    void CarregarControles();

    // The EXTERNO answers of the parameters' expressions; cleared at each evaluation pass.
    CacheExterno& Cache() const { return *cache_; }

  private:
    friend class TzvetParamItem;
    [[noreturn]] static void erroObjeto(const QString& nome, bool tipoErrado);
    void valorAlterado(TzvetParamItem& item);

    QString caption_;
    std::vector<std::unique_ptr<TzvetParamItem>> itens_;
    QHash<QString, TzvetParamItem*> porAlias_;  // by upper-case alias
    QHash<QString, std::any> objetos_;
    QHash<QString, std::function<void()>> acoes_;
    ObservadorParametros* observador_ = nullptr;
    std::unique_ptr<CacheExterno> cache_;
};
