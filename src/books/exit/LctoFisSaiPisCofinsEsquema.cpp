#include "books/entry/LctoFisEsquemaComum.h"
#include "framework/db/Esquema.h"

namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::entry_schema::tabelaPisCofinsItem(esquema, QStringLiteral("SAI"), QStringLiteral("DEBITO"));
});
}  // namespace
