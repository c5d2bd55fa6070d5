#pragma once

#include <QDialog>
#include <QString>
#include <chrono>

#include "framework/runner/Nutilprojeto.h"

class QLabel;
class QLineEdit;

// The login: user and password, handed to the project runner, which checks them with the
// users service. A refusal comes back as the text shown in the dialog; the last user who
// logged in is proposed.
class TnFrmLogin : public QDialog {
  public:
    explicit TnFrmLogin(QWidget* parent = nullptr);

    QLineEdit& Usuario() const { return *usuario_; }
    QLineEdit& Senha() const { return *senha_; }
    QLabel& Mensagem() const { return *mensagem_; }

    // The refusal of the previous attempt; empty hides it.
    void SetRecusa(const QString& recusa);
    // What was typed; the "Entrar" button accepts only with a user name.
    Nutilprojeto::CredenciaisLogin Credenciais() const;

    // The user proposed at the next start.
    static QString UltimoUsuario();
    static void LembrarUsuario(const QString& nome);

  private:
    bool conferir();

    QLineEdit* usuario_;
    QLineEdit* senha_;
    QLabel* mensagem_;
};

// The first start: the administrator's password, typed twice.
class TnFrmSenhaAdministrador : public QDialog {
  public:
    explicit TnFrmSenhaAdministrador(const QString& nomeAdministrador, QWidget* parent = nullptr);

    QLineEdit& Senha() const { return *senha_; }
    QLineEdit& Confirmacao() const { return *confirmacao_; }
    QLabel& Mensagem() const { return *mensagem_; }
    QString senha() const;

    // True when both texts agree and are long enough; else the reason shows in the dialog. The
    // OK button runs it.
    bool conferir();

  private:
    QLineEdit* senha_;
    QLineEdit* confirmacao_;
    QLabel* mensagem_;
};

namespace Nutilprojeto {

// The wait after refused logins, with the screen kept alive (events served, input dropped by
// the disabled dialog) instead of a frozen window.
void EsperarComTela(std::chrono::milliseconds espera);

}  // namespace Nutilprojeto
