#include "framework/db/Esquema.h"

// The PIS/COFINS debit and credit adjustments of EFD-Contribuicoes: nature and code from the
// SPED tables, and the rates that the detail lines apply (a percentage, or a value per unit for
// the natures measured by quantity).
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("EFDAJUSTEPISCOFINS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .padrao(1)
        .inteiro(QStringLiteral("SEQ"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("TIPOAJUSTE"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("INDAJUSTE"))
        .obrigatoria()
        .padrao(0)
        .texto(QStringLiteral("NATAJUSTE"), 20)
        .obrigatoria()
        .texto(QStringLiteral("CODIGOAJUSTE"), 20)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("TIPOAPURACAO"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("TIPORECEITA"))
        .padrao(1)
        .decimal(QStringLiteral("ALIQAJUSTEPIS"), 18, 4)
        .decimal(QStringLiteral("ALIQAJUSTECOFINS"), 18, 4)
        .texto(QStringLiteral("NUMPROCESSO"), 100)
        .texto(QStringLiteral("DESCAJUSTE"), 100)
        .inteiroGrande(QStringLiteral("CHAVELCTOFISENT"))
        .inteiroGrande(QStringLiteral("CHAVELCTOFISSAI"))
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("SEQ")})
        .chaveEstrangeira(QStringLiteral("FKEFDAJUSTEPISCOFINSESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
