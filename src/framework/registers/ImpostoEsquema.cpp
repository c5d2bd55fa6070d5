#include "framework/db/Esquema.h"

// The suite's register of tax codes: each collection code and variation belongs to a group of
// the tax catalogue ("1.03" IPI, "3" ISSQN, "2.01" ...) and has its assessment period (3 ten-day,
// 4 fortnightly, 5 monthly ...). The option records check the codes they carry against it.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("IMPOSTO"))
        .inteiro(QStringLiteral("CODIGOIMPOSTO"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("VARIACAOIMPOSTO"))
        .obrigatoria()
        .texto(QStringLiteral("DESCRIMPOSTO"), 100)
        .texto(QStringLiteral("CODIGOGRUPOIMPOSTO"), 10)
        .inteiroPequeno(QStringLiteral("PERIODOAPURACAO"))
        .inteiroPequeno(QStringLiteral("CODIGOMOEDA"))
        .chavePrimaria({QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("VARIACAOIMPOSTO")});
});
}  // namespace
