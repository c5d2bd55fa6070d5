#include "framework/ui/ProjetoDesktop.h"
#include "framework/ui/TelaGerada.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/Usuario.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMConexao.h"
#include "framework/process/Progresso.h"
#include "framework/ui/DialogosQt.h"
#include "framework/ui/FrmLogin.h"
#include "framework/ui/FrmSelecao.h"
#include "framework/ui/Icones.h"
#include "framework/ui/ProgressoQt.h"
#include "framework/ui/TnFrmMenu.h"
#include "framework/ui/TnFrmSplashTorvane.h"

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TnFrmSplashTorvane>& splashMostrado() {
    static std::unique_ptr<TnFrmSplashTorvane> splash;
    return splash;
}

}  // namespace

InteracaoProjetoQt::InteracaoProjetoQt(ServicoDialogosQt& dialogos) : dialogos_(dialogos) {}

InteracaoProjetoQt::~InteracaoProjetoQt() = default;

void InteracaoProjetoQt::mostrarSplash(const QString& classeSplash, const QString& titulo) {
    Nutilprojeto::MostrarSplash(classeSplash, titulo);
}

void InteracaoProjetoQt::fecharSplash() {
    Nutilprojeto::FecharSplash();
}

std::optional<QString> InteracaoProjetoQt::pedirSenhaAdministrador(const QString& usuario) {
    TnFrmSenhaAdministrador dialogo(usuario);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    administradorCriado_ = usuario;
    return dialogo.senha();
}

std::optional<Nutilprojeto::CredenciaisLogin> InteracaoProjetoQt::pedirLogin(const QString&,
                                                                             const QString& recusa) {
    if (!login_) {
        login_ = std::make_unique<TnFrmLogin>();
        // Right after the first start the administrator is the one who logs in.
        if (!administradorCriado_.isEmpty()) {
            login_->Usuario().setText(administradorCriado_);
            login_->Senha().setFocus();
        }
    }
    login_->hide();  // shown again as modal
    login_->setEnabled(true);
    login_->SetRecusa(recusa);
    if (login_->exec() != QDialog::Accepted) {
        fecharLogin();
        return std::nullopt;
    }
    // The runner checks the password now and waits after a refusal: the dialog stays in sight.
    login_->setEnabled(false);
    login_->show();
    return login_->Credenciais();
}

void InteracaoProjetoQt::fecharLogin() {
    if (!login_) return;
    login_->hide();
    login_.reset();
}

std::optional<Nutilprojeto::SelecaoProjeto> InteracaoProjetoQt::escolherSelecao(const QString& problema) {
    // Asked only after a login the runner accepted.
    if (login_) {
        TnFrmLogin::LembrarUsuario(login_->Credenciais().usuario);
        fecharLogin();
    }
    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao(), TnFrmSelecao::Modo::Escolher);
    dialogo.SetProblema(problema);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return dialogo.Escolha();
}

int InteracaoProjetoQt::executar(TnFrmMenuBase& formPrincipal) {
    fecharLogin();
    auto* janela = dynamic_cast<QWidget*>(&formPrincipal);
    if (!janela) {
        mostrarErro(u"O formulário principal %1 não tem janela."_s.arg(formPrincipal.ClassName()));
        return 1;
    }
    SelecaoLembrada::daSelecao(nDMSelecao()).gravar();
    dialogos_.setJanela(janela);
    if (auto* menu = dynamic_cast<TnFrmMenu*>(&formPrincipal)) {
        dialogos_.setAbrirClasse([menu](const QString& classe) {
            PedidoAbrirClasse pedido;
            pedido.classe = classe;
            pedido.modal = false;
            menu->AbrirClasse(pedido);
        });
    }
    janela->showMaximized();
    const int codigo = QApplication::exec();
    dialogos_.setAbrirClasse({});
    dialogos_.setJanela(nullptr);
    return codigo;
}

void InteracaoProjetoQt::mostrarErro(const QString& mensagem) {
    Ndialogs::nMessageDlg(mensagem, Ndialogs::TipoDialogo::Erro, {Ndialogs::BotaoOk});
}

namespace Nutilprojeto {

void ConfigurarAparencia() {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    static bool traduzido = false;
    if (!traduzido) {
        traduzido = true;
        auto* traducao = new QTranslator(qApp);
        if (traducao->load(brasil, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(traducao);
        else
            delete traducao;
    }
    vorb::icons::configurarTemaIcones();
    QApplication::setWindowIcon(QIcon::fromTheme(u"accessories-calculator"_s));
}

void MostrarSplash(const QString& classeSplash, const QString& titulo) {
    if (splashMostrado() || classeSplash.isEmpty()) return;
    std::unique_ptr<TnFrmSplashTorvane> splash = Nutilform::CriarClasse<TnFrmSplashTorvane>(classeSplash);
    if (!splash) return;
    splash->SetTitulo(titulo);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        splash->move(tela->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->raise();
    // Painted now: the work that follows does not serve the event loop.
    QCoreApplication::processEvents();
    splashMostrado() = std::move(splash);
}

void FecharSplash() {
    if (std::unique_ptr<TnFrmSplashTorvane> splash = std::move(splashMostrado())) splash->close();
}

TnFrmSplashTorvane* SplashAtual() {
    return splashMostrado().get();
}

int ExecutarProjetoDesktop(const QString& titulo, const QString& classeMenu, const QString& classeSplash) {
    ConfigurarAparencia();
    // Every table data module, lookup twin and process without a screen of its own gets the
    // generated one.
    Nutilform::InstalarTelasGeradas();
    ServicoDialogosQt dialogos;
    Ndialogs::ServicoInstalado servicoInstalado(dialogos);
    InteracaoProjetoQt interacao(dialogos);
    InteracaoProjeto* anterior = interacaoProjeto();
    SetInteracaoProjeto(&interacao);
    Nfraprogresso_u::SetFabricaObservador([] { return Nfraprogresso_u::CriarObservadorDialogo(); });
    nDMUsuario().SetEsperar(&EsperarComTela);
    struct Restauracao {
        InteracaoProjeto* anterior;
        ~Restauracao() {
            Nfraprogresso_u::SetFabricaObservador({});
            SetInteracaoProjeto(anterior);
        }
    } restauracao{anterior};

    TnFrmMenuBase* formPrincipal = nullptr;
    return ExecutarProjeto(titulo, classeSplash, classeMenu, formPrincipal);
}

}  // namespace Nutilprojeto
