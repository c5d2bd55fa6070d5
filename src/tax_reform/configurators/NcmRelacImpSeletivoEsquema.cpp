#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// Which NCMs the selective tax reaches, for every company alike, one row per period of validity:
// a row applies up to its DATAFIM, the row without one is the current.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"NCMRELACIMPSELETIVO"_s)
        .texto(u"CODIGONCM"_s, 12)
        .obrigatoria()
        .inteiro(u"SEQUENCIA"_s)
        .obrigatoria()
        // 1: the NCM is subject to the selective tax
        .inteiro(u"TRIBUTAIMPSELETIVO"_s)
        .obrigatoria()
        .padrao(0)
        // The rates keep 11 decimals; the engines' exact numbers stop at 18 digits.
        .decimal(u"ALIQUOTAADVALOREM"_s, 18, 11)
        .decimal(u"ALIQUOTAADREM"_s, 18, 11)
        .data(u"DATAFIM"_s)
        .inteiro(u"ORIGEMDADO"_s)
        .inteiro(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORAATUALIZACAO"_s)
        .chavePrimaria({u"CODIGONCM"_s, u"SEQUENCIA"_s});
});
}  // namespace
