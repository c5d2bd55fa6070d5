#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The other documents and operations of EFD-Contribuicoes block F (records F100/F525): an
// acquisition or a revenue with its PIS and COFINS, one row per operation numbered within the
// establishment.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"EFDF100DEMAISDOC"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"SEQ"_s)
        .obrigatoria()
        .inteiroPequeno(u"INDOPER"_s)
        .obrigatoria()
        .padrao(0)
        .texto(u"FORMAFATURAMENTO"_s, 10)
        .caractere(u"CONSIDERAPROPORC"_s, 1)
        .obrigatoria()
        .caractere(u"COMPENSARETENCAO"_s, 1)
        .padrao(u"1"_s)
        .inteiro(u"CODIGOPESSOA"_s)
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .decimal(u"VALOROPER"_s, 18, 2)
        .obrigatoria()
        .decimal(u"BASECALCULO"_s, 18, 2)
        .obrigatoria()
        .inteiro(u"CST"_s)
        .obrigatoria()
        .decimal(u"ALIQPIS"_s, 18, 4)
        .obrigatoria()
        .decimal(u"VALORPIS"_s, 18, 2)
        .obrigatoria()
        .texto(u"TIPOCREDITO"_s, 20)
        .texto(u"TIPODEBITO"_s, 20)
        .inteiro(u"CSTCOFINS"_s)
        .obrigatoria()
        .decimal(u"ALIQCOFINS"_s, 18, 4)
        .obrigatoria()
        .decimal(u"VALORCOFINS"_s, 18, 2)
        .obrigatoria()
        .texto(u"TIPOCREDITOCOFINS"_s, 20)
        .texto(u"TIPODEBITOCOFINS"_s, 20)
        .caractere(u"COMPENSACRED"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .inteiroPequeno(u"ORIGEMCREDITO"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroGrande(u"CONTACTB"_s)
        .inteiroGrande(u"CODIGOCENTROCUSTO"_s)
        .texto(u"DESCRICAO"_s, 100)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .padrao(2)
        .caractere(u"DETALHARDIMOB"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"SEQ"_s})
        .indice(u"IXEFDF100DEMAISDOCDATA"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"DATALCTOFIS"_s})
        .chaveEstrangeira(u"FKEFDF100DEMAISDOCESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s,
                          {}, AcaoExclusao::Cascata);
});
}  // namespace
