#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Alagoas: besides the common columns, the fixed monthly
// estimate with its value and accounting table, the inventory and stock criteria and the energy meter. The
// row in force at a date is the newest one not after it; APURAICMSAL '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("AL"), padroes)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("ESTIMATIVAFISCAL"), 1)
        .padrao(QStringLiteral("1"))
        .decimal(QStringLiteral("VALORESTIMATIVAFISCAL"), 18, 2)
        .inteiroPequeno(QStringLiteral("CODIGOTABELACTBFISESTFISCAL"))
        .texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .caractere(QStringLiteral("CRITERIOAPURACAO"), 1)
        .padrao(QStringLiteral("R"))
        .caractere(QStringLiteral("CONTROLEINVENTARIO"), 1)
        .padrao(QStringLiteral("A"))
        .caractere(QStringLiteral("CALCULOESTOQUE"), 1)
        .padrao(QStringLiteral("M"))
        .texto(QStringLiteral("MEDIDORENERGIA"), 12);
});
}  // namespace
