#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The dated IPI option rows of each establishment: from DATAIPI on, whether it assesses IPI
// (APURAIPI '1') and how. The row in force at a date is the newest one not after it; a row with
// APURAIPI '0' closes the option from its date on. The IPI option reader and the IPI assessment
// driver read these columns.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"OPCAOIPI"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .data(u"DATAIPI"_s)
        .obrigatoria()
        .flag(u"APURAIPI"_s)
        .obrigatoria()
        .padrao(true)
        .impostoEVariacao()
        .inteiroPequeno(u"TIPOAPURACAO"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"PERIODOAPUIPI"_s)
        .padrao(3)
        .inteiroPequeno(u"TIPOESTABELECIMENTO"_s)
        .padrao(0)
        .inteiroPequeno(u"TIPOEMPDIPI"_s)
        .padrao(1)
        .texto(u"OBSERVOPCAOIPI"_s, 100)
        .inteiroPequeno(u"TIPOLIVRO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"DATAIPI"_s})
        .chaveEstrangeira(u"FKOPCAOIPIESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
