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
#include "framework/db/ConexaoConfig.h"
#include "framework/db/Conversao.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"
#include "framework/registers/EmpresaDemonstracao.h"
#include "framework/runner/ExecucaoHeadless.h"
#include "framework/ui/ProjetoDesktop.h"
#include "framework/web/ComandoWeb.h"
#include "shell/VorbGuardaJob.h"

namespace {

const QString ComandoBanco = QStringLiteral("banco");
const QString ComandoDemo = QStringLiteral("demo");

QString nomeDoServidor(TipoCon tipo) {
    return tipo == TipoCon::PostgreSql ? QStringLiteral("PostgreSQL") : QStringLiteral("Firebird");
}

const QString TituloPrograma = QStringLiteral("Fiscal - Torvane");
// The program's main window and splash.
const QString ClasseMenu = QStringLiteral("TVorbSMenu");
const QString ClasseSplash = QStringLiteral("TVorbSSplash");

QCommandLineOption opcaoArquivo() {
    return QCommandLineOption(
        QStringLiteral("arquivo"),
        QStringLiteral("Usa o arquivo do Firebird embutido indicado em vez do banco configurado."),
        QStringLiteral("caminho"));
}

QCommandLineOption opcaoVerificar() {
    return QCommandLineOption(
        QStringLiteral("verificar-tudo"),
        QStringLiteral("Compara todo o catálogo do banco com o esquema, mesmo quando a última conversão "
                       "registrada já é a da versão atual."));
}

QCommandLineOption opcaoDemo() {
    return QCommandLineOption(
        QStringLiteral("demo"),
        QStringLiteral("Cria a empresa de demonstração (como o comando \"demo\") e abre a janela."));
}

QCommandLineOption opcaoSenhaDemo() {
    return QCommandLineOption(
        QStringLiteral("senha-demo"),
        QStringLiteral("Senha dos usuários que a demonstração cria (pelo menos 8 caracteres); sem ela, uma "
                       "senha é gerada e mostrada uma única vez."),
        QStringLiteral("senha"));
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
    return previa.parse(argumentos) && previa.positionalArguments().isEmpty() &&
           !previa.isSet(QStringLiteral("help")) && !previa.isSet(QStringLiteral("help-all")) &&
           !previa.isSet(QStringLiteral("version"));
}

// A failure before or around the window is also shown in it, since whoever started the program
// from the desktop sees no terminal.
void mostrarNaJanela(const QString& texto) {
    if (!dynamic_cast<QApplication*>(QCoreApplication::instance())) return;
    Nutilprojeto::FecharSplash();
    QMessageBox::critical(nullptr, QStringLiteral("Erro"), texto);
}

// Opens (creating an embedded file when missing) and converts the database; the work the
// program does at every start before its window opens. `depois` runs on the open database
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
        TnDMConexao& conexao = nDMConexao();
        conexao.Conectar(config, true);
        out << QStringLiteral("Banco de dados: %1 (%2)").arg(config.descricao(), nomeDoServidor(config.tipo))
            << '\n';
        const ResultadoConversao resultado = ConverterBanco(verificarTudo);
        for (const QString& line : resultado.descricao()) out << line << '\n';
        for (const QString& conflito : Nutilform::ConflitosRegistro())
            err << QStringLiteral("Aviso: ") << conflito << '\n';
        out.flush();
        err.flush();
        return depois ? depois() : 0;
    } catch (const EnError& error) {
        Nutil::LogarSumario(error.message());
        err << QStringLiteral("Erro: ") << error.message() << '\n';
        mostrarNaJanela(error.message());
    } catch (const std::exception& error) {
        Nutil::LogarSumario(QString::fromUtf8(error.what()));
        const QString mensagem = QStringLiteral("Erro no banco de dados %1: %2")
                                     .arg(config.descricao(), QString::fromUtf8(error.what()));
        err << mensagem << '\n';
        mostrarNaJanela(mensagem);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList argumentosPrograma;
    for (int i = 0; i < argc; ++i) argumentosPrograma << QString::fromLocal8Bit(argv[i]);
    // The suite's job switches are read by the guard, never by the parser below; a job run has no
    // window, whatever the rest of the line says.
    Nutilarquivo::SetArgumentosLinhaComando(argumentosPrograma.mid(1));
    const QStringList argumentos = VorbJob::SemArgumentosJob(argumentosPrograma);
    const bool janela = !VorbJob::EhExecucaoJob() && abreJanela(argumentos);
    const std::unique_ptr<QCoreApplication> app =
        janela ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorb"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORB_VERSION));

    // A scheduled launch ends here, before anything shows: refused without the token of its
    // half-hour slot, and with its token because this version has no jobs executor.
    {
        QTextStream erro(stderr);
        if (const std::optional<int> codigo = VorbJob::EncerrarLancamentoJob(erro)) return *codigo;
    }

    // "processo" has options of its own, read by its runner.
    if (argumentos.size() > 1 && argumentos.at(1) == Nexecucaoheadless::ComandoProcesso)
        return Nexecucaoheadless::ExecutarComandoProcesso(argumentos.mid(2),
                                                          QStringLiteral("TVorbSMenuSemTela"));

    // "web" serves the web edition until SIGINT or SIGTERM (vorb web --help).
    if (argumentos.size() > 1 && argumentos.at(1) == Nweb::ComandoWeb)
        return Nweb::ExecutarComandoWeb(argumentos.mid(2), QStringLiteral("TVorbSMenuSemTela"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Escrituração fiscal.\n\n"
        "Comandos:\n"
        "  banco   Abre o banco de dados configurado (criando o arquivo do Firebird embutido quando não\n"
        "          existe), converte-o para a versão atual do programa e mostra onde ele está e o que a\n"
        "          conversão fez. Termina com código 0, ou com 1 e a mensagem do erro.\n"
        "  processo Executa um processo pelo nome da classe e mostra a sua árvore de mensagens\n"
        "          (vorb processo --help).\n"
        "  web     Serve a edição web em 127.0.0.1 na porta da seção [Web] das configurações\n"
        "          (vorb web --help).\n"
        "  demo    Cria no banco a empresa de demonstração (uma empresa, dois estabelecimentos em estados\n"
        "          diferentes, pessoas, produtos, municípios e os usuários ADMIN e demo); rodar de novo não\n"
        "          duplica nada. --demo faz o mesmo antes de abrir a janela.\n\n"
        "Sem comando, o programa faz o mesmo que \"banco\" e abre a janela do sistema: acesso do usuário,\n"
        "escolha da empresa, do estabelecimento e do período, e os menus."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("comando"),
                                 QStringLiteral("banco, processo ou demo; sem comando, a janela"),
                                 QStringLiteral("[comando]"));
    const QCommandLineOption arquivoOption = opcaoArquivo();
    const QCommandLineOption verificarOption = opcaoVerificar();
    parser.addOption(arquivoOption);
    parser.addOption(verificarOption);
    const QCommandLineOption demoOption = opcaoDemo();
    const QCommandLineOption senhaDemoOption = opcaoSenhaDemo();
    parser.addOption(demoOption);
    parser.addOption(senhaDemoOption);
    parser.process(argumentos);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1 ||
        (positional.size() == 1 && positional.first() != ComandoBanco && positional.first() != ComandoDemo)) {
        QTextStream(stderr) << QStringLiteral("Comando desconhecido: %1. Use --help para ver os comandos.")
                                   .arg(positional.join(QLatin1Char(' ')))
                            << '\n';
        return 2;
    }

    ConexaoConfig config = ConexaoConfig::lerDasConfiguracoes();
    if (parser.isSet(arquivoOption)) {
        config = ConexaoConfig::padrao();
        config.arquivo = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(arquivoOption)));
    }
    // The desktop window comes after the database is ready: every start converts first.
    const QString senhaDemo = parser.value(senhaDemoOption);
    const bool demo = parser.isSet(demoOption) || positional.value(0) == ComandoDemo;
    if (!janela && !demo) return abrirEConverterBanco(config, parser.isSet(verificarOption));
    // The splash shows from the conversion on; the runner closes it when the window shows.
    if (janela) Nutilprojeto::MostrarSplash(ClasseSplash, TituloPrograma);
    const int codigo = abrirEConverterBanco(config, parser.isSet(verificarOption), [&] {
        const int codigo = demo ? Nempresademonstracao::ExecutarComandoDemonstracao(senhaDemo) : 0;
        if (!janela || codigo != 0) return codigo;
        return Nutilprojeto::ExecutarProjetoDesktop(TituloPrograma, ClasseMenu, ClasseSplash);
    });
    if (janela) Nutilprojeto::FecharSplash();
    return codigo;
}
