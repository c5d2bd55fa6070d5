#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The rules of a complementary nature, in order: filters on the document item (origin, ICMS
// situation, rate; an empty rate serves every rate) and the formulas of the complementary line's
// base, rate, value and other values.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    const QStringList chaveNatureza = {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOCFOP"_s,
                                       u"CODIGOOPERACAOFIS"_s};
    esquema.tabela(u"CFOPCOMPLREGRA"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"CODIGOCFOP"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"SEQUENCIA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOORIGEMPRODUTO"_s)
        .inteiroPequeno(u"CODIGOCSTICMS"_s)
        .decimal(u"ALIQUOTA"_s, 18, 2)
        .texto(u"REGRABASECOMPL"_s, 1000)
        .texto(u"REGRAALIQUOTA"_s, 1000)
        .texto(u"REGRAVALORCOMPL"_s, 1000)
        .texto(u"REGRAOUTROSCOMPL"_s, 1000)
        .texto(u"CODIGOAJUSTE"_s, 20)
        .texto(u"CODIGOOBS0460"_s, 6)
        .texto(u"COMPLOBS0460"_s, 300)
        .chavePrimaria(chaveNatureza + QStringList{u"SEQUENCIA"_s})
        .chaveEstrangeira(u"FKCFOPCOMPLREGRACFOPCOMPL"_s, chaveNatureza, u"CFOPCOMPL"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
