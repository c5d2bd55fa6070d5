#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Piaui: the common columns and the CIAP period.
// The row in force at a date is the newest one not after it; APURAICMSPI '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"PI"_s, padroes)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(1);
});
}  // namespace
