#include "framework/db/Esquema.h"

// The reform's code tables that every IBS/CBS and selective-tax line refers to: each tax situation
// code (CST, three digits) with its tax classifications (six digits), descriptions and legal
// wording. STATUS 0 is active, 1 inactive; a download inserts rows as active.
namespace {

DefinicaoTabela& colunasComuns(DefinicaoTabela& t) {
    return t.texto(QStringLiteral("CODIGOCST"), 3)
        .obrigatoria()
        .texto(QStringLiteral("DESCRICAOCST"), 300)
        .texto(QStringLiteral("CODIGOCLASSTRIB"), 6)
        .obrigatoria()
        .texto(QStringLiteral("DESCRICAOCLASSTRIB"), 160)
        .texto(QStringLiteral("REDACAO"), 700)
        .inteiroPequeno(QStringLiteral("STATUS"))
        .obrigatoria()
        .padrao(0);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    colunasComuns(esquema.tabela(QStringLiteral("CSTIBSCBS")))
        .decimal(QStringLiteral("REDUCAOIBS"), 18, 4)
        .decimal(QStringLiteral("REDUCAOCBS"), 18, 4)
        // "1" when the base is reduced
        .flag(QStringLiteral("REDUCAOBC"))
        .chavePrimaria({QStringLiteral("CODIGOCST"), QStringLiteral("CODIGOCLASSTRIB")});
    colunasComuns(esquema.tabela(QStringLiteral("CSTIMPOSTOSELETIVO")))
        .chavePrimaria({QStringLiteral("CODIGOCST"), QStringLiteral("CODIGOCLASSTRIB")});
});

}  // namespace
