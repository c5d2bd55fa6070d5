#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Minas Gerais: the payment regime, the special regimes
// (the automated one drives the withholding configuration), the DAPI exemption, the discount and the FEM and
// rate-recovery tax codes. The row in force at a date is the newest one not after it; APURAICMSMG '0' closes
// the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"MG"_s, padroes)
        .caractere(u"REGIMERECOLHIMENTO"_s, 2)
        .padrao(u"01"_s)
        .texto(u"ESCRITCENTRALIZADA"_s, 1)
        .padrao(u"2"_s)
        .texto(u"REGIMEESPFISCALIZACAO"_s, 1)
        .texto(u"REGIMEESPECIALAUTOMATIZADO"_s, 1)
        .padrao(u"0"_s)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .caractere(u"DETALHAOUTROSIMPOSTOS"_s, 1)
        .caractere(u"DESOBRIGADAPI"_s, 1)
        .padrao(u"0"_s)
        .texto(u"UTILIZADESCONTO"_s, 1)
        .decimal(u"PERCENTUALDESCONTO"_s, 18, 2)
        .decimal(u"VALORDESCONTO"_s, 18, 2)
        .texto(u"REGRAQTDEFUNC"_s, 1000)
        .texto(u"REGRATOTALFOLHAFUNC"_s, 1000)
        .impostoEVariacao(u"RECEFETIVO"_s)
        .impostoEVariacao(u"FEM"_s)
        .impostoEVariacao(u"RECALIQ"_s)
        .inteiroPequeno(u"DESMEMBRAMENTOCNAE"_s);
});
}  // namespace
