#include "framework/db/Esquema.h"

// The dated IPI option rows of each establishment: from DATAIPI on, whether it assesses IPI
// (APURAIPI '1') and how. The row in force at a date is the newest one not after it; a row with
// APURAIPI '0' closes the option from its date on. The IPI option reader and the IPI assessment
// driver read these columns.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("OPCAOIPI"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .data(QStringLiteral("DATAIPI"))
        .obrigatoria()
        .flag(QStringLiteral("APURAIPI"))
        .obrigatoria()
        .padrao(true)
        .impostoEVariacao()
        .inteiroPequeno(QStringLiteral("TIPOAPURACAO"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("PERIODOAPUIPI"))
        .padrao(3)
        .inteiroPequeno(QStringLiteral("TIPOESTABELECIMENTO"))
        .padrao(0)
        .inteiroPequeno(QStringLiteral("TIPOEMPDIPI"))
        .padrao(1)
        .texto(QStringLiteral("OBSERVOPCAOIPI"), 100)
        .inteiroPequeno(QStringLiteral("TIPOLIVRO"))
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("DATAIPI")})
        .chaveEstrangeira(QStringLiteral("FKOPCAOIPIESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
