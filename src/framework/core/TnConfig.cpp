#include "framework/core/TnConfig.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <memory>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"

namespace {

struct ConfigState {
    QMutex mutex;
    std::unique_ptr<QSettings> settings;
};

ConfigState& configState() {
    static ConfigState state;
    return state;
}

const QString kGroup = QStringLiteral("Config/");

// The open settings file, reopened when the settings folder moved (tests switch folders).
QSettings& settingsLocked(ConfigState& state) {
    const QString path = Nutil::PegarArquivoConfiguracao();
    if (!state.settings || state.settings->fileName() != path)
        state.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return *state.settings;
}

bool isOn(const QVariant& value, bool defaultValue) {
    if (!value.isValid()) return defaultValue;
    if (value.metaType().id() == QMetaType::Bool) return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text.isEmpty()) return defaultValue;
    return text == QLatin1String("1") || text == QLatin1String("true") || text == QLatin1String("sim") ||
           text == QLatin1String("s");
}

}  // namespace

QVariant TnConfig::value(const QString& key, const QVariant& defaultValue) {
    ConfigState& state = configState();
    QMutexLocker lock(&state.mutex);
    try {
        return settingsLocked(state).value(kGroup + key, defaultValue);
    } catch (const EnError&) {
        return defaultValue;  // no settings folder: every switch has its default
    }
}

bool TnConfig::switchValue(const QString& key, bool defaultValue) {
    return isOn(value(key), defaultValue);
}

void TnConfig::setValue(const QString& key, const QVariant& newValue) {
    ConfigState& state = configState();
    QMutexLocker lock(&state.mutex);
    QSettings& settings = settingsLocked(state);
    settings.setValue(kGroup + key, newValue);
    settings.sync();
}

void TnConfig::reload() {
    ConfigState& state = configState();
    QMutexLocker lock(&state.mutex);
    state.settings.reset();
}

bool TnConfig::GetHabilitarUsabilidadeLancamentos() {
    return switchValue(QStringLiteral("HabilitarUsabilidadeLancamentos"));
}
bool TnConfig::GetnDimbelLigado() {
    return switchValue(QStringLiteral("nDimbelLigado"));
}
bool TnConfig::GetOndrevoASIS() {
    return switchValue(QStringLiteral("OndrevoASIS"));
}
bool TnConfig::GetOndrevoSIMPLES() {
    return switchValue(QStringLiteral("OndrevoSIMPLES"));
}
bool TnConfig::GetEhOndrevoAttProdGravarArq() {
    return switchValue(QStringLiteral("EhOndrevoAttProdGravarArq"));
}
bool TnConfig::GetReformaTributaria() {
    return switchValue(QStringLiteral("ReformaTributaria"));
}
bool TnConfig::GetReformaTributariaSimuladorSNNaoProducao() {
    return switchValue(QStringLiteral("ReformaTributariaSimuladorSNNaoProducao"));
}
bool TnConfig::GetApuracaoAssistida() {
    return switchValue(QStringLiteral("ApuracaoAssistida"));
}
bool TnConfig::GetEhForcarLinkCalculadora() {
    return switchValue(QStringLiteral("EhForcarLinkCalculadora"));
}
bool TnConfig::GetHalvernHomologacao() {
    return switchValue(QStringLiteral("HalvernHomologacao"));
}
bool TnConfig::GetHabilitarApuracaoDiaria() {
    return switchValue(QStringLiteral("HabilitarApuracaoDiaria"));
}
bool TnConfig::GetApuracaoFederaisOrigemDuplicata() {
    return switchValue(QStringLiteral("ApuracaoFederaisOrigemDuplicata"));
}
bool TnConfig::GetApuracaoImpostoPisCofinsArredondamento() {
    return switchValue(QStringLiteral("ApuracaoImpostoPisCofinsArredondamento"));
}
bool TnConfig::GetApuracaoImpostoPisCofinsJoin() {
    return switchValue(QStringLiteral("ApuracaoImpostoPisCofinsJoin"));
}
bool TnConfig::GetHabilitarLogarVorbDPContabilizar() {
    return switchValue(QStringLiteral("HabilitarLogarVorbDPContabilizar"));
}
bool TnConfig::GetNaoDestruirSingletonTokenIntegraContador() {
    return switchValue(QStringLiteral("NaoDestruirSingletonTokenIntegraContador"));
}

int TnConfig::APITransmissaoSNLimitarFila() {
    bool ok = false;
    const int limit = value(QStringLiteral("APITransmissaoSNLimitarFila")).toString().trimmed().toInt(&ok);
    return ok && limit > 0 ? limit : 50;
}

TnConfig& nConfig() {
    static TnConfig config;
    return config;
}
