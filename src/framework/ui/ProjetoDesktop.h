#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "framework/app/Nutilprojeto.h"

class ServicoDialogosQt;
class TnFrmLogin;

// The project runner's conversation with the person in the desktop program: the first start's
// administrator password, the login (one dialog kept across attempts, shown disabled while a
// refusal waits), the choice of company, establishment and period, the main window's message
// loop, and errors as dialogs.
class InteracaoProjetoQt : public Nutilprojeto::InteracaoProjeto {
  public:
    explicit InteracaoProjetoQt(ServicoDialogosQt& dialogos);
    ~InteracaoProjetoQt() override;

    std::optional<QString> pedirSenhaAdministrador(const QString& usuario) override;
    std::optional<Nutilprojeto::CredenciaisLogin> pedirLogin(const QString& classeLogin,
                                                             const QString& recusa) override;
    std::optional<Nutilprojeto::SelecaoProjeto> escolherSelecao(const QString& problema) override;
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

// The desktop program over an existing QApplication: the look, the Qt dialogs service, the
// progress windows and the screens above installed around the project runner, whose main form
// is the class `classeMenu`. Answers the runner's exit code.
int ExecutarProjetoDesktop(const QString& titulo, const QString& classeMenu);

}  // namespace Nutilprojeto
