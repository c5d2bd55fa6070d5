#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Parana: automatic adjustment codes, the CIAP period and
// adjustments, SISCRED, ADRC-ST, the special regime and the rules that feed the statements. The row in force
// at a date is the newest one not after it; APURAICMSPR '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("PR"), padroes)
        .texto(QStringLiteral("UTILIZAAUTOCOD"), 1)
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("PERIODOAPUCIAP"))
        .padrao(2)
        .texto(QStringLiteral("CODIGOAJUSTECIAP"), 20)
        .caractere(QStringLiteral("GERASISCRED"), 1)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CODIGOAJUSTECREDPRESTRANSP"), 20)
        .texto(QStringLiteral("APURAADRCST"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("TIPOREAVERIMPOSTO"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CODIGOAJUSTEADRCST"), 20)
        .texto(QStringLiteral("REGIMEESPECIAL"), 10)
        .texto(QStringLiteral("CENTRODISTRIBUICAO"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .texto(QStringLiteral("REGRATOTALFOLHAFUNC"), 100)
        .texto(QStringLiteral("REGRATOTALDESPESA"), 100)
        .texto(QStringLiteral("REGRATOTALINVENTARIO"), 100)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"));
});
}  // namespace
