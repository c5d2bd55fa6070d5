#include "framework/db/Esquema.h"

// Which NCMs the selective tax reaches, for every company alike, one row per period of validity:
// a row applies up to its DATAFIM, the row without one is the current.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("NCMRELACIMPSELETIVO"))
        .texto(QStringLiteral("CODIGONCM"), 12)
        .obrigatoria()
        .inteiro(QStringLiteral("SEQUENCIA"))
        .obrigatoria()
        // 1: the NCM is subject to the selective tax
        .inteiro(QStringLiteral("TRIBUTAIMPSELETIVO"))
        .obrigatoria()
        .padrao(0)
        // The rates keep 11 decimals; the engines' exact numbers stop at 18 digits.
        .decimal(QStringLiteral("ALIQUOTAADVALOREM"), 18, 11)
        .decimal(QStringLiteral("ALIQUOTAADREM"), 18, 11)
        .data(QStringLiteral("DATAFIM"))
        .inteiro(QStringLiteral("ORIGEMDADO"))
        .inteiro(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORAATUALIZACAO"))
        .chavePrimaria({QStringLiteral("CODIGONCM"), QStringLiteral("SEQUENCIA")});
});
}  // namespace
