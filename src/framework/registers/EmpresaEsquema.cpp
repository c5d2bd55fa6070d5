#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The companies the office keeps books for. CODIGOEMPRESA is the first key of almost every
// table; the company's own tax id (a CNPJ, or the CPF of a person who keeps books) is the root
// its establishments share.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"EMPRESA"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .texto(u"NOMEEMPRESA"_s, 100)
        .obrigatoria()
        .texto(u"APELIDOEMPRESA"_s, 40)
        .inteiroPequeno(u"TIPOINSCR"_s)
        .obrigatoria()
        .padrao(2)
        .texto(u"INSCRFEDERAL"_s, 18)
        .dataHora(u"DATACADASTRO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s})
        .indice(u"IXEMPRESANOME"_s, {u"NOMEEMPRESA"_s});
});
}  // namespace
