#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Paraiba: the common columns with the state's own
// meaning of regime and establishment kind. The row in force at a date is the newest one not after it;
// APURAICMSPB '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"PB"_s, padroes)
        .impostoEVariacao(u"FUNCEPICMS"_s)
        .impostoEVariacao(u"FUNCEPDIFA"_s);
});
}  // namespace
