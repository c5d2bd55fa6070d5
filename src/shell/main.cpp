#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

#include "framework/app/LinhaComando.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/core/Sinais.h"
#include "framework/db/ConexaoConfig.h"
#include "framework/db/Conversao.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"
#include "framework/registers/EmpresaDemonstracao.h"
#include "framework/runner/ExecucaoHeadless.h"
#include "framework/ui/ProjetoDesktop.h"
#include "framework/web/ComandoWeb.h"
#include "shell/VorbGuardaJob.h"

using namespace Qt::StringLiterals;

namespace {

const QString ComandoBanco = u"banco"_s;
const QString ComandoDemo = u"demo"_s;

QString nomeDoServidor(TipoCon tipo) {
    return tipo == TipoCon::PostgreSql ? u"PostgreSQL"_s : u"Firebird"_s;
}

const QString TituloPrograma = u"Fiscal - Torvane"_s;
// The program's main window and splash.
const QString ClasseMenu = u"TVorbSMenu"_s;
const QString ClasseSplash = u"TVorbSSplash"_s;

QCommandLineOption opcaoArquivo() {
    return QCommandLineOption(u"arquivo"_s,
                              u"Usa o arquivo do Firebird embutido indicado em vez do banco configurado."_s,
                              u"caminho"_s);
}

QCommandLineOption opcaoVerificar() {
    return QCommandLineOption(
        u"verificar-tudo"_s,
        u"Compara todo o catálogo do banco com o esquema, mesmo quando a última conversão "
        "registrada já é a da versão atual."_s);
}

QCommandLineOption opcaoDemo() {
    return QCommandLineOption(u"demo"_s,
                              u"Cria a empresa de demonstração (como o comando \"demo\") e abre a janela."_s);
}

QCommandLineOption opcaoCriar() {
    return QCommandLineOption(
        u"criar"_s,
        u"Cria o banco de dados configurado (ou o de --arquivo) quando ele não existe. Sem esta "
        "opção, só o banco padrão e o comando \"banco\" criam um banco novo."_s);
}

const QString VariavelSenha = u"VORB_SENHA"_s;
const QString OpcaoSenhaNaLinha = u"--senha-demo"_s;

QCommandLineOption opcaoSenhaDemo() {
    return QCommandLineOption(
        u"senha-demo-fd"_s,
        u"Lê do descritor de arquivo indicado (0: a entrada padrão) a senha dos usuários que a "
        "demonstração cria (pelo menos 8 caracteres). A senha também pode vir da variável de "
        "ambiente VORB_SENHA; nunca da linha de comando, que todos os usuários da máquina "
        "veem. Sem nenhuma das duas, uma senha é gerada e mostrada uma única vez."_s,
        u"n"_s);
}

// The demonstration users' password: from the descriptor named, else from the environment.
QString lerSenhaDemo(const QCommandLineParser& parser, const QCommandLineOption& opcao) {
    if (parser.isSet(opcao)) {
        bool ok = false;
        const int descritor = parser.value(opcao).toInt(&ok);
        if (!ok || descritor < 0)
            throw EnError(
                u"--senha-demo-fd espera o número de um descritor de arquivo aberto (0: a "
                "entrada padrão), não \"%1\"."_s.arg(parser.value(opcao)));
        const std::optional<QString> senha =
            vorb::headless::LerSenha(descritor, u"Senha dos usuários de demonstração: "_s);
        if (!senha) throw EnOperacaoCancelada(u"A senha não foi informada."_s);
        return *senha;
    }
    return qEnvironmentVariable(VariavelSenha.toLatin1().constData());
}

// Whether this run opens the desktop window: no command, and neither help nor version asked.
// Read before the application object exists, since only the window needs a QApplication (and
// a display): the commands run on machines without one.
bool abreJanela(const QStringList& argumentos) {
    QCommandLineParser previa;
    previa.addHelpOption();
    previa.addVersionOption();
    previa.addOption(opcaoArquivo());
    previa.addOption(opcaoVerificar());
    previa.addOption(opcaoDemo());
    previa.addOption(opcaoSenhaDemo());
    previa.addOption(opcaoCriar());
    return previa.parse(argumentos) && previa.positionalArguments().isEmpty() && !previa.isSet(u"help"_s) &&
           !previa.isSet(u"help-all"_s) && !previa.isSet(u"version"_s);
}

// A failure before or around the window is also shown in it, since whoever started the program
// from the desktop sees no terminal.
void mostrarNaJanela(const QString& texto) {
    if (!dynamic_cast<QApplication*>(QCoreApplication::instance())) return;
    Nutilprojeto::FecharSplash();
    QMessageBox::critical(nullptr, u"Erro"_s, texto);
}

// Opens (creating an embedded file when missing and allowed) and converts the database; the work
// the program does at every start before its window opens. `depois` runs on the open database
// (the desktop window) and gives the exit code.
int abrirEConverterBanco(const ConexaoConfig& config, bool verificarTudo,
                         const std::function<int()>& depois = {}) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The connections close while the application object still exists, whatever happens.
    struct Fechamento {
        ~Fechamento() {
            Nutilsequence::FecharConexao();
            nDMConexao().Desconectar();
        }
    } fechamento;
    try {
        const ResultadoConversao resultado = AbrirBanco(config, verificarTudo);
        out << u"Banco de dados: %1 (%2)"_s.arg(config.descricao(), nomeDoServidor(config.tipo)) << '\n';
        for (const QString& line : resultado.descricao()) out << line << '\n';
        for (const QString& conflito : Nutilform::ConflitosRegistro())
            err << u"Aviso: "_s << conflito << '\n';
        out.flush();
        err.flush();
        return depois ? depois() : 0;
    } catch (const EnError& error) {
        const QString mensagem = Nutilexception::MensagemParaUsuario(error);
        Nutil::LogarSumario(error.message());
        err << u"Erro: "_s << mensagem << '\n';
        mostrarNaJanela(mensagem);
    } catch (const std::exception& error) {
        Nutil::LogarSumario(QString::fromUtf8(error.what()));
        const QString mensagem =
            u"Erro no banco de dados %1: %2"_s.arg(config.descricao(), QString::fromUtf8(error.what()));
        err << mensagem << '\n';
        mostrarNaJanela(mensagem);
    }
    return 1;
}

int executar(int& argc, char** argv, std::unique_ptr<QCoreApplication>& app);

}  // namespace

// Whatever fails before or around the work (an unwritable settings or data folder, a settings
// file that cannot be used) ends with one message and exit code 1; a signal ends the run cleanly
// with 128 + its number.
int main(int argc, char** argv) {
    vorb::os_signals::Instalar();
    int codigo = 1;
    // Outlives the handlers below, so a failure is also shown in the window of a desktop start.
    std::unique_ptr<QCoreApplication> app;
    try {
        codigo = executar(argc, argv, app);
    } catch (const EnOperacaoCancelada& erro) {
        QTextStream(stderr) << erro.message() << '\n';
    } catch (const EnError& erro) {
        QTextStream(stderr) << u"Erro: "_s << erro.message() << '\n';
        mostrarNaJanela(erro.message());
    } catch (const std::exception& erro) {
        QTextStream(stderr) << u"Erro: "_s << QString::fromUtf8(erro.what()) << '\n';
    }
    return vorb::os_signals::SinalRecebido() != 0 ? vorb::os_signals::CodigoSaidaSinal() : codigo;
}

namespace {

int executar(int& argc, char** argv, std::unique_ptr<QCoreApplication>& app) {
    QStringList argumentosPrograma;
    for (int i = 0; i < argc; ++i) argumentosPrograma << QString::fromLocal8Bit(argv[i]);
    // The suite's job switches are read by the guard, never by the parser below; a job run has no
    // window, whatever the rest of the line says.
    Nutilarquivo::SetArgumentosLinhaComando(argumentosPrograma.mid(1));
    const QStringList argumentos = vorb::job::SemArgumentosJob(argumentosPrograma);
    const bool janela = !vorb::job::EhExecucaoJob() && abreJanela(argumentos);
    app =
        janela ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(u"vorb"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(VORB_VERSION));
    vorb::os_signals::EncerrarLacosAoReceber();

    // A scheduled launch ends here, before anything shows: refused without the token of its
    // half-hour slot, and with its token because this version has no jobs executor.
    {
        QTextStream erro(stderr);
        if (const std::optional<int> codigo = vorb::job::EncerrarLancamentoJob(erro)) return *codigo;
    }

    // "processo" has options of its own, read by its runner.
    if (argumentos.size() > 1 && argumentos.at(1) == vorb::headless::ComandoProcesso)
        return vorb::headless::ExecutarComandoProcesso(argumentos.mid(2), u"TVorbSMenuSemTela"_s);

    // "web" serves the web edition until SIGINT or SIGTERM (vorb web --help).
    if (argumentos.size() > 1 && argumentos.at(1) == vorb::web::ComandoWeb)
        return vorb::web::ExecutarComandoWeb(argumentos.mid(2), u"TVorbSMenuSemTela"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Escrituração fiscal.\n\n"
        "Comandos:\n"
        "  banco   Abre o banco de dados configurado (criando o arquivo do Firebird embutido quando não\n"
        "          existe), converte-o para a versão atual do programa e mostra onde ele está e o que a\n"
        "          conversão fez. Termina com código 0, ou com 1 e a mensagem do erro. Fora este comando,\n"
        "          só o banco padrão (nada configurado) e a opção --criar criam um banco novo.\n"
        "  processo Executa um processo pelo nome da classe e mostra a sua árvore de mensagens\n"
        "          (vorb processo --help).\n"
        "  web     Serve a edição web em 127.0.0.1 na porta da seção [Web] das configurações\n"
        "          (vorb web --help).\n"
        "  demo    Cria no banco a empresa de demonstração (uma empresa, dois estabelecimentos em estados\n"
        "          diferentes, pessoas, produtos, municípios e os usuários ADMIN e demo); rodar de novo não\n"
        "          duplica nada. --demo faz o mesmo antes de abrir a janela.\n\n"
        "Sem comando, o programa faz o mesmo que \"banco\" e abre a janela do sistema: acesso do usuário,\n"
        "escolha da empresa, do estabelecimento e do período, e os menus."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"comando"_s, u"banco, processo ou demo; sem comando, a janela"_s,
                                 u"[comando]"_s);
    const QCommandLineOption arquivoOption = opcaoArquivo();
    const QCommandLineOption verificarOption = opcaoVerificar();
    parser.addOption(arquivoOption);
    parser.addOption(verificarOption);
    const QCommandLineOption demoOption = opcaoDemo();
    const QCommandLineOption senhaDemoOption = opcaoSenhaDemo();
    const QCommandLineOption criarOption = opcaoCriar();
    parser.addOption(demoOption);
    parser.addOption(senhaDemoOption);
    parser.addOption(criarOption);
    for (const QString& argumento : argumentos)
        if (argumento == OpcaoSenhaNaLinha || argumento.startsWith(OpcaoSenhaNaLinha + u'=')) {
            QTextStream(stderr) << u"A senha não é aceita na linha de comando, que todos os usuários da "
                                   "máquina veem: use --senha-demo-fd 0 e digite-a na entrada padrão, "
                                   "ou a variável de ambiente VORB_SENHA."_s
                                << '\n';
            return 2;
        }
    parser.process(argumentos);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1 ||
        (positional.size() == 1 && positional.first() != ComandoBanco && positional.first() != ComandoDemo)) {
        QTextStream(stderr) << u"Comando desconhecido: %1. Use --help para ver os comandos."_s.arg(
                                   positional.join(u' '))
                            << '\n';
        return 2;
    }

    ConexaoConfig config;
    if (parser.isSet(arquivoOption)) {
        config.usuario = u"SYSDBA"_s;
        config.arquivo = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(arquivoOption)));
    } else {
        config = ConexaoConfig::lerDasConfiguracoes();
    }
    // A file named on the command line or in the settings is created only when asked.
    if (parser.isSet(criarOption) || positional.value(0) == ComandoBanco)
        config.podeCriar = true;
    else if (parser.isSet(arquivoOption))
        config.podeCriar = false;
    // The desktop window comes after the database is ready: every start converts first.
    const QString senhaDemo = parser.isSet(demoOption) || positional.value(0) == ComandoDemo
                                  ? lerSenhaDemo(parser, senhaDemoOption)
                                  : QString();
    const bool demo = parser.isSet(demoOption) || positional.value(0) == ComandoDemo;
    if (!janela && !demo) return abrirEConverterBanco(config, parser.isSet(verificarOption));
    // The splash shows from the conversion on; the runner closes it when the window shows.
    if (janela) Nutilprojeto::MostrarSplash(ClasseSplash, TituloPrograma);
    const int codigo = abrirEConverterBanco(config, parser.isSet(verificarOption), [&] {
        const int codigo = demo ? vorb::demo_company::ExecutarComandoDemonstracao(senhaDemo) : 0;
        if (!janela || codigo != 0) return codigo;
        return Nutilprojeto::ExecutarProjetoDesktop(TituloPrograma, ClasseMenu, ClasseSplash);
    });
    if (janela) Nutilprojeto::FecharSplash();
    return codigo;
}

}  // namespace
