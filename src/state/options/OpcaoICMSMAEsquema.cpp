#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Maranhao: the CIAP period and the FUMACOP tax code.
// The row in force at a date is the newest one not after it; APURAICMSMA '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("MA"), padroes)
        .inteiroPequeno(QStringLiteral("PERIODOAPUCIAP"))
        .padrao(2)
        .impostoEVariacao(QStringLiteral("FUMACOP"));
});
}  // namespace
