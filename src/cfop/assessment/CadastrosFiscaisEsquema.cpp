#include "framework/db/Esquema.h"

// The small registers of the fiscal module: ICMS rates and reductions, referenced judicial and
// administrative processes with their products, fiscal histories and export currencies.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("ALIQUOTAICMS"))
        .inteiroPequeno(QStringLiteral("CODIGOALIQICMS"))
        .texto(QStringLiteral("DESCRALIQICMS"), 50)
        .obrigatoria()
        .decimal(QStringLiteral("ALIQICMS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("PERCREDUCAOICMS"), 18, 4)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("DESTINODIFERENCA"))
        .obrigatoria()
        .padrao(1)
        .chavePrimaria({QStringLiteral("CODIGOALIQICMS")});

    esquema.tabela(QStringLiteral("PROCESREFERENC"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .texto(QStringLiteral("NUMPROCREF"), 20)
        .inteiroPequeno(QStringLiteral("INDPROCREF"))
        .obrigatoria()
        .padrao(9)
        .data(QStringLiteral("DATAINICIAL"))
        .data(QStringLiteral("DATAFINAL"))
        .texto(QStringLiteral("SECJUDPROCREF"), 50)
        .caractere(QStringLiteral("VARAJUDPROCREF"), 2)
        .caractere(QStringLiteral("NATURACAOPROCREF"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("99"))
        .texto(QStringLiteral("DESCRJUDPROCREF"), 100)
        .data(QStringLiteral("DATASENTDESPPROCREF"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("NUMPROCREF")})
        .chaveEstrangeira(QStringLiteral("FKPROCESREFERENCEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"));

    // The relation keeps 15 characters of the process number, fewer than the process itself.
    esquema.tabela(QStringLiteral("RELACPROCESREFPRODUTO"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .texto(QStringLiteral("NUMPROCREF"), 15)
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("NUMPROCREF"), QStringLiteral("CODIGOPRODUTO")})
        .chaveEstrangeira(QStringLiteral("FKRELACPROCESREFPRODPRODUTO"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOPRODUTO")},
                          QStringLiteral("PRODUTO"));

    esquema.tabela(QStringLiteral("HISTORICOFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOHISTFIS"))
        .texto(QStringLiteral("DESCRHISTFIS"), 70)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOHISTFIS")});

    esquema.tabela(QStringLiteral("MOEDAEXP"))
        .inteiroPequeno(QStringLiteral("CODIGO"))
        .texto(QStringLiteral("NOMEMOEDA"), 30)
        .obrigatoria()
        .texto(QStringLiteral("SIMBOLO"), 5)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGO")});
    esquema.dadosReferencia(QStringLiteral("MOEDAEXP"),
                            QStringLiteral(":/cfop/assessment/data/MOEDAEXP.csv"));
});
}  // namespace
