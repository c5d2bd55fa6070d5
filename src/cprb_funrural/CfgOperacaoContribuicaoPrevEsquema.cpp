#include "framework/db/Esquema.h"

// The contribution on gross revenue of each fiscal operation, by validity interval: the economic
// activity code of the EFD-Contribuicoes activity table and the rate.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("CFGOPERACAOCONTRIBUICAOPREV"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOATIVIDADE"))
        .data(QStringLiteral("DATAINICIAL"))
        .obrigatoria()
        .data(QStringLiteral("DATAFINAL"))
        .obrigatoria()
        .decimal(QStringLiteral("ALIQUOTA"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .chavePrimaria({QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("DATAINICIAL")});
});
}  // namespace
