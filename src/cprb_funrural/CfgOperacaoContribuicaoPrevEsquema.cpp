#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The contribution on gross revenue of each fiscal operation, by validity interval: the economic
// activity code of the EFD-Contribuicoes activity table and the rate.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"CFGOPERACAOCONTRIBUICAOPREV"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .inteiro(u"CODIGOATIVIDADE"_s)
        .data(u"DATAINICIAL"_s)
        .obrigatoria()
        .data(u"DATAFINAL"_s)
        .obrigatoria()
        .decimal(u"ALIQUOTA"_s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .chavePrimaria({u"CODIGOOPERACAOFIS"_s, u"DATAINICIAL"_s});
});
}  // namespace
