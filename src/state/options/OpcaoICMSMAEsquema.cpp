#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Maranhao: the CIAP period and the FUMACOP tax code.
// The row in force at a date is the newest one not after it; APURAICMSMA '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"MA"_s, padroes)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(2)
        .impostoEVariacao(u"FUMACOP"_s);
});
}  // namespace
