#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of the states without an option table of their own
// ("Demais Estados"): the common columns, the CIAP period and an accounting table. The row in force at a date
// is the newest one not after it; APURAICMSOUTROS '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"OUTROS"_s, padroes)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(2)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s);
});
}  // namespace
