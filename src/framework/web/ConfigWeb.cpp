#include "framework/web/ConfigWeb.h"

#include <QSettings>

#include "framework/core/Pastas.h"

ConfigWeb ConfigWeb::lerDasConfiguracoes() {
    QSettings settings(Nutil::PegarArquivoConfiguracao(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Web"));
    ConfigWeb config;
    config.porta = qBound(0, settings.value(QStringLiteral("Porta"), config.porta).toInt(), 65535);
    config.cloud = settings.value(QStringLiteral("Cloud"), config.cloud).toBool();
    config.sessaoMinutos =
        qMax(1, settings.value(QStringLiteral("SessaoMinutos"), config.sessaoMinutos).toInt());
    config.limiteCorpoKB =
        qMax(1, settings.value(QStringLiteral("LimiteCorpoKB"), config.limiteCorpoKB).toInt());
    settings.endGroup();
    return config;
}
