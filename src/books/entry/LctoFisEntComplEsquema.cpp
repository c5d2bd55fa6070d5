#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The complementary lines of an entry document and, for a line whose values came from a
// calculator, the calculator's values (JSON).
namespace {

// Company, document key and line number, the key of both tables.
DefinicaoTabela& chaveLinha(DefinicaoTabela& tabela) {
    return tabela.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFISENT"_s)
        .obrigatoria()
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria();
}

const QStringList Chave = {u"CODIGOEMPRESA"_s, u"CHAVELCTOFISENT"_s, u"SEQ"_s};

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    chaveLinha(esquema.tabela(u"LCTOFISENTCOMPL"_s))
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"CODIGOCFOP"_s)
        .decimal(u"ALIQIMPOSTO"_s, 18, 2)
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiro(u"CFOPSAIDA"_s)
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .decimal(u"BASECALCULOCOMPL"_s, 18, 2)
        .obrigatoria()
        .decimal(u"ALIQCOMPL"_s, 18, 2)
        .obrigatoria()
        .decimal(u"VALORCOMPL"_s, 18, 2)
        .obrigatoria()
        .decimal(u"VALOROUTROS"_s, 18, 2)
        .texto(u"DESCRICAOCOMPL"_s, 300)
        .texto(u"CODIGOAJUSTE"_s, 20)
        .texto(u"CODIGOOBS"_s, 6)
        .texto(u"COMPLOBS"_s, 300)
        .texto(u"CODOBS0450"_s, 6)
        .texto(u"COMPLOBS0450"_s, 300)
        .inteiroPequeno(u"COMPLCREDITO"_s)
        .inteiroPequeno(u"ORIGEM"_s)
        .chavePrimaria(Chave)
        .indice(u"IDXLCTOFISENTCOMPLDATA"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"DATALCTOFIS"_s});
    chaveLinha(esquema.tabela(u"LCTOFISENTCOMPLCALC"_s)).memo(u"CAMPOVALOR"_s).chavePrimaria(Chave);
});
}  // namespace
