#pragma once

#include <QString>
#include <QVariant>

// The program's switches, kept in the [Config] group of the settings file
// (Nutil::PegarArquivoConfiguracao()), one key per switch named as its getter without "Get"
// ("ReformaTributaria=true"). A missing key gives the default: off, except where noted.
//
// The getters are static, so both TnConfig::GetReformaTributaria() and
// nConfig().GetReformaTributaria() read the same value. Thread-safe.
class TnConfig {
  public:
    static bool GetHabilitarUsabilidadeLancamentos();
    static bool GetnDimbelLigado();
    static bool GetOndrevoASIS();
    static bool GetOndrevoSIMPLES();
    static bool GetEhOndrevoAttProdGravarArq();
    static bool GetReformaTributaria();
    static bool GetReformaTributariaSimuladorSNNaoProducao();
    static bool GetApuracaoAssistida();
    static bool GetEhForcarLinkCalculadora();
    static bool GetHalvernHomologacao();
    static bool GetHabilitarApuracaoDiaria();
    static bool GetApuracaoFederaisOrigemDuplicata();
    static bool GetApuracaoImpostoPisCofinsArredondamento();
    static bool GetApuracaoImpostoPisCofinsJoin();
    static bool GetHabilitarLogarVorbDPContabilizar();
    static bool GetNaoDestruirSingletonTokenIntegraContador();
    // Most requests of the Simples Nacional transmission queue taken in one run; default 50.
    static int APITransmissaoSNLimitarFila();

    // Any switch by key; values "1", "true", "sim", "s" (any case) are on.
    static bool switchValue(const QString& key, bool defaultValue = false);
    static QVariant value(const QString& key, const QVariant& defaultValue = QVariant());
    // Writes a switch into the settings file (tests, the configuration screen).
    static void setValue(const QString& key, const QVariant& value);
    // Forgets what was read, so that the file is read again on the next getter.
    static void reload();
};

// The global switches object.
TnConfig& nConfig();

namespace Nutilconfig {
using ::nConfig;
}
