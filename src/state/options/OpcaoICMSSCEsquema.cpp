#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Santa Catarina: the widest option. Presumed transport
// and TTD credits, DRCST, funds automation, the fractioned December ICMS, the estimate regime and the PRODEC,
// DAICP, social-fund and FUMDES codes. The row in force at a date is the newest one not after it; APURAICMSSC
// '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("SC"), padroes)
        .caractere(QStringLiteral("DEDUZIRICMSST"), 1)
        .texto(QStringLiteral("CONSOLIDACAOAUTOMATICA"), 1)
        .padrao(QStringLiteral("1"))
        .inteiroPequeno(QStringLiteral("TIPOSUBTRIBUT"))
        .padrao(2)
        .texto(QStringLiteral("APURARDRCST"), 1)
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("TIPOESCRITACTB"))
        .padrao(1)
        .inteiroPequeno(QStringLiteral("CREDPRESUMIDO"))
        .padrao(0)
        .texto(QStringLiteral("CREDPRESUMIDOTTD"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("AUTOMATIZACAOFUNDOS"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .texto(QStringLiteral("FRACIONARICMSDEZ"), 1)
        .padrao(QStringLiteral("1"))
        .texto(QStringLiteral("NUMEROACORDOICMSFRAC"), 15)
        .decimal(QStringLiteral("VALORMENSALESTFISCAL"), 18, 2)
        .inteiroPequeno(QStringLiteral("CODIGOTABELACTBFISESTFISCAL"))
        .inteiroGrande(QStringLiteral("CLASSIFVCTOICMS"))
        .texto(QStringLiteral("NUMEROACORDOICMSNORMAL"), 15)
        .inteiroGrande(QStringLiteral("CLASSIFVCTOSUBTRIBUT"))
        .impostoEVariacao(QStringLiteral("FUNDOSOCIAL"))
        .inteiroGrande(QStringLiteral("CLASSIFVCTOFUNDOSOCIAL"))
        .impostoEVariacao(QStringLiteral("FUMDES"))
        .inteiroGrande(QStringLiteral("CLASSIFVCTOFUMDES"))
        .caractere(QStringLiteral("APURARPRODEC"), 1)
        .padrao(QStringLiteral("0"))
        .decimal(QStringLiteral("PERCENTUALPRODEC"), 18, 2)
        .impostoEVariacao(QStringLiteral("PRODEC"))
        .inteiroGrande(QStringLiteral("CLASSIFVCTOPRODEC"))
        .inteiroGrande(QStringLiteral("NUMEROACORDO"))
        .impostoEVariacao(QStringLiteral("DAICP"))
        .inteiroGrande(QStringLiteral("CLASSIFVCTODAICP"))
        .inteiroGrande(QStringLiteral("CLASSIFVCTODIFA"))
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"));
});
}  // namespace
