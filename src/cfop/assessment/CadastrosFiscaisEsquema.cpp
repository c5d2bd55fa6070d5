#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The small registers of the fiscal module: ICMS rates and reductions, referenced judicial and
// administrative processes with their products, fiscal histories and export currencies.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"ALIQUOTAICMS"_s)
        .inteiroPequeno(u"CODIGOALIQICMS"_s)
        .texto(u"DESCRALIQICMS"_s, 50)
        .obrigatoria()
        .decimal(u"ALIQICMS"_s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(u"PERCREDUCAOICMS"_s, 18, 4)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"DESTINODIFERENCA"_s)
        .obrigatoria()
        .padrao(1)
        .chavePrimaria({u"CODIGOALIQICMS"_s});

    esquema.tabela(u"PROCESREFERENC"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .texto(u"NUMPROCREF"_s, 20)
        .inteiroPequeno(u"INDPROCREF"_s)
        .obrigatoria()
        .padrao(9)
        .data(u"DATAINICIAL"_s)
        .data(u"DATAFINAL"_s)
        .texto(u"SECJUDPROCREF"_s, 50)
        .caractere(u"VARAJUDPROCREF"_s, 2)
        .caractere(u"NATURACAOPROCREF"_s, 2)
        .obrigatoria()
        .padrao(u"99"_s)
        .texto(u"DESCRJUDPROCREF"_s, 100)
        .data(u"DATASENTDESPPROCREF"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"NUMPROCREF"_s})
        .chaveEstrangeira(u"FKPROCESREFERENCEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s);

    // The relation keeps 15 characters of the process number, fewer than the process itself.
    esquema.tabela(u"RELACPROCESREFPRODUTO"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .texto(u"NUMPROCREF"_s, 15)
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"NUMPROCREF"_s, u"CODIGOPRODUTO"_s})
        .chaveEstrangeira(u"FKRELACPROCESREFPRODPRODUTO"_s, {u"CODIGOEMPRESA"_s, u"CODIGOPRODUTO"_s},
                          u"PRODUTO"_s);

    esquema.tabela(u"HISTORICOFIS"_s)
        .inteiroPequeno(u"CODIGOHISTFIS"_s)
        .texto(u"DESCRHISTFIS"_s, 70)
        .obrigatoria()
        .chavePrimaria({u"CODIGOHISTFIS"_s});

    esquema.tabela(u"MOEDAEXP"_s)
        .inteiroPequeno(u"CODIGO"_s)
        .texto(u"NOMEMOEDA"_s, 30)
        .obrigatoria()
        .texto(u"SIMBOLO"_s, 5)
        .obrigatoria()
        .chavePrimaria({u"CODIGO"_s});
    esquema.dadosReferencia(u"MOEDAEXP"_s, u":/cfop/assessment/data/MOEDAEXP.csv"_s);
});
}  // namespace
