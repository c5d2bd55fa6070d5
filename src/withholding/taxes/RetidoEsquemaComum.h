#pragma once

class DefinicaoTabela;

namespace RetidoEsquema {

// The base, rate and value of one withheld tax ("IRRF" gives BASECALCULOIRRF, ALIQIRRF,
// VALORIRRF), all zero by default, and its tax code and variation when the tax has one.
void colunasImposto(DefinicaoTabela& tabela, const char* sigla, bool comCodigo);

}  // namespace RetidoEsquema
