#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated option of a company for the old Simples Federal (ended on 1 July 2007): the tax code
// of its payment, its size class and the facts that raise its rates.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {QStringLiteral("OPCAOSIMPLESFEDERAL"), QStringLiteral("APURASIMPLESFEDERAL"),
                  QStringLiteral("DATASIMPLESFEDERAL"), false})
        .impostoEVariacao()
        .inteiroPequeno(QStringLiteral("TIPOEMPRESA"))
        .padrao(1)
        .caractere(QStringLiteral("CONTRIBIPI"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("CONTRIBISS"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("CONTRIBALIQDIFERENCIADA"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("OBSERVOPCAOSIMPLESFEDERAL"), 100);
});
}  // namespace
