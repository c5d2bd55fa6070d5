#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The rural producers (natural persons) behind a legal entity of the person register: the
// Funrural books look a supplier up here to find the producer who delivered.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"PESSOAPRODUTORRURAL"_s)
        .inteiro(u"CODIGOPESSOA"_s)
        .obrigatoria()
        .inteiro(u"CODIGOPESSOAJURIDICA"_s)
        .obrigatoria()
        .chavePrimaria({u"CODIGOPESSOA"_s, u"CODIGOPESSOAJURIDICA"_s})
        .indice(u"IXPESSOAPRODUTORRURALJURIDICA"_s, {u"CODIGOPESSOAJURIDICA"_s});
});
}  // namespace
