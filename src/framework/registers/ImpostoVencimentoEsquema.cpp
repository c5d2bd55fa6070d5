#include "framework/db/Esquema.h"

// The due dates of a tax code: for each span of assessment periods, the due date of the first
// instalment. Assessments read the row whose span holds the period they close.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("IMPOSTOVENCIMENTO"))
        .inteiro(QStringLiteral("CODIGOIMPOSTO"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("VARIACAOIMPOSTO"))
        .obrigatoria()
        .data(QStringLiteral("PERIODOAPURACAOINICIAL"))
        .obrigatoria()
        .data(QStringLiteral("PERIODOAPURACAOFINAL"))
        .obrigatoria()
        .data(QStringLiteral("VENCIMENTOQUOTA1"))
        .chavePrimaria({QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("VARIACAOIMPOSTO"),
                        QStringLiteral("PERIODOAPURACAOINICIAL")});
});
}  // namespace
