#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "framework/runner/Nutilprojeto.h"

class ServicoDialogosQt;
class TnFrmLogin;
class TnFrmSplashTorvane;

// The project runner's conversation with the person in the desktop program: the first start's
// administrator password, the login (one dialog kept across attempts, shown disabled while a
// refusal waits), the choice of company, establishment and period, the main window's message
// loop, and errors as dialogs.
class InteracaoProjetoQt : public Nutilprojeto::InteracaoProjeto {
  public:
    explicit InteracaoProjetoQt(ServicoDialogosQt& dialogos);
    ~InteracaoProjetoQt() override;

    // The splash of the start (Nutilprojeto::MostrarSplash), closed when the main window shows.
    void mostrarSplash(const QString& classeSplash, const QString& titulo) override;
    void fecharSplash() override;
    std::optional<QString> pedirSenhaAdministrador(const QString& usuario) override;
    std::optional<Nutilprojeto::CredenciaisLogin> pedirLogin(const QString& classeLogin,
                                                             const QString& recusa) override;
    std::optional<Nutilprojeto::SelecaoProjeto> escolherSelecao(const QString& problema) override;
    // Nothing: the window runs FormShow when it is shown and FormActivate when it is first
    // activated, both inside executar, so that they find the window on the screen.
    void mostrarFormPrincipal(TnFrmMenuBase& formPrincipal) override {}
    // Shows the main form's window (the dialogs belong to it from then on) and runs the event
    // loop until the user leaves; the user and the selection are remembered for the next start.
    int executar(TnFrmMenuBase& formPrincipal) override;
    void mostrarErro(const QString& mensagem) override;

  private:
    void fecharLogin();

    ServicoDialogosQt& dialogos_;
    std::unique_ptr<TnFrmLogin> login_;
    QString administradorCriado_;
};

namespace Nutilprojeto {

// Portuguese (Brazil) for the dates and numbers of the controls and Qt's own texts, the icon
// theme and the window icon. Needs the QApplication.
void ConfigurarAparencia();

// The splash of the start: shows a new splash of the class named (a registered
// TnFrmSplashTorvane) with the title, unless one is shown already (a program shows it before
// its own first work, the runner keeps it); a name that is not a splash shows nothing.
// FecharSplash closes it; SplashAtual answers the one shown (null when none).
void MostrarSplash(const QString& classeSplash, const QString& titulo);
void FecharSplash();
TnFrmSplashTorvane* SplashAtual();

// The desktop program over an existing QApplication: the look, the Qt dialogs service, the
// progress windows and the screens above installed around the project runner, whose main form
// is the class `classeMenu`; the splash `classeSplash` (none when empty) shows from the start
// until the main window shows. Answers the runner's exit code.
int ExecutarProjetoDesktop(const QString& titulo, const QString& classeMenu,
                           const QString& classeSplash = QString());

}  // namespace Nutilprojeto
