#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "framework/app/TnAction.h"

// The standard actions that open a class by name from a row: a process with parameters taken
// from the row (TnActAbrirProcesso, TnActExecuteProcesso) or a register positioned on the row's
// key (TnActAbrirCadastro). They do not open anything themselves: they build the request and
// hand it to the program's opener (screens in the desktop program, a runner headless).

// The value of a field of the master's current row, by name; the data layer supplies it for a
// client dataset.
using LeitorCampos = std::function<QVariant(const QString& nomeCampo)>;

// What the action opens and how (its "form options").
struct TnOpcoesForm {
    QString classe;
    bool modal = true;
    QString classeCss;  // button style in the web edition ("btn-grid-green")
    int largura = 0;    // size of the screen; 0: its own
    int altura = 0;
    // Fields of the master row and, in the same order, the names they are given: process
    // parameters ("pCodigoEmpresa") or the register's key fields. Without names of their own the
    // fields keep the master's names.
    QStringList camposMestre;
    QStringList camposDetalhe;
    LeitorCampos mestre;
    bool abrirExecutar = false;         // a process runs as soon as it is open
    bool executarDepoisAction = false;  // with an execute handler: open after the handler ran
    bool ignorarSelecao = false;        // a register opens on the key alone

    // Field lists as declarations write them: "CODIGOEMPRESA;CODIGOESTAB".
    static QStringList Campos(const QString& lista);
};

struct PedidoAbrirClasse {
    enum class Tipo { Processo, Cadastro };

    Tipo tipo = Tipo::Processo;
    QString classe;
    // Parameters of the process, or key fields of the register, with the row's values.
    QList<QPair<QString, QVariant>> valores;
    bool modal = true;
    bool executar = false;
    bool ignorarSelecao = false;
    QString classeCss;
    int largura = 0;
    int altura = 0;
    const TnAction* acao = nullptr;
};

using AbridorClasses = std::function<void(const PedidoAbrirClasse& pedido)>;

namespace Nutilform {
// The program's opener of the standard actions; empty by default.
void SetAbridorClasses(AbridorClasses abridor);
}  // namespace Nutilform

class TnActAbrirProcesso : public TnAction {
  public:
    using TnAction::TnAction;

    TnOpcoesForm& FormOptions() { return formOptions_; }
    const TnOpcoesForm& FormOptions() const { return formOptions_; }

    // The execute handler when there is one (then the opening as well with
    // executarDepoisAction), else ExecuteLocal.
    bool Execute() override;
    // Opens the class with the master row's values. Raises EnError when no class is named, the
    // field lists do not pair, the master is missing or the program has no opener.
    void ExecuteLocal();

  protected:
    virtual PedidoAbrirClasse::Tipo tipoPedido() const { return PedidoAbrirClasse::Tipo::Processo; }
    virtual bool executarAoAbrir() const { return formOptions_.abrirExecutar; }

  private:
    TnOpcoesForm formOptions_;
};

// Opens a process and runs it at once.
class TnActExecuteProcesso : public TnActAbrirProcesso {
  public:
    using TnActAbrirProcesso::TnActAbrirProcesso;

  protected:
    bool executarAoAbrir() const override { return true; }
};

// Opens a register on the master row's key (camposMestre feeding camposDetalhe).
class TnActAbrirCadastro : public TnActAbrirProcesso {
  public:
    using TnActAbrirProcesso::TnActAbrirProcesso;

  protected:
    PedidoAbrirClasse::Tipo tipoPedido() const override { return PedidoAbrirClasse::Tipo::Cadastro; }
    bool executarAoAbrir() const override { return false; }
};
