#include "framework/db/Esquema.h"

// The other documents and operations of EFD-Contribuicoes block F (records F100/F525): an
// acquisition or a revenue with its PIS and COFINS, one row per operation numbered within the
// establishment.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("EFDF100DEMAISDOC"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiro(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("INDOPER"))
        .obrigatoria()
        .padrao(0)
        .texto(QStringLiteral("FORMAFATURAMENTO"), 10)
        .caractere(QStringLiteral("CONSIDERAPROPORC"), 1)
        .obrigatoria()
        .caractere(QStringLiteral("COMPENSARETENCAO"), 1)
        .padrao(QStringLiteral("1"))
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .decimal(QStringLiteral("VALOROPER"), 18, 2)
        .obrigatoria()
        .decimal(QStringLiteral("BASECALCULO"), 18, 2)
        .obrigatoria()
        .inteiro(QStringLiteral("CST"))
        .obrigatoria()
        .decimal(QStringLiteral("ALIQPIS"), 18, 4)
        .obrigatoria()
        .decimal(QStringLiteral("VALORPIS"), 18, 2)
        .obrigatoria()
        .texto(QStringLiteral("TIPOCREDITO"), 20)
        .texto(QStringLiteral("TIPODEBITO"), 20)
        .inteiro(QStringLiteral("CSTCOFINS"))
        .obrigatoria()
        .decimal(QStringLiteral("ALIQCOFINS"), 18, 4)
        .obrigatoria()
        .decimal(QStringLiteral("VALORCOFINS"), 18, 2)
        .obrigatoria()
        .texto(QStringLiteral("TIPOCREDITOCOFINS"), 20)
        .texto(QStringLiteral("TIPODEBITOCOFINS"), 20)
        .caractere(QStringLiteral("COMPENSACRED"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .inteiroPequeno(QStringLiteral("ORIGEMCREDITO"))
        .obrigatoria()
        .padrao(0)
        .inteiroGrande(QStringLiteral("CONTACTB"))
        .inteiroGrande(QStringLiteral("CODIGOCENTROCUSTO"))
        .texto(QStringLiteral("DESCRICAO"), 100)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .padrao(2)
        .caractere(QStringLiteral("DETALHARDIMOB"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("SEQ")})
        .indice(
            QStringLiteral("IXEFDF100DEMAISDOCDATA"),
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("DATALCTOFIS")})
        .chaveEstrangeira(QStringLiteral("FKEFDF100DEMAISDOCESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
