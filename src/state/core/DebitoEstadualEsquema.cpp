#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The state debts: one row per debt, raised by the state assessments (tagged by their origin key
// CHAVEORIGEM, "FI-..."), by the collection guides (no origin key) and by the substitution lines.
// SITUACAODEBITO 1 is an open debt; the tax calendar settles the others.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"DEBITOESTADUAL"_s)
        .inteiro(u"CHAVEDEBITOEST"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .impostoEVariacao()
        .data(u"DATALCTOCTR"_s)
        .obrigatoria()
        .data(u"DATAFINAL"_s)
        .decimal(u"VALORDEBITO"_s, 18, 2)
        .obrigatoria()
        .data(u"DATAVENCIMENTO"_s)
        .decimal(u"PREVVALORJUROS"_s, 18, 2)
        .decimal(u"PREVVALORMULTA"_s, 18, 2)
        .inteiroPequeno(u"FORMADEBITO"_s)
        .inteiroPequeno(u"SITUACAODEBITO"_s)
        .obrigatoria()
        .padrao(1)
        .dataHora(u"DATAHORADEBITO"_s)
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .texto(u"CHAVEORIGEM"_s, 40)
        .chavePrimaria({u"CHAVEDEBITOEST"_s})
        .indice(u"IXDEBITOESTADUALDATA"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"DATALCTOCTR"_s});
});
}  // namespace
