#include "framework/db/Esquema.h"

// The dated ISSQN option rows of each establishment: from DATAISSQN on, whether it assesses the
// municipal service tax (APURAISSQN '1'), its tax codes, period, suggested rate, fixed-estimate
// regime, withheld-entry assessment and the payroll rules of the assessment. The row in force
// is chosen as for the IPI option; the ISSQN option reader reads these columns.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("OPCAOISSQN"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .data(QStringLiteral("DATAISSQN"))
        .obrigatoria()
        .flag(QStringLiteral("APURAISSQN"))
        .obrigatoria()
        .padrao(true)
        .impostoEVariacao()
        .impostoEVariacao(QStringLiteral("UNIPROF"))
        .inteiroPequeno(QStringLiteral("PERIODOAPUISSQN"))
        .padrao(3)
        .decimal(QStringLiteral("ALIQISSQN"), 18, 2)
        .padrao(0)
        .flag(QStringLiteral("REGIMEESTIMAFIXA"))
        .padrao(false)
        .decimal(QStringLiteral("VALORREGIMEESTIMAFIXA"), 18, 2)
        .inteiroPequeno(QStringLiteral("CODIGOMOEDA"))
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .flag(QStringLiteral("DETALHARNF"))
        .padrao(false)
        .flag(QStringLiteral("CONTROLARECEBIMENTO"))
        .obrigatoria()
        .padrao(false)
        .texto(QStringLiteral("OBSERVOPCAOISSQN"), 100)
        // 1 unified, 2 separate. The screen makes the user choose; rows written by SQL that
        // leave it out are unified.
        .inteiroPequeno(QStringLiteral("ENTRADARETIDA"))
        .obrigatoria()
        .padrao(1)
        .impostoEVariacao(QStringLiteral("ENTRET"))
        .texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .texto(QStringLiteral("REGRATOTALFOLHAFUNC"), 100)
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("DATAISSQN")})
        .chaveEstrangeira(QStringLiteral("FKOPCAOISSQNESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
