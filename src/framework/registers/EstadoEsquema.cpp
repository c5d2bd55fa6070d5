#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The states (and foreign places, ESTADOBRASIL '0') that addresses, documents and the state tax
// options refer to by their two-letter code. The 27 Brazilian states come as reference data; the
// office keeps the rates, the registration mask and the Simples Nacional agreement.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"ESTADO"_s)
        .texto(u"SIGLAESTADO"_s, 2)
        .texto(u"NOMEESTADO"_s, 40)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOIBGE"_s)
        .flag(u"ESTADOBRASIL"_s)
        .obrigatoria()
        .padrao(true)
        .decimal(u"ALIQICMSINTERNA"_s, 5, 2)
        .decimal(u"ALIQICMSEXTERNA"_s, 5, 2)
        .texto(u"MASCINSCRESTAD"_s, 30)
        .flag(u"SIMPLESFEDERAL"_s)
        .obrigatoria()
        .padrao(false)
        .decimal(u"ALIQSIMPLESFEDERAL"_s, 5, 2)
        .chavePrimaria({u"SIGLAESTADO"_s});
    esquema.dadosReferencia(u"ESTADO"_s, u":/framework/registers/data/ESTADO.csv"_s);
});
}  // namespace
