#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Rio de Janeiro: the import ICMS, FECP, rate-variation,
// ST-FECP, FOT and FEEF tax codes and the CIAP period. The row in force at a date is the newest one not after
// it; APURAICMSRJ '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"RJ"_s, padroes)
        .caractere(u"ESTABPRINCIPALESTADO"_s, 1)
        .caractere(u"ESTABUNICONACIONAL"_s, 1)
        .texto(u"GERARDETREGE116PORNF"_s, 1)
        .padrao(u"0"_s)
        .texto(u"CREDPRESTRANSP"_s, 1)
        .padrao(u"0"_s)
        .inteiroPequeno(u"TIPOSUBTRIBUT"_s)
        .padrao(0)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(2)
        .impostoEVariacao(u"ICMSIMP"_s)
        .impostoEVariacao(u"FECP"_s)
        .impostoEVariacao(u"VARIAALIQ"_s)
        .impostoEVariacao(u"ICMSSTFECP"_s)
        .impostoEVariacao(u"IMPORTACAO"_s)
        .impostoEVariacao(u"ICMSFOT"_s)
        .impostoEVariacao(u"FEEF"_s);
});
}  // namespace
