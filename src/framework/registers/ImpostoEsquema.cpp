#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The suite's register of tax codes: each collection code and variation belongs to a group of
// the tax catalogue ("1.03" IPI, "3" ISSQN, "2.01" ...) and has its assessment period (3 ten-day,
// 4 fortnightly, 5 monthly ...). The option records check the codes they carry against it.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"IMPOSTO"_s)
        .inteiro(u"CODIGOIMPOSTO"_s)
        .obrigatoria()
        .inteiroPequeno(u"VARIACAOIMPOSTO"_s)
        .obrigatoria()
        .texto(u"DESCRIMPOSTO"_s, 100)
        .texto(u"CODIGOGRUPOIMPOSTO"_s, 10)
        .inteiroPequeno(u"PERIODOAPURACAO"_s)
        .inteiroPequeno(u"CODIGOMOEDA"_s)
        .chavePrimaria({u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s});
});
}  // namespace
