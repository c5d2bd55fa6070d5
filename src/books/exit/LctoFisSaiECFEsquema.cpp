#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The fiscal coupons of an exit document: LCTOFISSAIECF, the daily closing of one coupon printer
// (one row per document: the printer, first and last coupon, counters, accumulated totals and the
// day's substitution, exempt, non-incidence, cancelled and discounted amounts), and its taxed sale
// per rate, LCTOFISSAIECFICMS and LCTOFISSAIECFISSQN (one row per rate).
namespace {

// Company, exit document and establishment, all required.
DefinicaoTabela& colunasDocumento(DefinicaoTabela& t) {
    return t.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFISSAI"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria();
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    DefinicaoTabela& cupom = colunasDocumento(esquema.tabela(u"LCTOFISSAIECF"_s))
                                 .inteiroPequeno(u"CODIGOIMPRESSORAFISCAL"_s)
                                 .obrigatoria()
                                 .data(u"DATALCTOFIS"_s)
                                 .obrigatoria()
                                 .inteiro(u"DCTOINICIAL"_s)
                                 .obrigatoria()
                                 .inteiro(u"DCTOFINAL"_s)
                                 .obrigatoria()
                                 .inteiro(u"CONTADORREDUCAOZ"_s)
                                 .obrigatoria()
                                 .inteiroPequeno(u"CONTADORREINICIOOPERACAO"_s)
                                 .obrigatoria();
    for (const QString& valor : {u"TOTALBRUTO"_s, u"TOTALGERAL"_s, u"VALORSUBTRIBUT"_s, u"VALORISENTO"_s,
                                 u"VALORNAOINCIDENCIA"_s, u"VALORCANCELADO"_s, u"VALORDESCONTO"_s})
        cupom.decimal(valor, 18, 2).obrigatoria().padrao(0);
    cupom.texto(u"OBSERVREDUCAOZ"_s, 100)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFISSAI"_s})
        .indice(u"LCTOFISSAIECFIMPRESSORA"_s,
                {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOIMPRESSORAFISCAL"_s, u"DATALCTOFIS"_s});

    for (const QString& imposto : {u"ICMS"_s, u"ISSQN"_s})
        colunasDocumento(esquema.tabela(u"LCTOFISSAIECF"_s + imposto))
            .data(u"DATALCTOFIS"_s)
            .obrigatoria()
            .decimal(u"BASECALCULO"_s + imposto, 18, 2)
            .obrigatoria()
            .decimal(u"ALIQ"_s + imposto, 18, 2)
            .obrigatoria()
            .decimal(u"VALOR"_s + imposto, 18, 2)
            .obrigatoria()
            .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFISSAI"_s, u"ALIQ"_s + imposto});
});

}  // namespace
