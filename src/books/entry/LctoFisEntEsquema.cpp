#include "books/entry/LctoFisEsquemaComum.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The entry book: one LCTOFISENT row per document received by an establishment, its CFOP lines
// (one per tax kind, CFOP and rate) and its items. The key CHAVELCTOFISENT comes from the
// per-company generator "DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)". Columns the screens require
// but that have no default stay nullable, so that services and imports can write a document with
// only what they know; required values with a natural default (money 0, flags '0') are NOT NULL.
// Detail rows are removed by the book itself before its document, so the foreign keys restrict.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    DefinicaoTabela& documento = esquema.tabela("LCTOFISENT");
    documento.inteiroPequeno("CODIGOEMPRESA")
        .inteiroGrande("CHAVELCTOFISENT")
        .inteiroPequeno("CODIGOESTAB")
        .obrigatoria()
        .inteiro("CODIGOPESSOA")
        .obrigatoria()
        .inteiroGrande("NUMERONF")
        .obrigatoria()
        .texto("ESPECIENF", 8)
        .obrigatoria()
        .texto("SERIENF", 4)
        .texto("SUBSERIENF", 3)
        .data("DATALCTOFIS")
        .obrigatoria()
        .data("DATAENTRADA")
        .data("DATAEMISSAO")
        .decimal("VALORCONTABIL", 18, 2)
        .obrigatoria()
        .padrao(0);
    vorb::entry_schema::colunasIpiEDespesasCabecalho(documento);
    documento.decimal("BASECALCULOFUNRURAL", 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal("ALIQFUNRURAL", 9, 2)
        .obrigatoria()
        .padrao(0)
        .decimal("VALORFUNRURAL", 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto("CDMODELO", 2)
        .inteiroPequeno("CODIGOTIPODCTOSINTEGRA")
        .texto("CHAVENFEENT", 44)
        .texto("CHAVENFEENTREF", 44)
        .texto("CHAVENFSEENT", 50)
        .inteiroPequeno("CODIGOHISTFIS")
        .texto("COMPLHIST", 2000)
        .decimal("VLRDESC", 18, 2)
        .decimal("VLRABATNTRIB", 18, 2)
        .decimal("VLRFRETE", 18, 2)
        .decimal("VLRPEDAGIO", 18, 2)
        .decimal("VLRSEGURO", 18, 2)
        .decimal("VLROUTRDESP", 18, 2)
        .texto("EMITENTENF", 1)
        .padrao("T")
        .texto("FINALIDADEOPERACAO", 1)
        .obrigatoria()
        .padrao("0")
        .texto("INDPAGTO", 1)
        .inteiroPequeno("MEIOPAGAMENTO")
        .inteiroPequeno("MODALIDADEFRETE")
        .padrao(9)
        .inteiroPequeno("TIPOCTE")
        .inteiroPequeno("CDSITUACAO")
        .texto("SIGLAESTADOORIGEM", 2)
        .inteiroPequeno("CODIGOMUNICORIGEM")
        .texto("SIGLAESTADODESTINO", 2)
        .inteiroPequeno("CODIGOMUNICDESTINO")
        .texto("VERSAONFE", 4)
        .inteiro("IDKROV")
        .texto("CANCELADA", 1)
        .obrigatoria()
        .padrao("0")
        .texto("CONCILIADA", 1)
        .obrigatoria()
        .padrao("0")
        .texto("ADICIONALISS", 50)
        .inteiroPequeno("CODIGOUSUARIO")
        .dataHora("DATAHORALCTOFIS")
        .texto("CHAVEORIGEM", 25)
        .inteiroPequeno("ORIGEMDADO")
        .texto("SIGLAESTADOFATOGERADOR", 2)
        .inteiro("CODIGOMUNICFATOGERADOR")
        .texto("FINALIDADEEMISSAONF", 1)
        .texto("TIPONOTADEBITO", 1)
        .texto("TIPOENTEGOV", 1)
        .decimal("PERCENTUALREDUCAOALIQGOV", 18, 2)
        .texto("TIPONOTACREDITO", 1)
        .texto("INDICADOROPERACAORT", 6)
        .inteiro("DESTINATARIORT")
        .texto("TIPOOPERACAOGOV", 1)
        .chavePrimaria({"CODIGOEMPRESA", "CHAVELCTOFISENT"})
        .indice("IXLCTOFISENTPERIODO", {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOFIS"})
        .indice("IXLCTOFISENTNUMERO", {"CODIGOEMPRESA", "CODIGOPESSOA", "NUMERONF"})
        .indice("IXLCTOFISENTCHAVENFE", {"CHAVENFEENT"})
        .chaveEstrangeira("FKLCTOFISENTESTAB", {"CODIGOEMPRESA", "CODIGOESTAB"}, "ESTAB")
        .chaveEstrangeira("FKLCTOFISENTPESSOA", {"CODIGOPESSOA"}, "PESSOA");

    // The tax lines of a document per tax kind (1 ICMS, 2 ISS, 3 both), CFOP and rate.
    DefinicaoTabela& linhas = esquema.tabela("LCTOFISENTCFOP");
    linhas.inteiroPequeno("CODIGOEMPRESA")
        .inteiroGrande("CHAVELCTOFISENT")
        .inteiro("CODIGOCFOP")
        .inteiroPequeno("TIPOIMPOSTO")
        .decimal("ALIQIMPOSTO", 18, 2)
        .data("DATALCTOFIS")
        .obrigatoria()
        .inteiroPequeno("CODIGOESTAB")
        .obrigatoria();
    vorb::entry_schema::colunasValoresLinhaCFOP(linhas);
    linhas.chavePrimaria({"CODIGOEMPRESA", "CHAVELCTOFISENT", "TIPOIMPOSTO", "CODIGOCFOP", "ALIQIMPOSTO"})
        .indice("IXLCTOFISENTCFOPPERIODO", {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOFIS", "CODIGOCFOP"})
        .chaveEstrangeira("FKLCTOFISENTCFOPLCTOFISENT", {"CODIGOEMPRESA", "CHAVELCTOFISENT"}, "LCTOFISENT")
        .chaveEstrangeira("FKLCTOFISENTCFOPCFOP", {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"}, "CFOP");

    // The items of a document; SEQ 1 to 990 numbers ordinary items, 991 to 999 the SINTEGRA codes.
    DefinicaoTabela& itens = esquema.tabela("LCTOFISENTPRODUTO");
    vorb::entry_schema::colunasChaveItem(itens, u"ENT"_s)
        .inteiro("CODIGOCFOP")
        .obrigatoria()
        .texto("UNIDADEMEDIDA", 10)
        .decimal("QUANTIDADE", 18, 6)
        .obrigatoria()
        .padrao(0)
        .decimal("VALORUNITARIO", 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal("VALORTOTAL", 18, 2)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno("CODIGOORIGEMPRODUTO");
    vorb::entry_schema::colunasImpostosItem(itens);
    itens.inteiroPequeno("TIPOESTOQUE").padrao(1).inteiro("QTDESELOIPI");
    vorb::entry_schema::colunasDespesasItem(itens);
    itens.caractere("INDMOV", 1)
        .padrao("0")
        .inteiroPequeno("INDNATFRT")
        .padrao(9)
        .texto("DESCRICAOCOMPLREGC170", 120)
        .decimal("REDUCAOBCICMS", 18, 2)
        .padrao(0)
        .decimal("REDUCAOBCICMSST", 18, 2)
        .padrao(0)
        .decimal("ICMSDESTACADO", 18, 2)
        .decimal("FCPICMSDESTACADO", 18, 2)
        .decimal("VALORIPIDEVOLVIDO", 18, 2)
        .caractere("INDICADORSITTRIBUT", 1)
        .chavePrimaria({"CODIGOEMPRESA", "CHAVELCTOFISENT", "SEQ"})
        .indice("IXLCTOFISENTPRODUTOPERIODO", {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOFIS"})
        .chaveEstrangeira("FKLCTOFISENTPRODUTOLCTOFISENT", {"CODIGOEMPRESA", "CHAVELCTOFISENT"}, "LCTOFISENT")
        .chaveEstrangeira("FKLCTOFISENTPRODUTOPRODUTO", {"CODIGOEMPRESA", "CODIGOPRODUTO"}, "PRODUTO")
        .chaveEstrangeira("FKLCTOFISENTPRODUTOCFOP", {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"}, "CFOP");
});
}  // namespace
