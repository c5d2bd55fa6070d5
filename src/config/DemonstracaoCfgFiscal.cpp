// The demonstration company gets its fiscal configuration: without it the program refuses to
// select its establishments. Only the keys are written; the database gives every other column
// its default, as the configuration screens would.

#include <QVariant>

#include "framework/registers/EmpresaDemonstracao.h"

namespace {

int semearConfiguracaoFiscal() {
    using namespace vorb::demo_company;
    int inseridas = 0;
    if (InserirSeFaltar(QStringLiteral("CFGEMPRESAFIS"), 1, {QStringLiteral("CODIGOEMPRESA")},
                        {CodigoEmpresa}))
        ++inseridas;
    for (const int estab : CodigosEstab)
        if (InserirSeFaltar(QStringLiteral("CFGESTABFIS"), 2,
                            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                            {CodigoEmpresa, estab}))
            ++inseridas;
    return inseridas;
}

const vorb::demo_company::RegistroPassoDemonstracao registro(QStringLiteral("config.CfgFiscal"),
                                                             semearConfiguracaoFiscal);

}  // namespace
