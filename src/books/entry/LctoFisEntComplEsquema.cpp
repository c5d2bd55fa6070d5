#include "framework/db/Esquema.h"

// The complementary lines of an entry document and, for a line whose values came from a
// calculator, the calculator's values (JSON).
namespace {

// Company, document key and line number, the key of both tables.
DefinicaoTabela& chaveLinha(DefinicaoTabela& tabela) {
    return tabela.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVELCTOFISENT"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria();
}

const QStringList Chave = {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFISENT"),
                           QStringLiteral("SEQ")};

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    chaveLinha(esquema.tabela(QStringLiteral("LCTOFISENTCOMPL")))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .decimal(QStringLiteral("ALIQIMPOSTO"), 18, 2)
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiro(QStringLiteral("CFOPSAIDA"))
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .decimal(QStringLiteral("BASECALCULOCOMPL"), 18, 2)
        .obrigatoria()
        .decimal(QStringLiteral("ALIQCOMPL"), 18, 2)
        .obrigatoria()
        .decimal(QStringLiteral("VALORCOMPL"), 18, 2)
        .obrigatoria()
        .decimal(QStringLiteral("VALOROUTROS"), 18, 2)
        .texto(QStringLiteral("DESCRICAOCOMPL"), 300)
        .texto(QStringLiteral("CODIGOAJUSTE"), 20)
        .texto(QStringLiteral("CODIGOOBS"), 6)
        .texto(QStringLiteral("COMPLOBS"), 300)
        .texto(QStringLiteral("CODOBS0450"), 6)
        .texto(QStringLiteral("COMPLOBS0450"), 300)
        .inteiroPequeno(QStringLiteral("COMPLCREDITO"))
        .inteiroPequeno(QStringLiteral("ORIGEM"))
        .chavePrimaria(Chave)
        .indice(
            QStringLiteral("IDXLCTOFISENTCOMPLDATA"),
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("DATALCTOFIS")});
    chaveLinha(esquema.tabela(QStringLiteral("LCTOFISENTCOMPLCALC")))
        .memo(QStringLiteral("CAMPOVALOR"))
        .chavePrimaria(Chave);
});
}  // namespace
