#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The PIS/COFINS debit and credit adjustments of EFD-Contribuicoes: nature and code from the
// SPED tables, and the rates that the detail lines apply (a percentage, or a value per unit for
// the natures measured by quantity); and the detail lines of each adjustment (operation date,
// base, quantity, CSTs, values and account), which go with their adjustment.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"EFDAJUSTEPISCOFINS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .padrao(1)
        .inteiro(u"SEQ"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"TIPOAJUSTE"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"INDAJUSTE"_s)
        .obrigatoria()
        .padrao(0)
        .texto(u"NATAJUSTE"_s, 20)
        .obrigatoria()
        .texto(u"CODIGOAJUSTE"_s, 20)
        .obrigatoria()
        .inteiroPequeno(u"TIPOAPURACAO"_s)
        .obrigatoria()
        .inteiroPequeno(u"TIPORECEITA"_s)
        .padrao(1)
        .decimal(u"ALIQAJUSTEPIS"_s, 18, 4)
        .decimal(u"ALIQAJUSTECOFINS"_s, 18, 4)
        .texto(u"NUMPROCESSO"_s, 100)
        .texto(u"DESCAJUSTE"_s, 100)
        .inteiroGrande(u"CHAVELCTOFISENT"_s)
        .inteiroGrande(u"CHAVELCTOFISSAI"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"SEQ"_s})
        .chaveEstrangeira(u"FKEFDAJUSTEPISCOFINSESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s,
                          {}, AcaoExclusao::Cascata);
    const QStringList chaveAjuste = {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"SEQ"_s};
    esquema.tabela(u"EFDAJUSTEPISCOFINSDET"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"SEQ"_s)
        .obrigatoria()
        .inteiroPequeno(u"SEQAJUSTE"_s)
        .obrigatoria()
        .data(u"DATAOPERACAO"_s)
        .obrigatoria()
        .decimal(u"BASECALCULOPISCOFINS"_s, 18, 2)
        .obrigatoria()
        .decimal(u"QUANTIDADE"_s, 18, 4)
        .obrigatoria()
        .inteiro(u"CSTPIS"_s)
        .decimal(u"VLRAJUSTEPIS"_s, 18, 2)
        .obrigatoria()
        .inteiro(u"CSTCOFINS"_s)
        .decimal(u"VLRAJUSTECOFINS"_s, 18, 2)
        .obrigatoria()
        .texto(u"DESCAJUSTE"_s, 100)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .inteiroGrande(u"CONTACTB"_s)
        .texto(u"DESCRCOMPL"_s, 300)
        .chavePrimaria(chaveAjuste + QStringList{u"SEQAJUSTE"_s})
        .chaveEstrangeira(u"FKEFDAJUSTEPISCOFINSDETAJUSTE"_s, chaveAjuste, u"EFDAJUSTEPISCOFINS"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
