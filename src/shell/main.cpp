#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/db/ConexaoConfig.h"
#include "framework/db/Conversao.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/TnDMConexao.h"

namespace {

const QString ComandoBanco = QStringLiteral("banco");

QString nomeDoServidor(TipoCon tipo) {
    return tipo == TipoCon::PostgreSql ? QStringLiteral("PostgreSQL") : QStringLiteral("Firebird");
}

// Opens (creating an embedded file when missing) and converts the database; the work the
// program does at every start before its window opens.
int abrirEConverterBanco(const ConexaoConfig& config, bool verificarTudo) {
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
        return 0;
    } catch (const EnError& error) {
        Nutil::LogarSumario(error.message());
        err << QStringLiteral("Erro: ") << error.message() << '\n';
    } catch (const std::exception& error) {
        Nutil::LogarSumario(QString::fromUtf8(error.what()));
        err << QStringLiteral("Erro no banco de dados %1: %2")
                   .arg(config.descricao(), QString::fromUtf8(error.what()))
            << '\n';
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorb"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORB_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Escrituração fiscal.\n\n"
        "Comandos:\n"
        "  banco   Abre o banco de dados configurado (criando o arquivo do Firebird embutido quando não\n"
        "          existe), converte-o para a versão atual do programa e mostra onde ele está e o que a\n"
        "          conversão fez. Termina com código 0, ou com 1 e a mensagem do erro.\n\n"
        "Sem comando, o programa faz o mesmo que \"banco\"."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("comando"), QStringLiteral("banco (o padrão)"),
                                 QStringLiteral("[comando]"));
    const QCommandLineOption arquivoOption(
        QStringLiteral("arquivo"),
        QStringLiteral("Usa o arquivo do Firebird embutido indicado em vez do banco configurado."),
        QStringLiteral("caminho"));
    const QCommandLineOption verificarOption(
        QStringLiteral("verificar-tudo"),
        QStringLiteral("Compara todo o catálogo do banco com o esquema, mesmo quando a última conversão "
                       "registrada já é a da versão atual."));
    parser.addOption(arquivoOption);
    parser.addOption(verificarOption);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1 || (positional.size() == 1 && positional.first() != ComandoBanco)) {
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
    // The desktop window comes after the database is ready; until then every start converts.
    return abrirEConverterBanco(config, parser.isSet(verificarOption));
}
