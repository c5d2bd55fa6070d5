#include "framework/db/Esquema.h"

// The states (and foreign places, ESTADOBRASIL '0') that addresses, documents and the state tax
// options refer to by their two-letter code. The 27 Brazilian states come as reference data; the
// office keeps the rates, the registration mask and the Simples Nacional agreement.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("ESTADO"))
        .texto(QStringLiteral("SIGLAESTADO"), 2)
        .texto(QStringLiteral("NOMEESTADO"), 40)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOIBGE"))
        .flag(QStringLiteral("ESTADOBRASIL"))
        .obrigatoria()
        .padrao(true)
        .decimal(QStringLiteral("ALIQICMSINTERNA"), 5, 2)
        .decimal(QStringLiteral("ALIQICMSEXTERNA"), 5, 2)
        .texto(QStringLiteral("MASCINSCRESTAD"), 30)
        .flag(QStringLiteral("SIMPLESFEDERAL"))
        .obrigatoria()
        .padrao(false)
        .decimal(QStringLiteral("ALIQSIMPLESFEDERAL"), 5, 2)
        .chavePrimaria({QStringLiteral("SIGLAESTADO")});
    esquema.dadosReferencia(QStringLiteral("ESTADO"),
                            QStringLiteral(":/framework/registers/data/ESTADO.csv"));
});
}  // namespace
