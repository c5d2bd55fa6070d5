#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The tax substitution specifier codes (CEST): each number ("99.999.99") under an internal
// integer key, grouped by segment, and the NCMs each code applies to.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"SEGMENTOCEST"_s)
        .inteiro(u"CODIGOSEGMENTOCEST"_s)
        .obrigatoria()
        .texto(u"DESCRICAOSEGMENTO"_s, 200)
        .chavePrimaria({u"CODIGOSEGMENTOCEST"_s});
    esquema.tabela(u"CEST"_s)
        .inteiro(u"CODIGOCEST"_s)
        .obrigatoria()
        .inteiro(u"CODIGOSEGMENTOCEST"_s)
        .texto(u"NUMEROCEST"_s, 10)
        .obrigatoria()
        .texto(u"DESCRICAOCEST"_s, 700)
        .chavePrimaria({u"CODIGOCEST"_s})
        .indice(u"IXCESTNUMERO"_s, {u"NUMEROCEST"_s});
    esquema.tabela(u"CESTNCM"_s)
        .inteiro(u"CODIGOCEST"_s)
        .obrigatoria()
        .texto(u"CODIGONCM"_s, 12)
        .obrigatoria()
        .chavePrimaria({u"CODIGOCEST"_s, u"CODIGONCM"_s})
        .chaveEstrangeira(u"FKCESTNCMCEST"_s, {u"CODIGOCEST"_s}, u"CEST"_s, {}, AcaoExclusao::Cascata);
});
}  // namespace
