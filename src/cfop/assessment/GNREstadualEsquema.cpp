#include "framework/db/Esquema.h"

// The state collection guides (GNRE) paid by an establishment, mostly ICMS withheld by
// substitution on behalf of another state.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("GNRESTADUAL"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroPequeno(QStringLiteral("SEQ"))
        .texto(QStringLiteral("INSCRFEDERAL"), 18)
        .obrigatoria()
        .caractere(QStringLiteral("SIGLAESTADO"), 2)
        .obrigatoria()
        .caractere(QStringLiteral("SIGLAESTADOFAVORECIDO"), 2)
        .obrigatoria()
        .texto(QStringLiteral("INSCRESTADUAL"), 18)
        .impostoEVariacao()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOBANCO"))
        .inteiro(QStringLiteral("NUMEROAGENCIA"))
        .texto(QStringLiteral("NUMEROGNRE"), 20)
        .decimal(QStringLiteral("VALORGNRE"), 18, 2)
        .obrigatoria()
        .data(QStringLiteral("DATAVENCIMENTO"))
        .obrigatoria()
        .data(QStringLiteral("COMPETFATOGERADOR"))
        .obrigatoria()
        .texto(QStringLiteral("NUMEROCONVENIO"), 30)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .texto(QStringLiteral("OBSERVACAO"), 50)
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("SEQ")})
        .indice(
            QStringLiteral("IXGNRESTADUALDATA"),
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("DATALCTOFIS")})
        .chaveEstrangeira(QStringLiteral("FKGNRESTADUALESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"));
});
}  // namespace
