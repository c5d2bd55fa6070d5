#include "framework/db/Esquema.h"

// The web request store (TnUtilRequestTemp): one row per stored dataset, reached by its id only
// from the session and user that stored it. DADOS holds the dataset as JSON.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("REQUESTTEMP"))
        .inteiroGrande(QStringLiteral("IDREQUEST"))
        .texto(QStringLiteral("SESSAO"), 64)
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOUSUARIO"))
        .obrigatoria()
        .dataHora(QStringLiteral("DATAHORA"))
        .obrigatoria()
        .memo(QStringLiteral("DADOS"))
        .chavePrimaria({QStringLiteral("IDREQUEST")})
        .indice(QStringLiteral("IXREQUESTTEMPDATAHORA"), {QStringLiteral("DATAHORA")})
        .gerador(QStringLiteral("GENREQUESTTEMP"));
});
}  // namespace
