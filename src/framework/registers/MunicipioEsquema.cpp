#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The municipalities, numbered within their state (CODIGOMUNIC), with the codes other registers
// and files use (IBGE, RAIS, the state's own) and the municipality's ISS settings.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"MUNICIPIO"_s)
        .texto(u"SIGLAESTADO"_s, 2)
        .inteiro(u"CODIGOMUNIC"_s)
        .texto(u"NOMEMUNIC"_s, 60)
        .obrigatoria()
        .inteiro(u"CODIGOIBGE"_s)
        .inteiro(u"CODIGORAIS"_s)
        .inteiro(u"CODIGOESTAD"_s)
        .texto(u"MASCINSCRMUNIC"_s, 30)
        .texto(u"SISTEMAISS"_s, 30)
        .texto(u"VERSAOISS"_s, 10)
        .decimal(u"TAXARECISSQN"_s, 18, 2)
        .decimal(u"VALORMINRECISS"_s, 18, 2)
        .chavePrimaria({u"SIGLAESTADO"_s, u"CODIGOMUNIC"_s})
        .indice(u"IXMUNICIPIONOME"_s, {u"NOMEMUNIC"_s})
        .indice(u"IXMUNICIPIOESTADONOME"_s, {u"SIGLAESTADO"_s, u"NOMEMUNIC"_s})
        .chaveEstrangeira(u"FKMUNICIPIOESTADO"_s, {u"SIGLAESTADO"_s}, u"ESTADO"_s);
});
}  // namespace
