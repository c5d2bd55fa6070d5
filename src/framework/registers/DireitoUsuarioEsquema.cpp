#include "framework/db/Esquema.h"

// The rights granted or refused to each user, one row per user and right name (the name of the
// action that carries the right, upper case). DIREITO is one character: '8' grants.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("DIREITOUSUARIO"))
        .inteiro(QStringLiteral("CODIGOUSUARIO"))
        .texto(QStringLiteral("NOMEDIREITO"), 100)
        .caractere(QStringLiteral("DIREITO"), 1)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOUSUARIO"), QStringLiteral("NOMEDIREITO")})
        .chaveEstrangeira(QStringLiteral("FKDIREITOUSUARIOUSUARIO"), {QStringLiteral("CODIGOUSUARIO")},
                          QStringLiteral("USUARIO"), {}, AcaoExclusao::Cascata);
});
}  // namespace
