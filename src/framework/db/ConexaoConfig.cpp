#include "framework/db/ConexaoConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"

namespace {

const QString SecaoBanco = QStringLiteral("Banco");

EnError erroConfiguracao(const QString& arquivo, const QString& chave, const QString& problema) {
    return EnError(QStringLiteral("Configuração inválida em %1, seção [%2], chave %3: %4")
                       .arg(QDir::toNativeSeparators(arquivo), SecaoBanco, chave, problema));
}

// The settings file must be UTF-8 text of sections, "key=value" lines and comments; the Qt reader
// skips what it cannot parse, so a damaged file would silently give the defaults.
void conferirArquivo(const QString& arquivo) {
    const QFileInfo info(arquivo);
    if (!info.exists()) return;
    auto recusar = [&](const QString& problema) {
        return EnError(QStringLiteral("O arquivo de configurações %1 não pôde ser lido: %2 Corrija-o ou "
                                      "remova-o para usar o banco padrão.")
                           .arg(QDir::toNativeSeparators(arquivo), problema));
    };
    if (!info.isFile()) throw recusar(QStringLiteral("ele não é um arquivo comum."));
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly)) throw recusar(file.errorString() + QLatin1Char('.'));
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0')) throw recusar(QStringLiteral("ele não é um texto UTF-8."));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        const bool section = line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
        const bool value = line.indexOf(QLatin1Char('=')) > 0;
        if (!section && !value)
            throw recusar(
                QStringLiteral("a linha %1 (\"%2\") não é uma seção [Nome] nem uma chave Nome=valor.")
                    .arg(i + 1)
                    .arg(line.left(60)));
    }
}

TipoCon lerTipo(const QSettings& settings, const QString& arquivo) {
    const QString tipo = settings.value(QStringLiteral("Tipo")).toString().trimmed().toLower();
    if (tipo.isEmpty() || tipo == QLatin1String("firebird") || tipo == QLatin1String("0"))
        return TipoCon::Firebird;
    if (tipo == QLatin1String("postgresql") || tipo == QLatin1String("3")) return TipoCon::PostgreSql;
    throw erroConfiguracao(
        arquivo, QStringLiteral("Tipo"),
        QStringLiteral("\"%1\" não é um tipo de banco conhecido; use firebird ou postgresql.")
            .arg(settings.value(QStringLiteral("Tipo")).toString().left(40)));
}

int lerPorta(const QSettings& settings, const QString& arquivo) {
    const QString text = settings.value(QStringLiteral("Porta")).toString().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int porta = text.toInt(&ok);
    if (!ok || porta < 1 || porta > 65535)
        throw erroConfiguracao(
            arquivo, QStringLiteral("Porta"),
            QStringLiteral("\"%1\" não é um número de porta de 1 a 65535.").arg(text.left(40)));
    return porta;
}

}  // namespace

QString ConexaoConfig::descricao() const {
    if (tipo == TipoCon::PostgreSql) {
        if (!servico.isEmpty()) return QStringLiteral("service=%1").arg(servico);
        QString place = host.isEmpty() ? QStringLiteral("localhost") : host;
        if (porta > 0) place += QStringLiteral(":%1").arg(porta);
        return place + QLatin1Char('/') + banco;
    }
    return arquivo;
}

bool ConexaoConfig::embutido() const {
    if (tipo != TipoCon::Firebird) return false;
    // "host:path" reaches a server; a drive-less absolute or relative path opens the file in process.
    const int colon = arquivo.indexOf(QLatin1Char(':'));
    return colon < 0;
}

ConexaoConfig ConexaoConfig::padrao() {
    ConexaoConfig config;
    config.tipo = TipoCon::Firebird;
    config.arquivo = QDir(Nutil::PegarDirDados()).filePath(QStringLiteral("vorb.fdb"));
    config.usuario = QStringLiteral("SYSDBA");
    config.podeCriar = true;
    return config;
}

ConexaoConfig ConexaoConfig::lerDasConfiguracoes() {
    return lerDasConfiguracoes(Nutil::PegarArquivoConfiguracao());
}

ConexaoConfig ConexaoConfig::lerDasConfiguracoes(const QString& arquivoConfiguracao) {
    conferirArquivo(arquivoConfiguracao);
    QSettings settings(arquivoConfiguracao, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        throw EnError(QStringLiteral("O arquivo de configurações %1 não pôde ser lido.")
                          .arg(QDir::toNativeSeparators(arquivoConfiguracao)));
    settings.beginGroup(SecaoBanco);
    const TipoCon tipo = lerTipo(settings, arquivoConfiguracao);
    const int porta = lerPorta(settings, arquivoConfiguracao);
    ConexaoConfig config;
    config.tipo = tipo;
    if (tipo == TipoCon::PostgreSql) {
        config.host = settings.value(QStringLiteral("Host")).toString();
        config.porta = porta;
        config.banco = settings.value(QStringLiteral("Banco"), QStringLiteral("vorb")).toString();
        config.usuario = settings.value(QStringLiteral("Usuario")).toString();
        config.servico = settings.value(QStringLiteral("Servico")).toString();
        return config;
    }
    config.usuario = settings.value(QStringLiteral("Usuario"), QStringLiteral("SYSDBA")).toString();
    const QString arquivo = settings.value(QStringLiteral("Arquivo")).toString().trimmed();
    if (arquivo.isEmpty()) {
        config.arquivo = padrao().arquivo;
        config.podeCriar = true;
        return config;
    }
    config.arquivo = arquivo;
    config.origem = QStringLiteral("configurado em %1, seção [%2], chave Arquivo")
                        .arg(QDir::toNativeSeparators(arquivoConfiguracao), SecaoBanco);
    if (config.embutido() && QDir::isRelativePath(arquivo)) {
        // A relative path means the same file from whatever folder the program starts in.
        const QString pasta = QFileInfo(arquivoConfiguracao).absolutePath();
        config.arquivo = QDir::cleanPath(QDir(pasta).absoluteFilePath(arquivo));
        config.origem += QStringLiteral(
                             "; o caminho relativo \"%1\" foi resolvido a partir da pasta %2 do "
                             "arquivo de configurações")
                             .arg(arquivo, QDir::toNativeSeparators(pasta));
    }
    return config;
}
