#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "framework/app/TnObjetoRegistrado.h"
#include "framework/app/TnPerModulos.h"

class TnAction;
class TnActionList;

// The main form as the project runner sees it: the class the program names to ExecutarProjeto,
// created by name. The program's window (the desktop) and the program's own main form
// (TVorbSMenu) derive from it; every hook has a headless default, so a run without a screen
// reaches a main form object too. Registered as "TnFrmMenuBase".
class TnFrmMenuBase : public TnObjetoRegistrado {
  public:
    TnFrmMenuBase();
    ~TnFrmMenuBase() override;

    // Asked for each module library before it opens; a refused library registers nothing.
    // Default: every library opens.
    virtual bool PodeAbrirPacote(const QString& biblioteca);

    // The form's life, in the order the runner calls them.
    virtual void FormCreate();
    virtual void CriarBtnToolBar();
    virtual void ConfigurarVisualMenu();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormDestroy();

    // The execute handler of every menu action: opens the class named after "act"
    // (AbrirClasse). Names are compared ignoring case.
    virtual void actShowForm(TnAction& sender);

    // The members of the module set the menus are built for: this program (member 4).
    virtual TnPerModulos ModulosPrograma() const;

    // Asked by every selection of company and establishment (AplicarSelecao) from the form's
    // FormCreate until it goes, after the general checks: whether the selection may go on.
    // Default: yes. A refusal is worded by MensagemEstabRecusado.
    virtual bool VerificarConfigEstab(int empresa, int estab);
    virtual QString MensagemEstabRecusado(int empresa, int estab) const;

    TnActionList& ActionList() const;
    const QString& Titulo() const { return titulo_; }
    void SetTitulo(const QString& titulo) { titulo_ = titulo; }

  protected:
    // Opens the screen of a class reached by its action; without a screen there is nothing to
    // show, and the default only logs the request.
    virtual void AbrirClasse(const QString& classe, TnAction& acao);

  private:
    QString titulo_;
};

namespace Nutilprojeto {

struct CredenciaisLogin {
    QString usuario;
    QString senha;
};

// The company, establishment and period the user works in.
struct SelecaoProjeto {
    int empresa = 0;
    int estab = 0;
    QDate inicio;
    QDate fim;
};

// How the runner talks to the person: the login form, the selection dialog, the splash and the
// message loop. The desktop installs its screens; a headless run and the tests install answers.
class InteracaoProjeto {
  public:
    virtual ~InteracaoProjeto() = default;

    virtual void mostrarSplash(const QString& classeSplash, const QString& titulo) {}
    virtual void fecharSplash() {}
    // The password of the administrator that the first start creates; nothing: the person gave up.
    virtual std::optional<QString> pedirSenhaAdministrador(const QString& usuario) = 0;
    // Login and password; `recusa` is the refusal of the previous attempt (empty the first time).
    // Nothing: the person gave up.
    virtual std::optional<CredenciaisLogin> pedirLogin(const QString& classeLogin, const QString& recusa) = 0;
    // The selection to work in; `problema` tells what was wrong with the previous one.
    virtual std::optional<SelecaoProjeto> escolherSelecao(const QString& problema) = 0;
    // The main form is ready to be shown: FormShow then FormActivate. A desktop leaves both to
    // its window, which runs them once it is really shown and activated inside executar.
    virtual void mostrarFormPrincipal(TnFrmMenuBase& formPrincipal);
    // The message loop: returns when the user leaves the program, with the exit code.
    virtual int executar(TnFrmMenuBase& formPrincipal) { return 0; }
    virtual void mostrarErro(const QString& mensagem) {}
};

// The installed interaction (not owned); null when none.
InteracaoProjeto* interacaoProjeto();
void SetInteracaoProjeto(InteracaoProjeto* interacao);

// Attempts a person gets at the login and at the selection before the program ends.
inline constexpr int TentativasInteracao = 3;

// Runs the program: opens and converts the database (when not connected yet, with the
// connection of the settings), logs the user in (the first start creates the administrator),
// takes the selection of company, establishment and period into the selection and the external
// variables, creates the main form by class name (formPrincipal points to it while it lives),
// opens the module libraries it allows, builds the menu actions of the registered classes,
// shows the form and runs the message loop. Afterwards everything is undone in reverse (actions,
// form, libraries, user, selection, and the connection when it opened it here). Answers the exit
// code: the loop's, or the one set with SetCodigoSaida, or 1 when the person gave up or a step
// failed (the failure is shown through the interaction and logged).
int ExecutarProjeto(const QString& titulo, const QString& classeSplash, const QString& classeMenu,
                    TnFrmMenuBase*& formPrincipal, const QString& classeLogin = QString());

// The exit code of the process (a refused job token sets 666).
int CodigoSaida();
void SetCodigoSaida(int codigo);

// Checks a selection before it is taken: the company and establishment must be given (codes
// above 0) and the period must have both dates, the last not before the first; then the
// verifier installed by the general registers (that the company and establishment exist and are
// active) is asked, then the living main form (VerificarConfigEstab; refused: EnParam on
// "CodigoEstab"). A problem raises EnError with what to correct. Taken: the selection's
// DefinirEmpresa, DefinirEstab and DefinirPeriodo.
void AplicarSelecao(const SelecaoProjeto& selecao);
// Answers an empty text when the selection may be taken, else what to correct.
using VerificadorSelecao = std::function<QString(const SelecaoProjeto& selecao)>;
void SetVerificadorSelecao(VerificadorSelecao verificador);
// The verifier installed (empty when none).
VerificadorSelecao PegarVerificadorSelecao();
// The main form asked by AplicarSelecao: the last one whose FormCreate ran, until it goes.
TnFrmMenuBase* FormVerificadorSelecao();

}  // namespace Nutilprojeto
