#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Minas Gerais: the payment regime, the special regimes
// (the automated one drives the withholding configuration), the DAPI exemption, the discount and the FEM and
// rate-recovery tax codes. The row in force at a date is the newest one not after it; APURAICMSMG '0' closes
// the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("MG"), padroes)
        .caractere(QStringLiteral("REGIMERECOLHIMENTO"), 2)
        .padrao(QStringLiteral("01"))
        .texto(QStringLiteral("ESCRITCENTRALIZADA"), 1)
        .padrao(QStringLiteral("2"))
        .texto(QStringLiteral("REGIMEESPFISCALIZACAO"), 1)
        .texto(QStringLiteral("REGIMEESPECIALAUTOMATIZADO"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .caractere(QStringLiteral("DETALHAOUTROSIMPOSTOS"), 1)
        .caractere(QStringLiteral("DESOBRIGADAPI"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("UTILIZADESCONTO"), 1)
        .decimal(QStringLiteral("PERCENTUALDESCONTO"), 18, 2)
        .decimal(QStringLiteral("VALORDESCONTO"), 18, 2)
        .texto(QStringLiteral("REGRAQTDEFUNC"), 1000)
        .texto(QStringLiteral("REGRATOTALFOLHAFUNC"), 1000)
        .impostoEVariacao(QStringLiteral("RECEFETIVO"))
        .impostoEVariacao(QStringLiteral("FEM"))
        .impostoEVariacao(QStringLiteral("RECALIQ"))
        .inteiroPequeno(QStringLiteral("DESMEMBRAMENTOCNAE"));
});
}  // namespace
