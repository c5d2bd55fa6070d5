#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Parana: automatic adjustment codes, the CIAP period and
// adjustments, SISCRED, ADRC-ST, the special regime and the rules that feed the statements. The row in force
// at a date is the newest one not after it; APURAICMSPR '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"PR"_s, padroes)
        .texto(u"UTILIZAAUTOCOD"_s, 1)
        .padrao(u"0"_s)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(2)
        .texto(u"CODIGOAJUSTECIAP"_s, 20)
        .caractere(u"GERASISCRED"_s, 1)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"CODIGOAJUSTECREDPRESTRANSP"_s, 20)
        .texto(u"APURAADRCST"_s, 1)
        .padrao(u"0"_s)
        .texto(u"TIPOREAVERIMPOSTO"_s, 1)
        .padrao(u"0"_s)
        .texto(u"CODIGOAJUSTEADRCST"_s, 20)
        .texto(u"REGIMEESPECIAL"_s, 10)
        .texto(u"CENTRODISTRIBUICAO"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAQTDEFUNC"_s, 100)
        .texto(u"REGRATOTALFOLHAFUNC"_s, 100)
        .texto(u"REGRATOTALDESPESA"_s, 100)
        .texto(u"REGRATOTALINVENTARIO"_s, 100)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s);
});
}  // namespace
