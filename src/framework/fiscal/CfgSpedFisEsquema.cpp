#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The SPED Fiscal (EFD ICMS/IPI) configuration of an establishment, one row each: an establishment
// with a row keeps the EFD ICMS/IPI. The columns say which records the establishment reports
// (C113, C160, C165, C170, C191, D130) and whether the complementary information of register
// 0450 is switched off; '1' is on.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"CFGSPEDFIS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiroPequeno(u"REGC113"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"REGC160"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"REGC165"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"REGC170"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"REGC191"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"REGD130"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"DESABILITAINFCOMPL0450"_s)
        .obrigatoria()
        .padrao(0)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s})
        .chaveEstrangeira(u"FKCFGSPEDFISESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
