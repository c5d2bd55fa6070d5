#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The daily closing report (Reducao Z) of a fiscal printer, booked as a record of its own: the
// coupon range, the printer's counters, the gross, grand and net totals and the day's ICMS and
// ISSQN deductions. CODIGOREDUCAOZ is numbered per company.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& t = esquema.tabela(u"LCTOFISSAIREDUCAOZ"_s);
    t.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiro(u"CODIGOREDUCAOZ"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOIMPRESSORAFISCAL"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiro(u"CUPOMINICIAL"_s)
        .inteiro(u"CUPOMFINAL"_s)
        .inteiro(u"CONTADORREDUCAOZ"_s)
        .obrigatoria()
        .inteiroPequeno(u"CONTADORREINICIOOPERACAO"_s)
        .obrigatoria()
        .inteiro(u"NROMAPARESUMO"_s);
    for (const char* valor :
         {"TOTALBRUTO", "TOTALGERAL", "VENDALIQUIDA", "VALORSUBTRIBUTICMS", "VALORISENTOICMS",
          "VALORNAOINCIDENCIAICMS", "VALORCANCELADOICMS", "VALORDESCONTOICMS", "VALORACRESCIMOICMS",
          "VALORSUBTRIBUTISSQN", "VALORISENTOISSQN", "VALORNAOINCIDENCIAISSQN", "VALORCANCELADOISSQN",
          "VALORDESCONTOISSQN", "VALORACRESCIMOISSQN"})
        t.decimal(QLatin1String(valor), 18, 2).obrigatoria().padrao(0);
    for (const char* valor : {"OPNAOFIS", "OPNAOFISCANC", "OPNAOFISDESC", "OPNAOFISACRES", "TOTALIOF"})
        t.decimal(QLatin1String(valor), 18, 2);
    t.texto(u"OBSERVREDUCAOZ"_s, 100)
        .inteiroPequeno(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORALCTOREDZ"_s)
        .obrigatoria()
        .texto(u"CHAVEORIGEM"_s, 25)
        // 1 generated, 2 typed, 3 imported
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOREDUCAOZ"_s})
        .indice(u"IXLCTOFISSAIREDUCAOZIMPRESSORA"_s,
                {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOIMPRESSORAFISCAL"_s, u"DATALCTOFIS"_s});
});
}  // namespace
