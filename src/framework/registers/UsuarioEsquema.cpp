#include "framework/db/Esquema.h"

// The users of the suite. NOMEUSUARIO is the login, unique ignoring case (the code checks
// that; the index keeps exact duplicates out). HASHSENHA holds only the password's salted slow
// hash (argon2id in libsodium's self-describing text), never the password.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("USUARIO"))
        .inteiro(QStringLiteral("CODIGOUSUARIO"))
        .texto(QStringLiteral("NOMEUSUARIO"), 40)
        .obrigatoria()
        .texto(QStringLiteral("HASHSENHA"), 255)
        .obrigatoria()
        .flag(QStringLiteral("ADMINISTRADOR"))
        .obrigatoria()
        .padrao(false)
        .flag(QStringLiteral("ATIVO"))
        .obrigatoria()
        .padrao(true)
        .dataHora(QStringLiteral("DATACADASTRO"))
        // Refused logins in a row and the last one: the wait they earn holds for every program.
        .inteiro(QStringLiteral("FALHASLOGIN"))
        .obrigatoria()
        .padrao(0)
        .dataHora(QStringLiteral("ULTIMAFALHALOGIN"))
        .chavePrimaria({QStringLiteral("CODIGOUSUARIO")})
        .indiceUnico(QStringLiteral("IXUSUARIONOME"), {QStringLiteral("NOMEUSUARIO")});
});
}  // namespace
