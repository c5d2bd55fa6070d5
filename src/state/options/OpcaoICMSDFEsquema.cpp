#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Distrito Federal: the ICMS taxpayer flag, the special
// regime, Law 5.005/12 with its credit reversal, the instalments and the ST-on-freight tax code. The row in
// force at a date is the newest one not after it; APURAICMSDF '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"DF"_s, padroes)
        .caractere(u"CONTRIBUINTEICMS"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"REGIMEESPECIAL"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"LEI5005"_s, 1)
        .inteiroPequeno(u"ESTORNOCREDITO"_s)
        .padrao(0)
        .texto(u"CALCULAICMSPARCELAS"_s, 1)
        .padrao(u"0"_s)
        .impostoEVariacao(u"STFRETE"_s);
});
}  // namespace
