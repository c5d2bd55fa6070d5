#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The users of the suite. NOMEUSUARIO is the login, unique ignoring case (the code checks
// that; the index keeps exact duplicates out). HASHSENHA holds only the password's salted slow
// hash (argon2id in libsodium's self-describing text), never the password.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"USUARIO"_s)
        .inteiro(u"CODIGOUSUARIO"_s)
        .texto(u"NOMEUSUARIO"_s, 40)
        .obrigatoria()
        .texto(u"HASHSENHA"_s, 255)
        .obrigatoria()
        .flag(u"ADMINISTRADOR"_s)
        .obrigatoria()
        .padrao(false)
        .flag(u"ATIVO"_s)
        .obrigatoria()
        .padrao(true)
        .dataHora(u"DATACADASTRO"_s)
        // Refused logins in a row and the last one: the wait they earn holds for every program.
        .inteiro(u"FALHASLOGIN"_s)
        .obrigatoria()
        .padrao(0)
        .dataHora(u"ULTIMAFALHALOGIN"_s)
        .chavePrimaria({u"CODIGOUSUARIO"_s})
        .indiceUnico(u"IXUSUARIONOME"_s, {u"NOMEUSUARIO"_s});
});
}  // namespace
