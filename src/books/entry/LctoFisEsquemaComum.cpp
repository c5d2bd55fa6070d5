#include "books/entry/LctoFisEsquemaComum.h"

#include "framework/db/Esquema.h"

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
    tabela.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVELCTOFIS") + livro)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"));
    return produtoObrigatorio ? tabela.obrigatoria() : tabela;
}

void tabelaPisCofinsItem(EsquemaBanco& esquema, const QString& livro, const QString& tipo) {
    colunasChaveItem(esquema.tabela(QStringLiteral("LCTOFIS") + livro + QStringLiteral("PISCOFINS")), livro)
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .decimal(QStringLiteral("RECEITAPISCOFINS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("BASECALCULOPISCOFINS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("QUANTIDADE"), 18, 4)
        .obrigatoria()
        .padrao(0)
        .inteiro(QStringLiteral("CDSITUATRIBUTPIS"))
        .decimal(QStringLiteral("ALIQPIS"), 18, 4)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("VALORPIS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto(QStringLiteral("TIPO") + tipo + QStringLiteral("PIS"), 20)
        .obrigatoria()
        .inteiro(QStringLiteral("CDSITUATRIBUTCOFINS"))
        .decimal(QStringLiteral("ALIQCOFINS"), 18, 4)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("VALORCOFINS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto(QStringLiteral("TIPO") + tipo, 20)
        .obrigatoria()
        .texto(QStringLiteral("CONTACTBEFD"), 10)
        // the date belongs to the key: moving a document's date moves its lines
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFIS") + livro,
                        QStringLiteral("DATALCTOFIS"), QStringLiteral("SEQ")});
}

}  // namespace vorb::entry_schema
