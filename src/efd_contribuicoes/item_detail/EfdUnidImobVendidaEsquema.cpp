#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The monthly receipts of a real-estate unit sold (EFD-Contribuicoes record F200): the month is
// held as its first day; the accumulated receipts of earlier months and those of the month give
// the percentage received and the PIS/COFINS base.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    const auto valor = [](DefinicaoTabela& tabela, const char* coluna) -> DefinicaoTabela& {
        return tabela.decimal(QLatin1String(coluna), 18, 2).obrigatoria();
    };
    DefinicaoTabela& tabela = esquema.tabela(u"EFDUNIDIMOBVENDIDA"_s);
    tabela.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiroGrande(u"NUMCADIMOB"_s)
        .obrigatoria()
        .data(u"COMPRECEB"_s)
        .obrigatoria();
    valor(tabela, "VLTOTVEND");
    valor(tabela, "VLRECACUM");
    valor(tabela, "VLTOTREC");
    tabela.decimal(u"PERCRECRECEB"_s, 6, 2).obrigatoria();
    valor(tabela, "VLBC");
    tabela.inteiro(u"CSTPIS"_s)
        .obrigatoria()
        .inteiro(u"CSTCOFINS"_s)
        .obrigatoria()
        .decimal(u"ALIQPIS"_s, 18, 4)
        .decimal(u"ALIQCOFINS"_s, 18, 4)
        .decimal(u"VLPIS"_s, 18, 2)
        .decimal(u"VLCOFINS"_s, 18, 2)
        .texto(u"TIPODEBITO"_s, 20)
        .obrigatoria()
        .texto(u"FORMAFATURAMENTO"_s, 10)
        .obrigatoria()
        .padrao(u"0"_s)
        .caractere(u"CONSIDERAPROPORC"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .caractere(u"APURAECF"_s, 1)
        .obrigatoria()
        .inteiroGrande(u"CODIGOOPERACAOFISIRPJ"_s)
        .inteiroGrande(u"CODIGOOPERACAOFISCSLL"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .obrigatoria()
        .padrao(2)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"NUMCADIMOB"_s, u"COMPRECEB"_s})
        .chaveEstrangeira(u"FKEFDUNIDIMOBVENDIDAUNIDADE"_s,
                          {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"NUMCADIMOB"_s}, u"EFDUNIDIMOBILIARIA"_s,
                          {}, AcaoExclusao::Cascata);
});
}  // namespace
