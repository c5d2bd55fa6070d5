#include "framework/db/Esquema.h"

// The tax substitution specifier codes (CEST): each number ("99.999.99") under an internal
// integer key, grouped by segment, and the NCMs each code applies to.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("SEGMENTOCEST"))
        .inteiro(QStringLiteral("CODIGOSEGMENTOCEST"))
        .obrigatoria()
        .texto(QStringLiteral("DESCRICAOSEGMENTO"), 200)
        .chavePrimaria({QStringLiteral("CODIGOSEGMENTOCEST")});
    esquema.tabela(QStringLiteral("CEST"))
        .inteiro(QStringLiteral("CODIGOCEST"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOSEGMENTOCEST"))
        .texto(QStringLiteral("NUMEROCEST"), 10)
        .obrigatoria()
        .texto(QStringLiteral("DESCRICAOCEST"), 700)
        .chavePrimaria({QStringLiteral("CODIGOCEST")})
        .indice(QStringLiteral("IXCESTNUMERO"), {QStringLiteral("NUMEROCEST")});
    esquema.tabela(QStringLiteral("CESTNCM"))
        .inteiro(QStringLiteral("CODIGOCEST"))
        .obrigatoria()
        .texto(QStringLiteral("CODIGONCM"), 12)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOCEST"), QStringLiteral("CODIGONCM")})
        .chaveEstrangeira(QStringLiteral("FKCESTNCMCEST"), {QStringLiteral("CODIGOCEST")},
                          QStringLiteral("CEST"), {}, AcaoExclusao::Cascata);
});
}  // namespace
