#include "framework/ui/FrmLogin.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/app/Ndialogs.h"
#include "framework/app/Usuario.h"
#include "framework/core/Pastas.h"

namespace {

const QString GrupoLogin = QStringLiteral("Login");
const QString ChaveUltimoUsuario = QStringLiteral("Usuario");

QLabel* criarMensagem(QWidget* pai) {
    auto* mensagem = new QLabel(pai);
    mensagem->setWordWrap(true);
    mensagem->setTextFormat(Qt::PlainText);
    mensagem->setStyleSheet(QStringLiteral("color: #b00020;"));
    mensagem->hide();
    return mensagem;
}

void mostrarMensagem(QLabel& rotulo, const QString& texto) {
    rotulo.setText(texto);
    rotulo.setVisible(!texto.isEmpty());
}

QLineEdit* criarSenha(QWidget* pai) {
    auto* senha = new QLineEdit(pai);
    senha->setEchoMode(QLineEdit::Password);
    return senha;
}

QDialogButtonBox* criarBotoes(QDialog& dialogo, const QString& confirmar,
                              const std::function<bool()>& aoConfirmar) {
    auto* botoes = new QDialogButtonBox(&dialogo);
    botoes->addButton(confirmar, QDialogButtonBox::AcceptRole)->setDefault(true);
    botoes->addButton(Ndialogs::BotaoCancelar, QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, [&dialogo, aoConfirmar] {
        if (aoConfirmar()) dialogo.accept();
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    return botoes;
}

}  // namespace

TnFrmLogin::TnFrmLogin(QWidget* parent)
    : QDialog(parent),
      usuario_(new QLineEdit(this)),
      senha_(criarSenha(this)),
      mensagem_(criarMensagem(this)) {
    setObjectName(QStringLiteral("nFrmLogin"));
    setWindowTitle(QStringLiteral("Acesso ao sistema"));

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("&Usuário:"), usuario_);
    formulario->addRow(QStringLiteral("&Senha:"), senha_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(mensagem_);
    layout->addWidget(criarBotoes(*this, QStringLiteral("Entrar"), [this] { return conferir(); }));
    setMinimumWidth(360);

    usuario_->setText(UltimoUsuario());
    if (usuario_->text().isEmpty())
        usuario_->setFocus();
    else
        senha_->setFocus();
}

void TnFrmLogin::SetRecusa(const QString& recusa) {
    mostrarMensagem(*mensagem_, recusa);
    senha_->clear();
    if (!recusa.isEmpty()) senha_->setFocus();
}

bool TnFrmLogin::conferir() {
    if (!usuario_->text().trimmed().isEmpty()) return true;
    mostrarMensagem(*mensagem_, QStringLiteral("Informe o usuário."));
    usuario_->setFocus();
    return false;
}

Nutilprojeto::CredenciaisLogin TnFrmLogin::Credenciais() const {
    return {usuario_->text().trimmed(), senha_->text()};
}

QString TnFrmLogin::UltimoUsuario() {
    QSettings arquivo(Nutil::PegarArquivoLembrancas(), QSettings::IniFormat);
    return arquivo.value(GrupoLogin + QLatin1Char('/') + ChaveUltimoUsuario).toString();
}

void TnFrmLogin::LembrarUsuario(const QString& nome) {
    QSettings arquivo(Nutil::PegarArquivoLembrancas(), QSettings::IniFormat);
    arquivo.setValue(GrupoLogin + QLatin1Char('/') + ChaveUltimoUsuario, nome);
}

TnFrmSenhaAdministrador::TnFrmSenhaAdministrador(const QString& nomeAdministrador, QWidget* parent)
    : QDialog(parent),
      senha_(criarSenha(this)),
      confirmacao_(criarSenha(this)),
      mensagem_(criarMensagem(this)) {
    setObjectName(QStringLiteral("nFrmSenhaAdministrador"));
    setWindowTitle(QStringLiteral("Primeiro acesso"));

    auto* explicacao =
        new QLabel(QStringLiteral("Este é o primeiro acesso a este banco de dados. Defina a senha do "
                                  "administrador do sistema (usuário %1), com pelo menos %2 caracteres.")
                       .arg(nomeAdministrador)
                       .arg(TnDMUsuario::TamanhoMinimoSenha),
                   this);
    explicacao->setWordWrap(true);
    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("&Senha:"), senha_);
    formulario->addRow(QStringLiteral("&Confirme a senha:"), confirmacao_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explicacao);
    layout->addLayout(formulario);
    layout->addWidget(mensagem_);
    layout->addWidget(criarBotoes(*this, Ndialogs::BotaoOk, [this] { return conferir(); }));
    setMinimumWidth(420);
    senha_->setFocus();
}

QString TnFrmSenhaAdministrador::senha() const {
    return senha_->text();
}

bool TnFrmSenhaAdministrador::conferir() {
    if (senha_->text().size() < TnDMUsuario::TamanhoMinimoSenha) {
        mostrarMensagem(*mensagem_, QStringLiteral("A senha deve ter pelo menos %1 caracteres.")
                                        .arg(TnDMUsuario::TamanhoMinimoSenha));
        senha_->setFocus();
        return false;
    }
    if (senha_->text() != confirmacao_->text()) {
        mostrarMensagem(*mensagem_, QStringLiteral("As senhas digitadas não conferem."));
        confirmacao_->clear();
        confirmacao_->setFocus();
        return false;
    }
    mostrarMensagem(*mensagem_, QString());
    return true;
}

namespace Nutilprojeto {

void EsperarComTela(std::chrono::milliseconds espera) {
    QEventLoop laco;
    QTimer::singleShot(espera, &laco, &QEventLoop::quit);
    // Keys typed meanwhile reach the disabled dialog and are dropped, not queued for later.
    laco.exec();
}

}  // namespace Nutilprojeto
