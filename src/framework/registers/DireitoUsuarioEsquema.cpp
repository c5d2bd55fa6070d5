#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The rights granted or refused to each user, one row per user and right name (the name of the
// action that carries the right, upper case). DIREITO is one character: '8' grants.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"DIREITOUSUARIO"_s)
        .inteiro(u"CODIGOUSUARIO"_s)
        .texto(u"NOMEDIREITO"_s, 100)
        .caractere(u"DIREITO"_s, 1)
        .obrigatoria()
        .chavePrimaria({u"CODIGOUSUARIO"_s, u"NOMEDIREITO"_s})
        .chaveEstrangeira(u"FKDIREITOUSUARIOUSUARIO"_s, {u"CODIGOUSUARIO"_s}, u"USUARIO"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
