#include "framework/web/ComandoWeb.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <memory>

#include "framework/app/Acoes.h"
#include "framework/app/Biblioteca.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnAction.h"
#include "framework/app/Usuario.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/core/Sinais.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/db/ConexaoConfig.h"
#include "framework/db/Conversao.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"
#include "framework/runner/Nutilprojeto.h"
#include "framework/web/ConfigWeb.h"
#include "framework/web/ServicoWeb.h"
#include "framework/web/ServidorHttp.h"

using namespace Qt::StringLiterals;

namespace vorb::web {

namespace {

// SIGINT and SIGTERM end the event loop from the loop itself. They are blocked in every thread
// (set before the database engine starts its threads, which inherit the mask) and read from a
// signalfd, so that no handler of the embedded database engine runs on them while it is attached.
// The program's own handling, when installed, does the same for the whole run and is left alone.
class ParadaPorSinal {
  public:
    ParadaPorSinal() {
        if (vorb::os_signals::Instalado()) return;
        ativa_ = true;
        sigemptyset(&sinais_);
        sigaddset(&sinais_, SIGINT);
        sigaddset(&sinais_, SIGTERM);
        ::pthread_sigmask(SIG_BLOCK, &sinais_, &anterior_);
        descritor_ = ::signalfd(-1, &sinais_, SFD_NONBLOCK | SFD_CLOEXEC);
        if (descritor_ < 0) return;
        notificador_ = std::make_unique<QSocketNotifier>(descritor_, QSocketNotifier::Read);
        QObject::connect(notificador_.get(), &QSocketNotifier::activated, [this] {
            signalfd_siginfo info;
            while (::read(descritor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            }
            QCoreApplication::quit();
        });
    }
    ~ParadaPorSinal() {
        if (!ativa_) return;
        notificador_.reset();
        if (descritor_ >= 0) ::close(descritor_);
        ::pthread_sigmask(SIG_SETMASK, &anterior_, nullptr);
    }
    ParadaPorSinal(const ParadaPorSinal&) = delete;
    ParadaPorSinal& operator=(const ParadaPorSinal&) = delete;

  private:
    bool ativa_ = false;
    sigset_t sinais_;
    sigset_t anterior_;
    int descritor_ = -1;
    std::unique_ptr<QSocketNotifier> notificador_;
};

}  // namespace

int ExecutarComandoWeb(const QStringList& argumentos, const QString& classeMenu) {
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Serve a edição web em 127.0.0.1, na porta da seção [Web] das configurações (vorb.ini)."_s);
    parser.addHelpOption();
    const QCommandLineOption portaOption(u"porta"_s, u"Porta (0: uma porta livre)."_s, u"porta"_s);
    const QCommandLineOption arquivoOption(
        u"arquivo"_s, u"Usa o arquivo do Firebird embutido indicado em vez do banco configurado."_s,
        u"caminho"_s);
    parser.addOption(portaOption);
    parser.addOption(arquivoOption);
    if (!parser.parse(QStringList{u"vorb web"_s} + argumentos) || !parser.positionalArguments().isEmpty()) {
        erros << u"Erro: "_s
              << (parser.errorText().isEmpty() ? u"argumento inesperado."_s : parser.errorText()) << Qt::endl;
        return 2;
    }
    if (parser.isSet(u"help"_s)) {
        saida << parser.helpText() << Qt::endl;
        return 0;
    }
    ConfigWeb config = ConfigWeb::lerDasConfiguracoes();
    if (parser.isSet(portaOption)) {
        bool ok = false;
        const int porta = parser.value(portaOption).toInt(&ok);
        if (!ok || porta < 0 || porta > 65535) {
            erros << u"Erro: porta inválida."_s << Qt::endl;
            return 2;
        }
        config.porta = porta;
    }
    ConexaoConfig conexaoConfig = ConexaoConfig::lerDasConfiguracoes();
    if (parser.isSet(arquivoOption)) {
        conexaoConfig = ConexaoConfig::padrao();
        conexaoConfig.arquivo =
            QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(arquivoOption)));
    }
    // The server needs a database with users: it never creates one ("vorb banco" does).
    conexaoConfig.podeCriar = false;

    Nutil::RunMode modo = Nutil::runMode();
    const Nutil::RunMode modoAnterior = modo;
    modo.httpExe = true;
    modo.cloud = config.cloud;
    Nutil::setRunMode(modo);

    ParadaPorSinal parada;
    TnDMConexao& conexao = nDMConexao();
    std::unique_ptr<TnFrmMenuBase> form;
    int codigo = 1;
    try {
        AbrirBanco(conexaoConfig);
        if (!nDMUsuario().ExisteUsuario())
            throw EnError(
                u"O banco não tem usuários: abra o programa uma vez (ou rode \"vorb demo\") "
                "para criar o administrador."_s);
        const QString classeFormulario = !classeMenu.isEmpty() && Nutilform::ClasseRegistrada(classeMenu)
                                             ? classeMenu
                                             : u"TnFrmMenuBase"_s;
        form = Nutilform::CriarClasse<TnFrmMenuBase>(classeFormulario);
        if (!form) throw EnError(u"O formulário principal %1 não está registrado."_s.arg(classeFormulario));
        form->FormCreate();
        TnFrmMenuBase* const principal = form.get();
        vorb::libraries::AbrirBibliotecas(
            [principal](const QString& nome) { return principal->PodeAbrirPacote(nome); });
        // The web edition opens classes itself; its actions only describe them.
        Nutilform::GerarPrincActions(
            Nutilform::ActionListSistema(), [](TnAction&) {}, principal->ModulosPrograma());

        ServicoWeb servico(config);
        ServidorHttp servidor(servico);
        const quint16 porta = servidor.Escutar(static_cast<quint16>(config.porta));
        if (porta == 0)
            throw EnError(u"Não foi possível escutar em 127.0.0.1:%1 (porta em uso?)."_s.arg(config.porta));
        saida << u"Servidor web em http://127.0.0.1:%1/"_s.arg(porta) << Qt::endl;
        Nutil::LogarSumario(u"Servidor web em http://127.0.0.1:%1/"_s.arg(porta));
        codigo = QCoreApplication::exec();
        servico.EncerrarSessoes();
        saida << u"Servidor web encerrado."_s << Qt::endl;
    } catch (const EnError& erro) {
        erros << u"Erro: "_s << erro.message() << Qt::endl;
        Nutil::LogarSumario(erro.message());
        codigo = 1;
    } catch (const std::exception& erro) {
        erros << u"Erro: "_s << QString::fromUtf8(erro.what()) << Qt::endl;
        codigo = 1;
    }
    Nutilform::ActionListSistema().Clear();
    Nutilform::DestruirTodosDM();
    if (form) form->FormDestroy();
    form.reset();
    vorb::libraries::FecharBibliotecas();
    nDMSelecao().DesfazerSelecao();
    Nutil::setUsuarioLogado(0, QString());
    Nutilsequence::FecharConexao();
    conexao.Desconectar();
    Nutil::setRunMode(modoAnterior);
    return codigo;
}

}  // namespace vorb::web
