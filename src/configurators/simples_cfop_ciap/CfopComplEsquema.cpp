#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The complementary natures of a CFOP in an establishment: each fiscal operation that a document
// of the CFOP generates as a complementary line, with the accounting table it posts to.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"CFOPCOMPL"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"CODIGOCFOP"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOCFOP"_s, u"CODIGOOPERACAOFIS"_s})
        .chaveEstrangeira(u"FKCFOPCOMPLESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
