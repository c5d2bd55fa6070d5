#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Alagoas: besides the common columns, the fixed monthly
// estimate with its value and accounting table, the inventory and stock criteria and the energy meter. The
// row in force at a date is the newest one not after it; APURAICMSAL '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"AL"_s, padroes)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"ESTIMATIVAFISCAL"_s, 1)
        .padrao(u"1"_s)
        .decimal(u"VALORESTIMATIVAFISCAL"_s, 18, 2)
        .inteiroPequeno(u"CODIGOTABELACTBFISESTFISCAL"_s)
        .texto(u"REGRAQTDEFUNC"_s, 100)
        .caractere(u"CRITERIOAPURACAO"_s, 1)
        .padrao(u"R"_s)
        .caractere(u"CONTROLEINVENTARIO"_s, 1)
        .padrao(u"A"_s)
        .caractere(u"CALCULOESTOQUE"_s, 1)
        .padrao(u"M"_s)
        .texto(u"MEDIDORENERGIA"_s, 12);
});
}  // namespace
