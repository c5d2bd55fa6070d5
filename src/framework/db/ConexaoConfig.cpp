#include "framework/db/ConexaoConfig.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "framework/core/Pastas.h"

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
    return config;
}

ConexaoConfig ConexaoConfig::lerDasConfiguracoes() {
    QSettings settings(Nutil::PegarArquivoConfiguracao(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Banco"));
    ConexaoConfig config = padrao();
    const QString tipo = settings.value(QStringLiteral("Tipo")).toString().trimmed().toLower();
    if (tipo == QLatin1String("postgresql") || tipo == QLatin1String("3")) {
        config.tipo = TipoCon::PostgreSql;
        config.arquivo.clear();
        config.host = settings.value(QStringLiteral("Host")).toString();
        config.porta = settings.value(QStringLiteral("Porta"), 0).toInt();
        config.banco = settings.value(QStringLiteral("Banco"), QStringLiteral("vorb")).toString();
        config.usuario = settings.value(QStringLiteral("Usuario")).toString();
        config.servico = settings.value(QStringLiteral("Servico")).toString();
    } else {
        const QString arquivo = settings.value(QStringLiteral("Arquivo")).toString();
        if (!arquivo.isEmpty()) config.arquivo = arquivo;
        config.usuario = settings.value(QStringLiteral("Usuario"), QStringLiteral("SYSDBA")).toString();
    }
    settings.endGroup();
    return config;
}
