#include "books/entry/LctoFisEsquemaComum.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The exit book: one LCTOFISSAI row per document issued by an establishment (an invoice or a
// range of numbers, a coupon, a Reducao Z entry), its CFOP lines and its items, built as the entry
// book's tables. The key CHAVELCTOFISSAI comes from "DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)".
// Required columns without a natural default stay nullable, as in the entry book.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    DefinicaoTabela& documento = esquema.tabela("LCTOFISSAI");
    documento.inteiroPequeno("CODIGOEMPRESA")
        .inteiroGrande("CHAVELCTOFISSAI")
        .inteiroPequeno("CODIGOESTAB")
        .obrigatoria()
        .inteiro("CODIGOPESSOA")
        .obrigatoria()
        .inteiroGrande("NUMERONF")
        .obrigatoria()
        .inteiroGrande("NUMERONFFINAL")
        .texto("ESPECIENF", 8)
        .obrigatoria()
        .texto("SERIENF", 4)
        .texto("SUBSERIENF", 3)
        .data("DATALCTOFIS")
        .obrigatoria()
        .data("DATAPRESTACAOSERVICO")
        .decimal("VALORCONTABIL", 18, 2)
        .obrigatoria()
        .padrao(0);
    vorb::entry_schema::colunasIpiEDespesasCabecalho(documento);
    documento.texto("CDMODELO", 2)
        .inteiroPequeno("CODIGOESTABSCP")
        .inteiroPequeno("CODIGOTIPODCTOSINTEGRA")
        .inteiroPequeno("CODIGOSAT")
        .texto("CHAVENFESAI", 44)
        .texto("CHAVENFESAIREF", 44)
        .texto("CHAVENFSESAI", 50)
        .inteiroPequeno("CODIGOHISTFIS")
        .texto("COMPLHIST", 2000)
        .decimal("VLRDESC", 18, 2)
        .decimal("VLRABATNTRIB", 18, 2)
        .decimal("VLRFRETE", 18, 2)
        .decimal("VLRPEDAGIO", 18, 2)
        .decimal("VLRSEGURO", 18, 2)
        .decimal("VLROUTRDESP", 18, 2)
        .decimal("ACRESCIMOFINANCEIRO", 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto("CONTRIBUINTE", 1)
        .obrigatoria()
        .padrao("0")
        .texto("EMITENTENF", 1)
        .obrigatoria()
        .padrao("P")
        .texto("FINALIDADEOPERACAO", 1)
        .obrigatoria()
        .padrao("0")
        .inteiroPequeno("INDICADORPRESENCA")
        .texto("INDPAGTO", 1)
        .inteiroPequeno("MEIOPAGAMENTO")
        .inteiroPequeno("MODALIDADEFRETE")
        .padrao(9)
        .inteiroPequeno("TIPOCTE")
        .inteiroPequeno("CDSITUACAO")
        .padrao(0)
        .inteiro("IDKROV")
        .texto("SIGLAESTADOORIGEM", 2)
        .inteiroPequeno("CODIGOMUNICORIGEM")
        .texto("SIGLAESTADODESTINO", 2)
        .inteiroPequeno("CODIGOMUNICDESTINO")
        .texto("VERSAONFE", 4)
        .texto("CANCELADA", 1)
        .obrigatoria()
        .padrao("0")
        .texto("CONCILIADA", 1)
        .obrigatoria()
        .padrao("0")
        .caractere("DESFEITONEGOCIO", 1)
        .padrao("0")
        .texto("ADICIONALISS", 50)
        .inteiro("CODIGOREDUCAOZ")
        .inteiroPequeno("CODIGOUSUARIO")
        .dataHora("DATAHORALCTOFIS")
        .texto("CHAVEORIGEM", 25)
        .inteiroPequeno("ORIGEMDADO")
        .texto("SIGLAESTADOFATOGERADOR", 2)
        .inteiroPequeno("CODIGOMUNICFATOGERADOR")
        .texto("FINALIDADEEMISSAONF", 1)
        .texto("TIPONOTADEBITO", 1)
        .texto("TIPOENTEGOV", 1)
        .decimal("PERCENTUALREDUCAOALIQGOV", 18, 2)
        .texto("TIPONOTACREDITO", 1)
        .texto("INDICADOROPERACAORT", 6)
        .inteiro("DESTINATARIORT")
        .texto("TIPOOPERACAOGOV", 1)
        .chavePrimaria({"CODIGOEMPRESA", "CHAVELCTOFISSAI"})
        .indice("IXLCTOFISSAIPERIODO", {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOFIS"})
        .indice("IXLCTOFISSAINUMERO", {"CODIGOEMPRESA", "CODIGOESTAB", "NUMERONF"})
        .indice("IXLCTOFISSAICHAVENFE", {"CHAVENFESAI"})
        .chaveEstrangeira("FKLCTOFISSAIESTAB", {"CODIGOEMPRESA", "CODIGOESTAB"}, "ESTAB")
        .chaveEstrangeira("FKLCTOFISSAIPESSOA", {"CODIGOPESSOA"}, "PESSOA");

    // The exit lines are keyed by CFOP before tax kind, as the book lists them.
    DefinicaoTabela& linhas = esquema.tabela("LCTOFISSAICFOP");
    linhas.inteiroPequeno("CODIGOEMPRESA")
        .inteiroGrande("CHAVELCTOFISSAI")
        .inteiro("CODIGOCFOP")
        .inteiroPequeno("TIPOIMPOSTO")
        .decimal("ALIQIMPOSTO", 18, 2)
        .data("DATALCTOFIS")
        .obrigatoria()
        .inteiroPequeno("CODIGOESTAB")
        .obrigatoria();
    vorb::entry_schema::colunasValoresLinhaCFOP(linhas);
    linhas.chavePrimaria({"CODIGOEMPRESA", "CHAVELCTOFISSAI", "CODIGOCFOP", "TIPOIMPOSTO", "ALIQIMPOSTO"})
        .indice("IXLCTOFISSAICFOPPERIODO", {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOFIS", "CODIGOCFOP"})
        .chaveEstrangeira("FKLCTOFISSAICFOPLCTOFISSAI", {"CODIGOEMPRESA", "CHAVELCTOFISSAI"}, "LCTOFISSAI")
        .chaveEstrangeira("FKLCTOFISSAICFOPCFOP", {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"}, "CFOP");

    DefinicaoTabela& itens = esquema.tabela("LCTOFISSAIPRODUTO");
    itens.decimal("ICMSOUTRAUF", 18, 2).padrao(0);
    vorb::entry_schema::colunasChaveItem(itens, u"SAI"_s)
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
        .inteiroPequeno("CODIGOORIGEMPRODUTO")
        .decimal("REDUCAOBCICMS", 18, 2)
        .padrao(0)
        .decimal("REDUCAOBCICMSST", 18, 2)
        .padrao(0);
    vorb::entry_schema::colunasImpostosItem(itens);
    itens.inteiroPequeno("TIPOESTOQUE").padrao(1).inteiro("QTDESELOIPI");
    vorb::entry_schema::colunasDespesasItem(itens);
    itens.caractere("INDMOV", 1)
        .padrao("0")
        .inteiroPequeno("TIPOOPERACAO")
        .caractere("INDICADORSITTRIBUT", 1)
        .chavePrimaria({"CODIGOEMPRESA", "CHAVELCTOFISSAI", "SEQ"})
        .indice("IXLCTOFISSAIPRODUTOPERIODO", {"CODIGOEMPRESA", "CODIGOESTAB", "DATALCTOFIS"})
        .chaveEstrangeira("FKLCTOFISSAIPRODUTOLCTOFISSAI", {"CODIGOEMPRESA", "CHAVELCTOFISSAI"}, "LCTOFISSAI")
        .chaveEstrangeira("FKLCTOFISSAIPRODUTOPRODUTO", {"CODIGOEMPRESA", "CODIGOPRODUTO"}, "PRODUTO")
        .chaveEstrangeira("FKLCTOFISSAIPRODUTOCFOP", {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"}, "CFOP");
});
}  // namespace
