#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The reform's code tables that every IBS/CBS and selective-tax line refers to: each tax situation
// code (CST, three digits) with its tax classifications (six digits), descriptions and legal
// wording. STATUS 0 is active, 1 inactive; a download inserts rows as active.
namespace {

DefinicaoTabela& colunasComuns(DefinicaoTabela& t) {
    return t.texto(u"CODIGOCST"_s, 3)
        .obrigatoria()
        .texto(u"DESCRICAOCST"_s, 300)
        .texto(u"CODIGOCLASSTRIB"_s, 6)
        .obrigatoria()
        .texto(u"DESCRICAOCLASSTRIB"_s, 160)
        .texto(u"REDACAO"_s, 700)
        .inteiroPequeno(u"STATUS"_s)
        .obrigatoria()
        .padrao(0);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    colunasComuns(esquema.tabela(u"CSTIBSCBS"_s))
        .decimal(u"REDUCAOIBS"_s, 18, 4)
        .decimal(u"REDUCAOCBS"_s, 18, 4)
        // "1" when the base is reduced
        .flag(u"REDUCAOBC"_s)
        .chavePrimaria({u"CODIGOCST"_s, u"CODIGOCLASSTRIB"_s});
    colunasComuns(esquema.tabela(u"CSTIMPOSTOSELETIVO"_s))
        .chavePrimaria({u"CODIGOCST"_s, u"CODIGOCLASSTRIB"_s});
});

}  // namespace
