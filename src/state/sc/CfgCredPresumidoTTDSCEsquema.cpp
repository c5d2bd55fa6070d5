#include "framework/db/Esquema.h"

// The TTD / presumed-credit agreements of a Santa Catarina establishment: the agreement's type and
// period, and the fiscal operations, 0460 observations and adjustment codes of the complementary
// lines that its exits, returns and entries generate.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    DefinicaoTabela& tabela = esquema.tabela(QStringLiteral("CFGCREDPRESUMIDOTTDSC"));
    tabela.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOTTDSC"))
        .obrigatoria()
        .texto(QStringLiteral("DESCRICAO"), 100)
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOTIPOTTDSC"))
        .obrigatoria()
        .inteiro(QStringLiteral("TIPOPRODUTO"))
        .inteiroGrande(QStringLiteral("NUMEROCONCESSAO"))
        .data(QStringLiteral("DATAINICIO"))
        .obrigatoria()
        .data(QStringLiteral("DATAFIM"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOESTDEB"))
        .texto(QStringLiteral("CODIGOOBSESTDEB"), 6)
        .texto(QStringLiteral("COMPLESTDEB"), 300)
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOCRED"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOESTCRED"))
        .texto(QStringLiteral("CODIGOOBSESTCRED"), 6)
        .texto(QStringLiteral("COMPLESTCRED"), 300)
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOCREDECF"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOCREDDEV"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOESTCREDDEV"))
        .texto(QStringLiteral("CODIGOOBSDEV"), 6)
        .texto(QStringLiteral("COMPLDEV"), 300)
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOCREDCOMPLENT"))
        .texto(QStringLiteral("CODIGOOBSCREDCOMPLENT"), 6)
        .texto(QStringLiteral("COMPLCREDCOMPLENT"), 300)
        .texto(QStringLiteral("CODIGOAJUSTEVALORDECL"), 20)
        .obrigatoria()
        .texto(QStringLiteral("CODIGOAJUSTEVALORDECLENT"), 20)
        .texto(QStringLiteral("TIPOTABELASPED"), 20)
        .padrao(QStringLiteral("5.2"))
        .texto(QStringLiteral("GERARE115"), 1)
        .obrigatoria()
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("CODIGOTTDSC")})
        .chaveEstrangeira(QStringLiteral("FKCFGCREDPRESUMIDOTTDSCESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
