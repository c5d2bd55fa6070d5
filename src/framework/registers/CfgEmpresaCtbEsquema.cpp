#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The accounting module's configuration of a company: a company has a row once the accounting
// module keeps its books. The fiscal modules only ask whether the row exists; the accounting
// module adds its own columns.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"CFGEMPRESACTB"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s})
        .chaveEstrangeira(u"FKCFGEMPRESACTBEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
