#include "framework/db/Esquema.h"

// The real-estate units of a development sold by an establishment (EFD-Contribuicoes block F):
// what was sold, to whom and when, identified by the unit number within company and
// establishment.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("EFDUNIDIMOBILIARIA"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("NUMCADIMOB"))
        .obrigatoria()
        .texto(QStringLiteral("IDENTEMP"), 100)
        .obrigatoria()
        .caractere(QStringLiteral("INDOPER"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("01"))
        .caractere(QStringLiteral("UNIDIMOB"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("06"))
        .texto(QStringLiteral("DESCUNIDIMOB"), 90)
        .texto(QStringLiteral("NUMCONT"), 90)
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .inteiroPequeno(QStringLiteral("TIPOINSCR"))
        .obrigatoria()
        .padrao(1)
        .texto(QStringLiteral("CPFCNPJADQU"), 18)
        .obrigatoria()
        .data(QStringLiteral("DTOPER"))
        .obrigatoria()
        .decimal(QStringLiteral("VLCUSTOORC"), 18, 2)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("INDNATEMP"))
        .obrigatoria()
        .padrao(4)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .texto(QStringLiteral("INFCOMP"), 90)
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .obrigatoria()
        .padrao(2)
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("NUMCADIMOB")})
        .chaveEstrangeira(QStringLiteral("FKEFDUNIDIMOBILIARIAESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
