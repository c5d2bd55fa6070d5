#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The IBS/CBS situation and tax classification of the NBS (service) codes of a company, one row
// per period of validity: a row applies up to its DATAFIM, the row without one is the current.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"NBSRELACIBSCBS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .texto(u"CODIGONBS"_s, 12)
        .obrigatoria()
        .texto(u"CODIGOCST"_s, 3)
        .texto(u"CODIGOCLASSTRIB"_s, 6)
        .inteiro(u"SEQUENCIA"_s)
        .data(u"DATAFIM"_s)
        .inteiro(u"REGRAPORPRODUTO"_s)
        .padrao(0)
        .inteiro(u"ORIGEMDADO"_s)
        .inteiroPequeno(u"POSSUIEXCECAO"_s)
        .padrao(0)
        .inteiro(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORAATUALIZACAO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOCST"_s, u"CODIGOCLASSTRIB"_s, u"SEQUENCIA"_s})
        .indice(u"IXNBSRELACIBSCBSNBS"_s, {u"CODIGOEMPRESA"_s, u"CODIGONBS"_s})
        .chaveEstrangeira(u"FKNBSRELACIBSCBSEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
