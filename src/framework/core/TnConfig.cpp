#include "framework/core/TnConfig.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <memory>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"

using namespace Qt::StringLiterals;

namespace {

struct ConfigState {
    QMutex mutex;
    std::unique_ptr<QSettings> settings;
};

ConfigState& configState() {
    static ConfigState state;
    return state;
}

const QString kGroup = u"Config/"_s;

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
    return text == u"1"_s || text == u"true"_s || text == u"sim"_s || text == u"s"_s;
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
    return switchValue(u"HabilitarUsabilidadeLancamentos"_s);
}
bool TnConfig::GetnDimbelLigado() {
    return switchValue(u"nDimbelLigado"_s);
}
bool TnConfig::GetOndrevoASIS() {
    return switchValue(u"OndrevoASIS"_s);
}
bool TnConfig::GetOndrevoSIMPLES() {
    return switchValue(u"OndrevoSIMPLES"_s);
}
bool TnConfig::GetEhOndrevoAttProdGravarArq() {
    return switchValue(u"EhOndrevoAttProdGravarArq"_s);
}
bool TnConfig::GetReformaTributaria() {
    return switchValue(u"ReformaTributaria"_s);
}
bool TnConfig::GetReformaTributariaSimuladorSNNaoProducao() {
    return switchValue(u"ReformaTributariaSimuladorSNNaoProducao"_s);
}
bool TnConfig::GetApuracaoAssistida() {
    return switchValue(u"ApuracaoAssistida"_s);
}
bool TnConfig::GetEhForcarLinkCalculadora() {
    return switchValue(u"EhForcarLinkCalculadora"_s);
}
bool TnConfig::GetHalvernHomologacao() {
    return switchValue(u"HalvernHomologacao"_s);
}
bool TnConfig::GetHabilitarApuracaoDiaria() {
    return switchValue(u"HabilitarApuracaoDiaria"_s);
}
bool TnConfig::GetApuracaoFederaisOrigemDuplicata() {
    return switchValue(u"ApuracaoFederaisOrigemDuplicata"_s);
}
bool TnConfig::GetApuracaoImpostoPisCofinsArredondamento() {
    return switchValue(u"ApuracaoImpostoPisCofinsArredondamento"_s);
}
bool TnConfig::GetApuracaoImpostoPisCofinsJoin() {
    return switchValue(u"ApuracaoImpostoPisCofinsJoin"_s);
}
bool TnConfig::GetHabilitarLogarVorbDPContabilizar() {
    return switchValue(u"HabilitarLogarVorbDPContabilizar"_s);
}
bool TnConfig::GetNaoDestruirSingletonTokenIntegraContador() {
    return switchValue(u"NaoDestruirSingletonTokenIntegraContador"_s);
}

int TnConfig::APITransmissaoSNLimitarFila() {
    bool ok = false;
    const int limit = value(u"APITransmissaoSNLimitarFila"_s).toString().trimmed().toInt(&ok);
    return ok && limit > 0 ? limit : 50;
}

TnConfig& nConfig() {
    static TnConfig config;
    return config;
}
