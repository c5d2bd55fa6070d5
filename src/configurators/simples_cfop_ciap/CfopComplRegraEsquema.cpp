#include "framework/db/Esquema.h"

// The rules of a complementary nature, in order: filters on the document item (origin, ICMS
// situation, rate; an empty rate serves every rate) and the formulas of the complementary line's
// base, rate, value and other values.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    const QStringList chaveNatureza = {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                                       QStringLiteral("CODIGOCFOP"), QStringLiteral("CODIGOOPERACAOFIS")};
    esquema.tabela(QStringLiteral("CFOPCOMPLREGRA"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQUENCIA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOORIGEMPRODUTO"))
        .inteiroPequeno(QStringLiteral("CODIGOCSTICMS"))
        .decimal(QStringLiteral("ALIQUOTA"), 18, 2)
        .texto(QStringLiteral("REGRABASECOMPL"), 1000)
        .texto(QStringLiteral("REGRAALIQUOTA"), 1000)
        .texto(QStringLiteral("REGRAVALORCOMPL"), 1000)
        .texto(QStringLiteral("REGRAOUTROSCOMPL"), 1000)
        .texto(QStringLiteral("CODIGOAJUSTE"), 20)
        .texto(QStringLiteral("CODIGOOBS0460"), 6)
        .texto(QStringLiteral("COMPLOBS0460"), 300)
        .chavePrimaria(chaveNatureza + QStringList{QStringLiteral("SEQUENCIA")})
        .chaveEstrangeira(QStringLiteral("FKCFOPCOMPLREGRACFOPCOMPL"), chaveNatureza,
                          QStringLiteral("CFOPCOMPL"), {}, AcaoExclusao::Cascata);
});
}  // namespace
