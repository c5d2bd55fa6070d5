#include "framework/web/ConfigWeb.h"

#include <QSettings>

#include "framework/core/Pastas.h"

using namespace Qt::StringLiterals;

ConfigWeb ConfigWeb::lerDasConfiguracoes() {
    QSettings settings(Nutil::PegarArquivoConfiguracao(), QSettings::IniFormat);
    settings.beginGroup(u"Web"_s);
    ConfigWeb config;
    config.porta = qBound(0, settings.value(u"Porta"_s, config.porta).toInt(), 65535);
    config.cloud = settings.value(u"Cloud"_s, config.cloud).toBool();
    config.sessaoMinutos = qMax(1, settings.value(u"SessaoMinutos"_s, config.sessaoMinutos).toInt());
    config.limiteCorpoKB = qMax(1, settings.value(u"LimiteCorpoKB"_s, config.limiteCorpoKB).toInt());
    settings.endGroup();
    return config;
}
