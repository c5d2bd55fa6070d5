#include "framework/db/Esquema.h"

// The IBS/CBS situation and tax classification of the NBS (service) codes of a company, one row
// per period of validity: a row applies up to its DATAFIM, the row without one is the current.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("NBSRELACIBSCBS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .texto(QStringLiteral("CODIGONBS"), 12)
        .obrigatoria()
        .texto(QStringLiteral("CODIGOCST"), 3)
        .texto(QStringLiteral("CODIGOCLASSTRIB"), 6)
        .inteiro(QStringLiteral("SEQUENCIA"))
        .data(QStringLiteral("DATAFIM"))
        .inteiro(QStringLiteral("REGRAPORPRODUTO"))
        .padrao(0)
        .inteiro(QStringLiteral("ORIGEMDADO"))
        .inteiroPequeno(QStringLiteral("POSSUIEXCECAO"))
        .padrao(0)
        .inteiro(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORAATUALIZACAO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOCST"),
                        QStringLiteral("CODIGOCLASSTRIB"), QStringLiteral("SEQUENCIA")})
        .indice(QStringLiteral("IXNBSRELACIBSCBSNBS"),
                {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGONBS")})
        .chaveEstrangeira(QStringLiteral("FKNBSRELACIBSCBSEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"), {}, AcaoExclusao::Cascata);
});
}  // namespace
