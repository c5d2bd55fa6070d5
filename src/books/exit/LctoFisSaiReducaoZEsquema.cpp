#include "framework/db/Esquema.h"

// The daily closing report (Reducao Z) of a fiscal printer, booked as a record of its own: the
// coupon range, the printer's counters, the gross, grand and net totals and the day's ICMS and
// ISSQN deductions. CODIGOREDUCAOZ is numbered per company.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& t = esquema.tabela(QStringLiteral("LCTOFISSAIREDUCAOZ"));
    t.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOREDUCAOZ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOIMPRESSORAFISCAL"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiro(QStringLiteral("CUPOMINICIAL"))
        .inteiro(QStringLiteral("CUPOMFINAL"))
        .inteiro(QStringLiteral("CONTADORREDUCAOZ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CONTADORREINICIOOPERACAO"))
        .obrigatoria()
        .inteiro(QStringLiteral("NROMAPARESUMO"));
    for (const char* valor :
         {"TOTALBRUTO", "TOTALGERAL", "VENDALIQUIDA", "VALORSUBTRIBUTICMS", "VALORISENTOICMS",
          "VALORNAOINCIDENCIAICMS", "VALORCANCELADOICMS", "VALORDESCONTOICMS", "VALORACRESCIMOICMS",
          "VALORSUBTRIBUTISSQN", "VALORISENTOISSQN", "VALORNAOINCIDENCIAISSQN", "VALORCANCELADOISSQN",
          "VALORDESCONTOISSQN", "VALORACRESCIMOISSQN"})
        t.decimal(QLatin1String(valor), 18, 2).obrigatoria().padrao(0);
    for (const char* valor : {"OPNAOFIS", "OPNAOFISCANC", "OPNAOFISDESC", "OPNAOFISACRES", "TOTALIOF"})
        t.decimal(QLatin1String(valor), 18, 2);
    t.texto(QStringLiteral("OBSERVREDUCAOZ"), 100)
        .inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORALCTOREDZ"))
        .obrigatoria()
        .texto(QStringLiteral("CHAVEORIGEM"), 25)
        // 1 generated, 2 typed, 3 imported
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOREDUCAOZ")})
        .indice(QStringLiteral("IXLCTOFISSAIREDUCAOZIMPRESSORA"),
                {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                 QStringLiteral("CODIGOIMPRESSORAFISCAL"), QStringLiteral("DATALCTOFIS")});
});
}  // namespace
