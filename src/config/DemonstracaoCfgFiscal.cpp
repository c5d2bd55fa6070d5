// The demonstration company gets its fiscal configuration: without it the program refuses to
// select its establishments. Only the keys are written; the database gives every other column
// its default, as the configuration screens would.

#include <QVariant>

#include "framework/registers/EmpresaDemonstracao.h"

using namespace Qt::StringLiterals;

namespace {

int semearConfiguracaoFiscal() {
    using namespace vorb::demo_company;
    int inseridas = 0;
    if (InserirSeFaltar(u"CFGEMPRESAFIS"_s, 1, {u"CODIGOEMPRESA"_s}, {CodigoEmpresa})) ++inseridas;
    for (const int estab : CodigosEstab)
        if (InserirSeFaltar(u"CFGESTABFIS"_s, 2, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s},
                            {CodigoEmpresa, estab}))
            ++inseridas;
    return inseridas;
}

const vorb::demo_company::RegistroPassoDemonstracao registro(u"config.CfgFiscal"_s, semearConfiguracaoFiscal);

}  // namespace
