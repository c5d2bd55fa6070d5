#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Santa Catarina: the widest option. Presumed transport
// and TTD credits, DRCST, funds automation, the fractioned December ICMS, the estimate regime and the PRODEC,
// DAICP, social-fund and FUMDES codes. The row in force at a date is the newest one not after it; APURAICMSSC
// '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"SC"_s, padroes)
        .caractere(u"DEDUZIRICMSST"_s, 1)
        .texto(u"CONSOLIDACAOAUTOMATICA"_s, 1)
        .padrao(u"1"_s)
        .inteiroPequeno(u"TIPOSUBTRIBUT"_s)
        .padrao(2)
        .texto(u"APURARDRCST"_s, 1)
        .padrao(u"0"_s)
        .inteiroPequeno(u"TIPOESCRITACTB"_s)
        .padrao(1)
        .inteiroPequeno(u"CREDPRESUMIDO"_s)
        .padrao(0)
        .texto(u"CREDPRESUMIDOTTD"_s, 1)
        .padrao(u"0"_s)
        .texto(u"AUTOMATIZACAOFUNDOS"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAQTDEFUNC"_s, 100)
        .texto(u"FRACIONARICMSDEZ"_s, 1)
        .padrao(u"1"_s)
        .texto(u"NUMEROACORDOICMSFRAC"_s, 15)
        .decimal(u"VALORMENSALESTFISCAL"_s, 18, 2)
        .inteiroPequeno(u"CODIGOTABELACTBFISESTFISCAL"_s)
        .inteiroGrande(u"CLASSIFVCTOICMS"_s)
        .texto(u"NUMEROACORDOICMSNORMAL"_s, 15)
        .inteiroGrande(u"CLASSIFVCTOSUBTRIBUT"_s)
        .impostoEVariacao(u"FUNDOSOCIAL"_s)
        .inteiroGrande(u"CLASSIFVCTOFUNDOSOCIAL"_s)
        .impostoEVariacao(u"FUMDES"_s)
        .inteiroGrande(u"CLASSIFVCTOFUMDES"_s)
        .caractere(u"APURARPRODEC"_s, 1)
        .padrao(u"0"_s)
        .decimal(u"PERCENTUALPRODEC"_s, 18, 2)
        .impostoEVariacao(u"PRODEC"_s)
        .inteiroGrande(u"CLASSIFVCTOPRODEC"_s)
        .inteiroGrande(u"NUMEROACORDO"_s)
        .impostoEVariacao(u"DAICP"_s)
        .inteiroGrande(u"CLASSIFVCTODAICP"_s)
        .inteiroGrande(u"CLASSIFVCTODIFA"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s);
});
}  // namespace
