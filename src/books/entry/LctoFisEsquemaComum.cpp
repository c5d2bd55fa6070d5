#include "books/entry/LctoFisEsquemaComum.h"

#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace vorb::entry_schema {
namespace {
// A value that the screens require and that starts at zero.
DefinicaoTabela& valorZero(DefinicaoTabela& tabela, const char* coluna) {
    return tabela.decimal(coluna, 18, 2).obrigatoria().padrao(0);
}
}  // namespace

void colunasIpiEDespesasCabecalho(DefinicaoTabela& tabela) {
    for (const char* coluna : {"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
        valorZero(tabela, coluna);
}

void colunasValoresLinhaCFOP(DefinicaoTabela& tabela) {
    for (const char* coluna : {"VALORCONTABILIMPOSTO", "BASECALCULOIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO",
                               "OUTRASIMPOSTO", "VALOREXVALORADICIONAL"})
        valorZero(tabela, coluna);
    tabela.inteiroPequeno("CODIGOTABCTBFIS");
}

void colunasImpostosItem(DefinicaoTabela& tabela) {
    tabela.inteiroPequeno("CODIGOSITUACAOTRIBUT");
    for (const char* coluna : {"BASECALCULOICMS", "ALIQICMS", "VALORICMS", "ISENTASICMS", "OUTRASICMS"})
        valorZero(tabela, coluna);
    tabela.inteiroPequeno("CSTIPI");
    for (const char* coluna : {"BASECALCULOIPI", "ALIQIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
        valorZero(tabela, coluna);
    tabela.inteiroPequeno("CSTISS");
    for (const char* coluna : {"BASECALCULOISS", "ALIQISS", "VALORISS", "ISENTASISS", "OUTRASISS"})
        valorZero(tabela, coluna);
    tabela.inteiroPequeno("CSTSTICMS");
    for (const char* coluna : {"BASECALCULOSUBTRIBUT", "ALIQSUBTRIBUT", "VALORSUBTRIBUT"})
        valorZero(tabela, coluna);
    tabela.decimal("ISENTASSUBTRIB", 18, 2).decimal("OUTRASSUBTRIB", 18, 2);
    valorZero(tabela, "VALORDESCONTO");
    valorZero(tabela, "VALORDESPESA");
}

void colunasDespesasItem(DefinicaoTabela& tabela) {
    for (const char* coluna : {"VLRFRETE", "VLRPEDAGIO", "VLRSEGURO", "ABATNAOTRIB"})
        tabela.decimal(coluna, 18, 2);
}

DefinicaoTabela& colunasChaveItem(DefinicaoTabela& tabela, const QString& livro, bool produtoObrigatorio) {
    tabela.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFIS"_s + livro)
        .obrigatoria()
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOPRODUTO"_s);
    return produtoObrigatorio ? tabela.obrigatoria() : tabela;
}

void tabelaPisCofinsItem(EsquemaBanco& esquema, const QString& livro, const QString& tipo) {
    colunasChaveItem(esquema.tabela(u"LCTOFIS"_s + livro + u"PISCOFINS"_s), livro)
        .inteiro(u"CODIGOCFOP"_s)
        .obrigatoria()
        .decimal(u"RECEITAPISCOFINS"_s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(u"BASECALCULOPISCOFINS"_s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(u"QUANTIDADE"_s, 18, 4)
        .obrigatoria()
        .padrao(0)
        .inteiro(u"CDSITUATRIBUTPIS"_s)
        .decimal(u"ALIQPIS"_s, 18, 4)
        .obrigatoria()
        .padrao(0)
        .decimal(u"VALORPIS"_s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto(u"TIPO"_s + tipo + u"PIS"_s, 20)
        .obrigatoria()
        .inteiro(u"CDSITUATRIBUTCOFINS"_s)
        .decimal(u"ALIQCOFINS"_s, 18, 4)
        .obrigatoria()
        .padrao(0)
        .decimal(u"VALORCOFINS"_s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto(u"TIPO"_s + tipo, 20)
        .obrigatoria()
        .texto(u"CONTACTBEFD"_s, 10)
        // the date belongs to the key: moving a document's date moves its lines
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFIS"_s + livro, u"DATALCTOFIS"_s, u"SEQ"_s});
}

}  // namespace vorb::entry_schema
