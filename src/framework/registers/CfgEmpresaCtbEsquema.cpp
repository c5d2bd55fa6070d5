#include "framework/db/Esquema.h"

// The accounting module's configuration of a company: a company has a row once the accounting
// module keeps its books. The fiscal modules only ask whether the row exists; the accounting
// module adds its own columns.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("CFGEMPRESACTB"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA")})
        .chaveEstrangeira(QStringLiteral("FKCFGEMPRESACTBEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"), {}, AcaoExclusao::Cascata);
});
}  // namespace
