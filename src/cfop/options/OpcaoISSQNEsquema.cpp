#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The dated ISSQN option rows of each establishment: from DATAISSQN on, whether it assesses the
// municipal service tax (APURAISSQN '1'), its tax codes, period, suggested rate, fixed-estimate
// regime, withheld-entry assessment and the payroll rules of the assessment. The row in force
// is chosen as for the IPI option; the ISSQN option reader reads these columns.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"OPCAOISSQN"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .data(u"DATAISSQN"_s)
        .obrigatoria()
        .flag(u"APURAISSQN"_s)
        .obrigatoria()
        .padrao(true)
        .impostoEVariacao()
        .impostoEVariacao(u"UNIPROF"_s)
        .inteiroPequeno(u"PERIODOAPUISSQN"_s)
        .padrao(3)
        .decimal(u"ALIQISSQN"_s, 18, 2)
        .padrao(0)
        .flag(u"REGIMEESTIMAFIXA"_s)
        .padrao(false)
        .decimal(u"VALORREGIMEESTIMAFIXA"_s, 18, 2)
        .inteiroPequeno(u"CODIGOMOEDA"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .flag(u"DETALHARNF"_s)
        .padrao(false)
        .flag(u"CONTROLARECEBIMENTO"_s)
        .obrigatoria()
        .padrao(false)
        .texto(u"OBSERVOPCAOISSQN"_s, 100)
        // 1 unified, 2 separate. The screen makes the user choose; rows written by SQL that
        // leave it out are unified.
        .inteiroPequeno(u"ENTRADARETIDA"_s)
        .obrigatoria()
        .padrao(1)
        .impostoEVariacao(u"ENTRET"_s)
        .texto(u"REGRAQTDEFUNC"_s, 100)
        .texto(u"REGRATOTALFOLHAFUNC"_s, 100)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"DATAISSQN"_s})
        .chaveEstrangeira(u"FKOPCAOISSQNESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
