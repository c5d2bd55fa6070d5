#include "framework/db/Esquema.h"

// The SPED Fiscal (EFD ICMS/IPI) configuration of an establishment, one row each. Declared here
// with the setting the fiscal screens ask about: whether the establishment reports the items of
// its documents (record C170).
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("CFGSPEDFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("REGC170"))
        .obrigatoria()
        .padrao(0)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")})
        .chaveEstrangeira(QStringLiteral("FKCFGSPEDFISESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
