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

using namespace Qt::StringLiterals;

namespace {

const QString GrupoLogin = u"Login"_s;
const QString ChaveUltimoUsuario = u"Usuario"_s;

QLabel* criarMensagem(QWidget* pai) {
    auto* mensagem = new QLabel(pai);
    mensagem->setWordWrap(true);
    mensagem->setTextFormat(Qt::PlainText);
    mensagem->setStyleSheet(u"color: #b00020;"_s);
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
    setObjectName(u"nFrmLogin"_s);
    setWindowTitle(u"Acesso ao sistema"_s);

    auto* formulario = new QFormLayout;
    formulario->addRow(u"&Usuário:"_s, usuario_);
    formulario->addRow(u"&Senha:"_s, senha_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(mensagem_);
    layout->addWidget(criarBotoes(*this, u"Entrar"_s, [this] { return conferir(); }));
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
    mostrarMensagem(*mensagem_, u"Informe o usuário."_s);
    usuario_->setFocus();
    return false;
}

Nutilprojeto::CredenciaisLogin TnFrmLogin::Credenciais() const {
    return {usuario_->text().trimmed(), senha_->text()};
}

QString TnFrmLogin::UltimoUsuario() {
    QSettings arquivo(Nutil::PegarArquivoLembrancas(), QSettings::IniFormat);
    return arquivo.value(GrupoLogin + u'/' + ChaveUltimoUsuario).toString();
}

void TnFrmLogin::LembrarUsuario(const QString& nome) {
    QSettings arquivo(Nutil::PegarArquivoLembrancas(), QSettings::IniFormat);
    arquivo.setValue(GrupoLogin + u'/' + ChaveUltimoUsuario, nome);
}

TnFrmSenhaAdministrador::TnFrmSenhaAdministrador(const QString& nomeAdministrador, QWidget* parent)
    : QDialog(parent),
      senha_(criarSenha(this)),
      confirmacao_(criarSenha(this)),
      mensagem_(criarMensagem(this)) {
    setObjectName(u"nFrmSenhaAdministrador"_s);
    setWindowTitle(u"Primeiro acesso"_s);

    auto* explicacao = new QLabel(
        u"Este é o primeiro acesso a este banco de dados. Defina a senha do "
        "administrador do sistema (usuário %1), com pelo menos %2 caracteres."_s.arg(nomeAdministrador)
            .arg(TnDMUsuario::TamanhoMinimoSenha),
        this);
    explicacao->setWordWrap(true);
    auto* formulario = new QFormLayout;
    formulario->addRow(u"&Senha:"_s, senha_);
    formulario->addRow(u"&Confirme a senha:"_s, confirmacao_);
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
        mostrarMensagem(*mensagem_,
                        u"A senha deve ter pelo menos %1 caracteres."_s.arg(TnDMUsuario::TamanhoMinimoSenha));
        senha_->setFocus();
        return false;
    }
    if (senha_->text() != confirmacao_->text()) {
        mostrarMensagem(*mensagem_, u"As senhas digitadas não conferem."_s);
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
