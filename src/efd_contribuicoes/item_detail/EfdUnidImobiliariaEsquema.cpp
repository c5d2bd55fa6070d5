#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The real-estate units of a development sold by an establishment (EFD-Contribuicoes block F):
// what was sold, to whom and when, identified by the unit number within company and
// establishment.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"EFDUNIDIMOBILIARIA"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiroGrande(u"NUMCADIMOB"_s)
        .obrigatoria()
        .texto(u"IDENTEMP"_s, 100)
        .obrigatoria()
        .caractere(u"INDOPER"_s, 2)
        .obrigatoria()
        .padrao(u"01"_s)
        .caractere(u"UNIDIMOB"_s, 2)
        .obrigatoria()
        .padrao(u"06"_s)
        .texto(u"DESCUNIDIMOB"_s, 90)
        .texto(u"NUMCONT"_s, 90)
        .inteiro(u"CODIGOPESSOA"_s)
        .inteiroPequeno(u"TIPOINSCR"_s)
        .obrigatoria()
        .padrao(1)
        .texto(u"CPFCNPJADQU"_s, 18)
        .obrigatoria()
        .data(u"DTOPER"_s)
        .obrigatoria()
        .decimal(u"VLCUSTOORC"_s, 18, 2)
        .obrigatoria()
        .inteiroPequeno(u"INDNATEMP"_s)
        .obrigatoria()
        .padrao(4)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .texto(u"INFCOMP"_s, 90)
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .obrigatoria()
        .padrao(2)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"NUMCADIMOB"_s})
        .chaveEstrangeira(u"FKEFDUNIDIMOBILIARIAESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s,
                          {}, AcaoExclusao::Cascata);
});
}  // namespace
