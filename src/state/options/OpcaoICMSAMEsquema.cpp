#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Amazonas: the CIAP period and the incentivised ICMS.
// The row in force at a date is the newest one not after it; APURAICMSAM '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("AM"), padroes)
        .inteiroPequeno(QStringLiteral("PERIODOAPUCIAP"))
        .padrao(2)
        .caractere(QStringLiteral("APURARICMSINCENTIVADO"), 1)
        .padrao(QStringLiteral("1"))
        .impostoEVariacao(QStringLiteral("INCENTIVADO"));
});
}  // namespace
