#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The relation tables that the establishment configuration points at (CFOP x NCM, CFOP x item
// type), the NCM x IBS/CBS relation of each company and the NCM rates of the contribution on
// gross revenue.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"TABELARELACCFOPNCM"_s)
        .inteiro(u"CODIGOTABRELACCFOPNCM"_s)
        .texto(u"DESCRTABRELACCFOPNCM"_s, 100)
        .obrigatoria()
        .chavePrimaria({u"CODIGOTABRELACCFOPNCM"_s});
    esquema.tabela(u"TABELARELACCFOPTIPITEM"_s)
        .inteiro(u"CODIGOTABRELACCFOPTIPITEM"_s)
        .texto(u"DESCRTABRELACCFOPTIPITEM"_s, 100)
        .obrigatoria()
        .chavePrimaria({u"CODIGOTABRELACCFOPTIPITEM"_s});
    // Two NCMs of the same CST and classification differ only by SEQUENCIA, from the generator.
    esquema.tabela(u"NCMRELACIBSCBS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .texto(u"CODIGONCM"_s, 12)
        .obrigatoria()
        .texto(u"CODIGOCST"_s, 3)
        .texto(u"CODIGOCLASSTRIB"_s, 6)
        .inteiro(u"SEQUENCIA"_s)
        .data(u"DATAFIM"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOCST"_s, u"CODIGOCLASSTRIB"_s, u"SEQUENCIA"_s})
        .indice(u"IXNCMRELACIBSCBSNCM"_s, {u"CODIGOEMPRESA"_s, u"CODIGONCM"_s})
        .chaveEstrangeira(u"FKNCMRELACIBSCBSEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s, {},
                          AcaoExclusao::Cascata)
        .gerador(u"GEN_NCMRELACIBSCBS"_s);
    esquema.tabela(u"CFGNCMCONTRIBUICAOPREV"_s)
        .texto(u"CODIGONCM"_s, 8)
        .data(u"DATAINICIAL"_s)
        .data(u"DATAFINAL"_s)
        .obrigatoria()
        .texto(u"EXCECOES"_s, 300)
        .decimal(u"ALIQUOTA"_s, 18, 2)
        .obrigatoria()
        .chavePrimaria({u"CODIGONCM"_s, u"DATAINICIAL"_s});
});
}  // namespace
