#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class TnFraProgresso;

// What a progress display (the screen's frame, the command line) is told. Called on the thread
// that runs the process, between its steps: the screen repaints and serves its cancel button
// there (it pumps pending window events), so a long loop stays cancellable.
class ObservadorProgresso {
  public:
    enum class Alteracao {
        Modo,           // shown with one bar, with two, or hidden
        Total,          // the total bar was configured, cleared, retitled or made circular
        AvancoTotal,    // one step of the total bar
        Parcial,        // the same for the partial bar
        AvancoParcial,  //
        Texto,          // MostrarTexto
        Cancelamento,   // the cancel was asked for
    };

    virtual ~ObservadorProgresso() = default;
    virtual void alterado(const TnFraProgresso& progresso, Alteracao alteracao) = 0;
};

// The progress of a long run, with a total bar, an optional partial bar and a cancel flag.
// A process creates it (Nfraprogresso_u::CriarProgresso) or uses the one its driver hands it,
// which it neither frees nor replaces. It works without a screen: a screen, or the command line,
// watches it through its observer.
class TnFraProgresso {
  public:
    struct Barra {
        int maximo = 0;
        int posicao = 0;  // never above maximo once a maximum is set
        QString texto;
        bool circular = false;  // no known end: the display only shows that work goes on
        // 0 to 100; 0 without a maximum.
        int percentual() const;
    };

    TnFraProgresso();
    ~TnFraProgresso();
    TnFraProgresso(const TnFraProgresso&) = delete;
    TnFraProgresso& operator=(const TnFraProgresso&) = delete;

    // Shown with the total bar only, with both bars, or not at all.
    void MostrarSimples();
    void MostrarMultiplo();
    void Esconder();
    bool Visivel() const { return visivel_; }
    bool EhMultiplo() const { return multiplo_; }

    // A new run of the total bar: `maximo` steps from 0.
    void ConfigurarProgressoTotal(int maximo, const QString& texto = QString());
    // One step per row of a dataset.
    template <class DataSet>
    requires requires(const DataSet& dataSet) { dataSet.RecordCount(); }
    void ConfigurarProgressoTotal(const DataSet& dataSet, const QString& texto = QString()) {
        ConfigurarProgressoTotal(static_cast<int>(dataSet.RecordCount()), texto);
    }
    // One step; a text given replaces the bar's text. The step is always one: `intervalo` above
    // 1 tells the display only every `intervalo` steps (and at the end), for loops over many
    // thousands of rows.
    void IncProgressoTotal(const QString& texto = QString(), int intervalo = 0);
    void IncProgressoTotal(int intervalo) { IncProgressoTotal(QString(), intervalo); }
    void LimparProgressoTotal();
    void SetTextoTotal(const QString& texto);
    void SetEhCircular(bool circular);
    const Barra& Total() const { return total_; }

    void ConfigurarProgressoParcial(int maximo, const QString& texto = QString());
    void IncProgressoParcial(const QString& texto = QString(), int intervalo = 0);
    void IncProgressoParcial(int intervalo) { IncProgressoParcial(QString(), intervalo); }
    void LimparProgressoParcial();
    void SetTextoParcial(const QString& texto);
    void SetEhCircularParcial(bool circular);
    const Barra& Parcial() const { return parcial_; }

    // A line of text over the bars ("Carregando dados...").
    void MostrarTexto(const QString& texto);
    const QString& Texto() const { return texto_; }

    // Cancel. The screen's cancel button (or a test) calls Cancelar; the process checks
    // Cancelado between its steps, or calls ChecarCancelado where the step should end with
    // EnOperacaoCancelada. `aoCancelar` runs when the cancel is asked for (processes that keep
    // a cancel flag of their own set it there). From another thread (an interrupt on the
    // command line) only SetCancelado(true) is safe.
    void ConfigurarBtnCancel(std::function<void()> aoCancelar);
    void Cancelar();
    bool Cancelado() const { return cancelado_.load(); }
    void SetCancelado(bool cancelado) { cancelado_.store(cancelado); }
    void ChecarCancelado() const;

    void SetObservador(std::unique_ptr<ObservadorProgresso> observador);
    ObservadorProgresso* Observador() const { return observador_.get(); }

  private:
    void configurar(Barra& barra, int maximo, const QString& texto, ObservadorProgresso::Alteracao alteracao);
    void incrementar(Barra& barra, const QString& texto, int intervalo,
                     ObservadorProgresso::Alteracao alteracao);
    void avisar(ObservadorProgresso::Alteracao alteracao);

    Barra total_;
    Barra parcial_;
    QString texto_;
    bool visivel_ = false;
    bool multiplo_ = false;
    std::atomic<bool> cancelado_{false};
    std::function<void()> aoCancelar_;
    std::unique_ptr<ObservadorProgresso> observador_;
};

namespace Nfraprogresso_u {

// A new progress, watched by what the program's display factory gives (the screen's frame in
// the program, the command-line printer in a headless run; nothing when no factory is set).
std::unique_ptr<TnFraProgresso> CriarProgresso();

using FabricaObservador = std::function<std::unique_ptr<ObservadorProgresso>()>;
// Set once at start-up; an empty factory removes it.
void SetFabricaObservador(FabricaObservador fabrica);

}  // namespace Nfraprogresso_u
