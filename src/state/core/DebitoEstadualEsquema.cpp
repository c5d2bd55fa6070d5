#include "framework/db/Esquema.h"

// The state debts: one row per debt, raised by the state assessments (tagged by their origin key
// CHAVEORIGEM, "FI-..."), by the collection guides (no origin key) and by the substitution lines.
// SITUACAODEBITO 1 is an open debt; the tax calendar settles the others.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("DEBITOESTADUAL"))
        .inteiro(QStringLiteral("CHAVEDEBITOEST"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .impostoEVariacao()
        .data(QStringLiteral("DATALCTOCTR"))
        .obrigatoria()
        .data(QStringLiteral("DATAFINAL"))
        .decimal(QStringLiteral("VALORDEBITO"), 18, 2)
        .obrigatoria()
        .data(QStringLiteral("DATAVENCIMENTO"))
        .decimal(QStringLiteral("PREVVALORJUROS"), 18, 2)
        .decimal(QStringLiteral("PREVVALORMULTA"), 18, 2)
        .inteiroPequeno(QStringLiteral("FORMADEBITO"))
        .inteiroPequeno(QStringLiteral("SITUACAODEBITO"))
        .obrigatoria()
        .padrao(1)
        .dataHora(QStringLiteral("DATAHORADEBITO"))
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .texto(QStringLiteral("CHAVEORIGEM"), 40)
        .chavePrimaria({QStringLiteral("CHAVEDEBITOEST")})
        .indice(
            QStringLiteral("IXDEBITOESTADUALDATA"),
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("DATALCTOCTR")});
});
}  // namespace
