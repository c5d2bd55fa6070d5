#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The TTD / presumed-credit agreements of a Santa Catarina establishment: the agreement's type and
// period, and the fiscal operations, 0460 observations and adjustment codes of the complementary
// lines that its exits, returns and entries generate.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    DefinicaoTabela& tabela = esquema.tabela(u"CFGCREDPRESUMIDOTTDSC"_s);
    tabela.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"CODIGOTTDSC"_s)
        .obrigatoria()
        .texto(u"DESCRICAO"_s, 100)
        .obrigatoria()
        .inteiro(u"CODIGOTIPOTTDSC"_s)
        .obrigatoria()
        .inteiro(u"TIPOPRODUTO"_s)
        .inteiroGrande(u"NUMEROCONCESSAO"_s)
        .data(u"DATAINICIO"_s)
        .obrigatoria()
        .data(u"DATAFIM"_s)
        .inteiroGrande(u"CODIGOOPERACAOESTDEB"_s)
        .texto(u"CODIGOOBSESTDEB"_s, 6)
        .texto(u"COMPLESTDEB"_s, 300)
        .inteiroGrande(u"CODIGOOPERACAOCRED"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOOPERACAOESTCRED"_s)
        .texto(u"CODIGOOBSESTCRED"_s, 6)
        .texto(u"COMPLESTCRED"_s, 300)
        .inteiroGrande(u"CODIGOOPERACAOCREDECF"_s)
        .inteiroGrande(u"CODIGOOPERACAOCREDDEV"_s)
        .inteiroGrande(u"CODIGOOPERACAOESTCREDDEV"_s)
        .texto(u"CODIGOOBSDEV"_s, 6)
        .texto(u"COMPLDEV"_s, 300)
        .inteiroGrande(u"CODIGOOPERACAOCREDCOMPLENT"_s)
        .texto(u"CODIGOOBSCREDCOMPLENT"_s, 6)
        .texto(u"COMPLCREDCOMPLENT"_s, 300)
        .texto(u"CODIGOAJUSTEVALORDECL"_s, 20)
        .obrigatoria()
        .texto(u"CODIGOAJUSTEVALORDECLENT"_s, 20)
        .texto(u"TIPOTABELASPED"_s, 20)
        .padrao(u"5.2"_s)
        .texto(u"GERARE115"_s, 1)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOTTDSC"_s})
        .chaveEstrangeira(u"FKCFGCREDPRESUMIDOTTDSCESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s},
                          u"ESTAB"_s, {}, AcaoExclusao::Cascata);
});
}  // namespace
