#include "books/entry/LctoFisEsquemaComum.h"

#include "framework/db/Esquema.h"

namespace LctoFisEsquema {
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

}  // namespace LctoFisEsquema
