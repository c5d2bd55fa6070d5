#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Ceara: besides the common columns, the PROVIN/FDI
// incentive (percentage and due day), the substitute flag of exits and the transmitter code. The row in force
// at a date is the newest one not after it; APURAICMSCE '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"CE"_s, padroes)
        .caractere(u"APURARFDI"_s, 1)
        .padrao(u"0"_s)
        .decimal(u"PERCENTUALFDI"_s, 18, 2)
        .inteiroPequeno(u"VENCIMENTOFDI"_s)
        .caractere(u"SUBSTITUTOSAIDAS"_s, 1)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"CODIGOTRANSMISSOR"_s, 20);
});
}  // namespace
