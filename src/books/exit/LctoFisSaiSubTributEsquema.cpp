#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// LCTOFISSAISUBTRIBUT: the ICMS substitution lines of an exit document (numbered by SEQ): the ST
// base and value, the own ICMS, the previously withheld ST, the effective ICMS, the FCP-ST, the
// anticipation kind, the fiscal operation that carries the value into the ST assessment and an
// optional SPED observation.
namespace {

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    DefinicaoTabela& t = esquema.tabela(u"LCTOFISSAISUBTRIBUT"_s)
                             .inteiroPequeno(u"CODIGOEMPRESA"_s)
                             .obrigatoria()
                             .inteiroGrande(u"CHAVELCTOFISSAI"_s)
                             .obrigatoria()
                             .inteiroPequeno(u"SEQ"_s)
                             .obrigatoria()
                             .inteiroPequeno(u"CODIGOESTAB"_s)
                             .obrigatoria()
                             .data(u"DATALCTOFIS"_s)
                             .obrigatoria()
                             .decimal(u"VALORDESPESA"_s, 18, 2)
                             .obrigatoria()
                             .padrao(0)
                             .inteiroPequeno(u"CODIGOANTECIPACAO"_s)
                             .obrigatoria()
                             .padrao(0)
                             .inteiroGrande(u"CODIGOPRODUTO"_s)
                             .inteiro(u"CODIGOCFOP"_s)
                             .obrigatoria()
                             .decimal(u"ALIQIMPOSTOCFOP"_s, 18, 2)
                             .obrigatoria()
                             .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
                             .obrigatoria()
                             .decimal(u"MVAST"_s, 18, 4)
                             .decimal(u"BASECALCULOSUBTRIBUT"_s, 18, 2)
                             .obrigatoria()
                             .padrao(0)
                             .decimal(u"VALORSUBTRIBUT"_s, 18, 2)
                             .obrigatoria()
                             .padrao(0);
    for (const QString& valor : {u"BASECALCICMSPROP"_s, u"VALORICMSPROP"_s}) t.decimal(valor, 18, 2);
    t.texto(u"SIGLAESTADO"_s, 2).decimal(u"ALIQICMSSUPORT"_s, 18, 4);
    for (const QString& valor :
         {u"VALORICMSSUBSTITUIDO"_s, u"BCSTRETIDOANT"_s, u"VALORSTRETIDOANT"_s, u"VALORFCPSTRETIDOANT"_s})
        t.decimal(valor, 18, 2);
    t.decimal(u"ALIQICMSEFETIVO"_s, 18, 2)
        .decimal(u"REDUCAOBCICMSEFETIVO"_s, 18, 2)
        .decimal(u"BCICMSEFETIVO"_s, 18, 2)
        .decimal(u"VALORICMSEFETIVO"_s, 18, 2)
        .texto(u"CODIGOAJUSTE"_s, 20)
        .texto(u"CODIGOOBS"_s, 6)
        .texto(u"COMPLOBS"_s, 300)
        .decimal(u"VALORFCPST"_s, 18, 2)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFISSAI"_s, u"SEQ"_s});
});

}  // namespace
