#include "books/entry/LctoFisEsquemaComum.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::entry_schema::tabelaPisCofinsItem(esquema, u"SAI"_s, u"DEBITO"_s);
});
}  // namespace
