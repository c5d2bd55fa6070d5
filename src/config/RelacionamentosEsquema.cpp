#include "framework/db/Esquema.h"

// The relation tables that the establishment configuration points at (CFOP x NCM, CFOP x item
// type), the NCM x IBS/CBS relation of each company and the NCM rates of the contribution on
// gross revenue.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("TABELARELACCFOPNCM"))
        .inteiro(QStringLiteral("CODIGOTABRELACCFOPNCM"))
        .texto(QStringLiteral("DESCRTABRELACCFOPNCM"), 100)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOTABRELACCFOPNCM")});
    esquema.tabela(QStringLiteral("TABELARELACCFOPTIPITEM"))
        .inteiro(QStringLiteral("CODIGOTABRELACCFOPTIPITEM"))
        .texto(QStringLiteral("DESCRTABRELACCFOPTIPITEM"), 100)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOTABRELACCFOPTIPITEM")});
    // Two NCMs of the same CST and classification differ only by SEQUENCIA, from the generator.
    esquema.tabela(QStringLiteral("NCMRELACIBSCBS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .texto(QStringLiteral("CODIGONCM"), 12)
        .obrigatoria()
        .texto(QStringLiteral("CODIGOCST"), 3)
        .texto(QStringLiteral("CODIGOCLASSTRIB"), 6)
        .inteiro(QStringLiteral("SEQUENCIA"))
        .data(QStringLiteral("DATAFIM"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOCST"),
                        QStringLiteral("CODIGOCLASSTRIB"), QStringLiteral("SEQUENCIA")})
        .indice(QStringLiteral("IXNCMRELACIBSCBSNCM"),
                {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGONCM")})
        .chaveEstrangeira(QStringLiteral("FKNCMRELACIBSCBSEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"), {}, AcaoExclusao::Cascata)
        .gerador(QStringLiteral("GEN_NCMRELACIBSCBS"));
    esquema.tabela(QStringLiteral("CFGNCMCONTRIBUICAOPREV"))
        .texto(QStringLiteral("CODIGONCM"), 8)
        .data(QStringLiteral("DATAINICIAL"))
        .data(QStringLiteral("DATAFINAL"))
        .obrigatoria()
        .texto(QStringLiteral("EXCECOES"), 300)
        .decimal(QStringLiteral("ALIQUOTA"), 18, 2)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGONCM"), QStringLiteral("DATAINICIAL")});
});
}  // namespace
