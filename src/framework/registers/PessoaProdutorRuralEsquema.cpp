#include "framework/db/Esquema.h"

// The rural producers (natural persons) behind a legal entity of the person register: the
// Funrural books look a supplier up here to find the producer who delivered.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("PESSOAPRODUTORRURAL"))
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOPESSOAJURIDICA"))
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOPESSOA"), QStringLiteral("CODIGOPESSOAJURIDICA")})
        .indice(QStringLiteral("IXPESSOAPRODUTORRURALJURIDICA"), {QStringLiteral("CODIGOPESSOAJURIDICA")});
});
}  // namespace
