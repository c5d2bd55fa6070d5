#pragma once

class DefinicaoTabela;
class EsquemaBanco;
class QString;

// Column groups that the entry and exit books declare alike, so that both tables of a pair keep
// the same names, types and defaults.
namespace vorb::entry_schema {

// The IPI values and the expense values of a document header, written back from its items.
void colunasIpiEDespesasCabecalho(DefinicaoTabela& tabela);

// The values of one CFOP line of a document (after its key and establishment columns).
void colunasValoresLinhaCFOP(DefinicaoTabela& tabela);

// The ICMS, IPI, ISS and ST blocks of an item, from its ICMS CST to its expense value.
void colunasImpostosItem(DefinicaoTabela& tabela);

// The key of an item row of a document, in this order: company, document key (CHAVELCTOFIS<livro>,
// livro "ENT" or "SAI"), item number SEQ (a small integer: items are numbered 1 to 999),
// establishment, date and product, all required but the product when `produtoObrigatorio` is
// false (the fuel ICMS lines, whose product may be left empty). The tax-reform item detail
// (LCTOFIS<livro>PRODUTOIVA) declares its own: see docs/database.md.
DefinicaoTabela& colunasChaveItem(DefinicaoTabela& tabela, const QString& livro,
                                  bool produtoObrigatorio = true);

// Freight, toll, insurance and non-taxed rebate of an item.
void colunasDespesasItem(DefinicaoTabela& tabela);

// The PIS/COFINS of each item line of a document (LCTOFIS<livro>PISCOFINS, livro "ENT" or "SAI"):
// revenue, base, quantity, the tax situation, rate, value and credit or debit type of each
// contribution and the EFD account. `tipo` names the type columns ("CREDITO" or "DEBITO").
void tabelaPisCofinsItem(EsquemaBanco& esquema, const QString& livro, const QString& tipo);

}  // namespace vorb::entry_schema
