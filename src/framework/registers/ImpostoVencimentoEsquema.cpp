#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The due dates of a tax code: for each span of assessment periods, the due date of the first
// instalment. Assessments read the row whose span holds the period they close.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"IMPOSTOVENCIMENTO"_s)
        .inteiro(u"CODIGOIMPOSTO"_s)
        .obrigatoria()
        .inteiroPequeno(u"VARIACAOIMPOSTO"_s)
        .obrigatoria()
        .data(u"PERIODOAPURACAOINICIAL"_s)
        .obrigatoria()
        .data(u"PERIODOAPURACAOFINAL"_s)
        .obrigatoria()
        .data(u"VENCIMENTOQUOTA1"_s)
        .chavePrimaria({u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s, u"PERIODOAPURACAOINICIAL"_s});
});
}  // namespace
