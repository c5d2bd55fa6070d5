#include "framework/db/Esquema.h"

// The municipalities, numbered within their state (CODIGOMUNIC), with the codes other registers
// and files use (IBGE, RAIS, the state's own) and the municipality's ISS settings.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("MUNICIPIO"))
        .texto(QStringLiteral("SIGLAESTADO"), 2)
        .inteiro(QStringLiteral("CODIGOMUNIC"))
        .texto(QStringLiteral("NOMEMUNIC"), 60)
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOIBGE"))
        .inteiro(QStringLiteral("CODIGORAIS"))
        .inteiro(QStringLiteral("CODIGOESTAD"))
        .texto(QStringLiteral("MASCINSCRMUNIC"), 30)
        .texto(QStringLiteral("SISTEMAISS"), 30)
        .texto(QStringLiteral("VERSAOISS"), 10)
        .decimal(QStringLiteral("TAXARECISSQN"), 18, 2)
        .decimal(QStringLiteral("VALORMINRECISS"), 18, 2)
        .chavePrimaria({QStringLiteral("SIGLAESTADO"), QStringLiteral("CODIGOMUNIC")})
        .indice(QStringLiteral("IXMUNICIPIONOME"), {QStringLiteral("NOMEMUNIC")})
        .indice(QStringLiteral("IXMUNICIPIOESTADONOME"),
                {QStringLiteral("SIGLAESTADO"), QStringLiteral("NOMEMUNIC")})
        .chaveEstrangeira(QStringLiteral("FKMUNICIPIOESTADO"), {QStringLiteral("SIGLAESTADO")},
                          QStringLiteral("ESTADO"));
});
}  // namespace
