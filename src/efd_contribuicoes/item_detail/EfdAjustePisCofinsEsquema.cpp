#include "framework/db/Esquema.h"

// The PIS/COFINS debit and credit adjustments of EFD-Contribuicoes: nature and code from the
// SPED tables, and the rates that the detail lines apply (a percentage, or a value per unit for
// the natures measured by quantity); and the detail lines of each adjustment (operation date,
// base, quantity, CSTs, values and account), which go with their adjustment.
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
    const QStringList chaveAjuste = {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                                     QStringLiteral("SEQ")};
    esquema.tabela(QStringLiteral("EFDAJUSTEPISCOFINSDET"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiro(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQAJUSTE"))
        .obrigatoria()
        .data(QStringLiteral("DATAOPERACAO"))
        .obrigatoria()
        .decimal(QStringLiteral("BASECALCULOPISCOFINS"), 18, 2)
        .obrigatoria()
        .decimal(QStringLiteral("QUANTIDADE"), 18, 4)
        .obrigatoria()
        .inteiro(QStringLiteral("CSTPIS"))
        .decimal(QStringLiteral("VLRAJUSTEPIS"), 18, 2)
        .obrigatoria()
        .inteiro(QStringLiteral("CSTCOFINS"))
        .decimal(QStringLiteral("VLRAJUSTECOFINS"), 18, 2)
        .obrigatoria()
        .texto(QStringLiteral("DESCAJUSTE"), 100)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .inteiroGrande(QStringLiteral("CONTACTB"))
        .texto(QStringLiteral("DESCRCOMPL"), 300)
        .chavePrimaria(chaveAjuste + QStringList{QStringLiteral("SEQAJUSTE")})
        .chaveEstrangeira(QStringLiteral("FKEFDAJUSTEPISCOFINSDETAJUSTE"), chaveAjuste,
                          QStringLiteral("EFDAJUSTEPISCOFINS"), {}, AcaoExclusao::Cascata);
});
}  // namespace
