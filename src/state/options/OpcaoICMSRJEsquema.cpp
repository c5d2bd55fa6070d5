#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Rio de Janeiro: the import ICMS, FECP, rate-variation,
// ST-FECP, FOT and FEEF tax codes and the CIAP period. The row in force at a date is the newest one not after
// it; APURAICMSRJ '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("RJ"), padroes)
        .caractere(QStringLiteral("ESTABPRINCIPALESTADO"), 1)
        .caractere(QStringLiteral("ESTABUNICONACIONAL"), 1)
        .texto(QStringLiteral("GERARDETREGE116PORNF"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CREDPRESTRANSP"), 1)
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("TIPOSUBTRIBUT"))
        .padrao(0)
        .inteiroPequeno(QStringLiteral("PERIODOAPUCIAP"))
        .padrao(2)
        .impostoEVariacao(QStringLiteral("ICMSIMP"))
        .impostoEVariacao(QStringLiteral("FECP"))
        .impostoEVariacao(QStringLiteral("VARIAALIQ"))
        .impostoEVariacao(QStringLiteral("ICMSSTFECP"))
        .impostoEVariacao(QStringLiteral("IMPORTACAO"))
        .impostoEVariacao(QStringLiteral("ICMSFOT"))
        .impostoEVariacao(QStringLiteral("FEEF"));
});
}  // namespace
