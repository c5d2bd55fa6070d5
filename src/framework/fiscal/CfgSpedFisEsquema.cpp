#include "framework/db/Esquema.h"

// The SPED Fiscal (EFD ICMS/IPI) configuration of an establishment, one row each: an establishment
// with a row keeps the EFD ICMS/IPI. The columns say which records the establishment reports
// (C113, C160, C165, C170, C191, D130) and whether the complementary information of register
// 0450 is switched off; '1' is on.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("CFGSPEDFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("REGC113"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("REGC160"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("REGC165"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("REGC170"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("REGC191"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("REGD130"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("DESABILITAINFCOMPL0450"))
        .obrigatoria()
        .padrao(0)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")})
        .chaveEstrangeira(QStringLiteral("FKCFGSPEDFISESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
