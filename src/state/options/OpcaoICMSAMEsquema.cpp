#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Amazonas: the CIAP period and the incentivised ICMS.
// The row in force at a date is the newest one not after it; APURAICMSAM '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"AM"_s, padroes)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(2)
        .caractere(u"APURARICMSINCENTIVADO"_s, 1)
        .padrao(u"1"_s)
        .impostoEVariacao(u"INCENTIVADO"_s);
});
}  // namespace
