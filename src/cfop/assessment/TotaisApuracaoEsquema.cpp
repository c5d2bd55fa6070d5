#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The assessment totals per fiscal-operation line (with their CFOP detail), the totals per CFOP
// and tax kind, the assessed periods, and the formula rules of the annual DIEF/PA and DEFIS.
// The assessments, configurators and copiers fill these tables by their own SQL; the data
// modules of this folder only describe the rows.
namespace {

// The total of one line and date, and its detail per CFOP (the same key plus the CFOP).
void totalPorData(EsquemaBanco& esquema, const QString& tabela, const QStringList& chave) {
    esquema.tabela(tabela)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .data(u"DATATOTAL"_s)
        .decimal(u"VALORTOTAL"_s, 18, 2)
        .obrigatoria()
        .chavePrimaria(chave);
    esquema.tabela(tabela + u"DET"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .data(u"DATATOTAL"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiro(u"CODIGOCFOP"_s)
        .decimal(u"VALORTOTAL"_s, 18, 2)
        .obrigatoria()
        .chavePrimaria(
            {u"CODIGOEMPRESA"_s, u"CODIGOOPERACAOFIS"_s, u"DATATOTAL"_s, u"CODIGOESTAB"_s, u"CODIGOCFOP"_s});
}

// A rule per establishment and operation line (and CFOP, for the fiscal DEFIS rules).
DefinicaoTabela& regra(EsquemaBanco& esquema, const QString& tabela) {
    return esquema.tabela(tabela)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    const QStringList chaveEmpresaPrimeiro{u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOOPERACAOFIS"_s,
                                           u"DATATOTAL"_s};
    // The IPI totals are keyed by establishment before company, as their module reads them.
    totalPorData(esquema, u"TOTALIPI"_s,
                 {u"CODIGOESTAB"_s, u"CODIGOEMPRESA"_s, u"CODIGOOPERACAOFIS"_s, u"DATATOTAL"_s});
    totalPorData(esquema, u"TOTALISSQN"_s, chaveEmpresaPrimeiro);
    totalPorData(esquema, u"TOTALICMSOUTROS"_s, chaveEmpresaPrimeiro);

    esquema.tabela(u"TOTALSUBTRIBUT"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .caractere(u"SIGLAESTADO"_s, 2)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .data(u"DATAINICIAL"_s)
        .data(u"DATAFINAL"_s)
        .obrigatoria()
        .decimal(u"VALORTOTAL"_s, 18, 2)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"SIGLAESTADO"_s, u"CODIGOOPERACAOFIS"_s,
                        u"DATAINICIAL"_s});

    esquema.tabela(u"TOTALCFOP"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiro(u"CODIGOCFOP"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .inteiroPequeno(u"TIPOIMPOSTO"_s)
        .data(u"DATAINICIAL"_s)
        .data(u"DATAFINAL"_s)
        .obrigatoria()
        .decimal(u"VALORTOTAL"_s, 18, 2)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOCFOP"_s, u"CODIGOOPERACAOFIS"_s,
                        u"TIPOIMPOSTO"_s, u"DATAINICIAL"_s});

    esquema.tabela(u"PERIODOAPURADOFIS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroPequeno(u"TIPOIMPOSTO"_s)
        .data(u"DATAINICIAL"_s)
        .data(u"DATAFINAL"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOUSUARIO"_s)
        .obrigatoria()
        .dataHora(u"DATAHORAUSUARIO"_s)
        .obrigatoria()
        .flag(u"ATUALIZADO"_s)
        .obrigatoria()
        .padrao(true)
        .memo(u"MEMCALCULO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"TIPOIMPOSTO"_s, u"DATAINICIAL"_s});

    const QStringList chaveRegra{u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOOPERACAOFIS"_s};
    regra(esquema, u"DIEFPAREGRA"_s).memo(u"REGRAOPERACAOFIS"_s).obrigatoria().chavePrimaria(chaveRegra);
    regra(esquema, u"DASNREGRACTB"_s).memo(u"REGRABASECALCULO"_s).obrigatoria().chavePrimaria(chaveRegra);
    regra(esquema, u"DASNREGRAFIS"_s)
        .inteiro(u"CODIGOCFOP"_s)
        .texto(u"REGRABASECALCULO"_s, 100)
        .obrigatoria()
        .chavePrimaria(chaveRegra + QStringList{u"CODIGOCFOP"_s});
});

}  // namespace
