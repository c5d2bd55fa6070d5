#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// LCTOFISSAICOMPL: the complementary lines of an exit document (numbered by SEQ): a complementary
// base, rate and value under a complementary fiscal operation of one of the document's CFOP lines,
// with an optional product, SPED adjustment and observations.
namespace {

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"LCTOFISSAICOMPL"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFISSAI"_s)
        .obrigatoria()
        .inteiroPequeno(u"ORIGEM"_s)
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"CODIGOCFOP"_s)
        .decimal(u"ALIQIMPOSTO"_s, 18, 2)
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .decimal(u"BASECALCULOCOMPL"_s, 18, 2)
        .obrigatoria()
        .decimal(u"ALIQCOMPL"_s, 18, 2)
        .obrigatoria()
        .decimal(u"VALORCOMPL"_s, 18, 2)
        .obrigatoria()
        .decimal(u"VALOROUTROS"_s, 18, 2)
        .padrao(0)
        .texto(u"DESCRICAOCOMPL"_s, 300)
        .texto(u"CODIGOAJUSTE"_s, 20)
        .texto(u"CODIGOOBS"_s, 6)
        .texto(u"COMPLOBS"_s, 300)
        .texto(u"CODOBS0450"_s, 6)
        .texto(u"COMPLOBS0450"_s, 300)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFISSAI"_s, u"SEQ"_s})
        .indice(u"IDXLCTOFISSAICOMPLDATA"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"DATALCTOFIS"_s});
});

}  // namespace
