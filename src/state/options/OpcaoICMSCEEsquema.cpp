#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Ceara: besides the common columns, the PROVIN/FDI
// incentive (percentage and due day), the substitute flag of exits and the transmitter code. The row in force
// at a date is the newest one not after it; APURAICMSCE '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("CE"), padroes)
        .caractere(QStringLiteral("APURARFDI"), 1)
        .padrao(QStringLiteral("0"))
        .decimal(QStringLiteral("PERCENTUALFDI"), 18, 2)
        .inteiroPequeno(QStringLiteral("VENCIMENTOFDI"))
        .caractere(QStringLiteral("SUBSTITUTOSAIDAS"), 1)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CODIGOTRANSMISSOR"), 20);
});
}  // namespace
