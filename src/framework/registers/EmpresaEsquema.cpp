#include "framework/db/Esquema.h"

// The companies the office keeps books for. CODIGOEMPRESA is the first key of almost every
// table; the company's own tax id (a CNPJ, or the CPF of a person who keeps books) is the root
// its establishments share.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("EMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .texto(QStringLiteral("NOMEEMPRESA"), 100)
        .obrigatoria()
        .texto(QStringLiteral("APELIDOEMPRESA"), 40)
        .inteiroPequeno(QStringLiteral("TIPOINSCR"))
        .obrigatoria()
        .padrao(2)
        .texto(QStringLiteral("INSCRFEDERAL"), 18)
        .dataHora(QStringLiteral("DATACADASTRO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA")})
        .indice(QStringLiteral("IXEMPRESANOME"), {QStringLiteral("NOMEEMPRESA")});
});
}  // namespace
