#pragma once

class DefinicaoTabela;

namespace vorb::withheld_schema {

// The base, rate and value of one withheld tax ("IRRF" gives BASECALCULOIRRF, ALIQIRRF,
// VALORIRRF), all zero by default, and its tax code and variation when the tax has one.
void colunasImposto(DefinicaoTabela& tabela, const char* sigla, bool comCodigo);

}  // namespace vorb::withheld_schema
