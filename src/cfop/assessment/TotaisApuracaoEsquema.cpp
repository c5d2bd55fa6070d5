#include "framework/db/Esquema.h"

// The assessment totals per fiscal-operation line (with their CFOP detail), the totals per CFOP
// and tax kind, the assessed periods, and the formula rules of the annual DIEF/PA and DEFIS.
// The assessments, configurators and copiers fill these tables by their own SQL; the data
// modules of this folder only describe the rows.
namespace {

// The total of one line and date, and its detail per CFOP (the same key plus the CFOP).
void totalPorData(EsquemaBanco& esquema, const QString& tabela, const QStringList& chave) {
    esquema.tabela(tabela)
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .data(QStringLiteral("DATATOTAL"))
        .decimal(QStringLiteral("VALORTOTAL"), 18, 2)
        .obrigatoria()
        .chavePrimaria(chave);
    esquema.tabela(tabela + QStringLiteral("DET"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .data(QStringLiteral("DATATOTAL"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .decimal(QStringLiteral("VALORTOTAL"), 18, 2)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOOPERACAOFIS"),
                        QStringLiteral("DATATOTAL"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CODIGOCFOP")});
}

// A rule per establishment and operation line (and CFOP, for the fiscal DEFIS rules).
DefinicaoTabela& regra(EsquemaBanco& esquema, const QString& tabela) {
    return esquema.tabela(tabela)
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"));
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    const QStringList chaveEmpresaPrimeiro{QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                                           QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("DATATOTAL")};
    // The IPI totals are keyed by establishment before company, as their module reads them.
    totalPorData(esquema, QStringLiteral("TOTALIPI"),
                 {QStringLiteral("CODIGOESTAB"), QStringLiteral("CODIGOEMPRESA"),
                  QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("DATATOTAL")});
    totalPorData(esquema, QStringLiteral("TOTALISSQN"), chaveEmpresaPrimeiro);
    totalPorData(esquema, QStringLiteral("TOTALICMSOUTROS"), chaveEmpresaPrimeiro);

    esquema.tabela(QStringLiteral("TOTALSUBTRIBUT"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .caractere(QStringLiteral("SIGLAESTADO"), 2)
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .data(QStringLiteral("DATAINICIAL"))
        .data(QStringLiteral("DATAFINAL"))
        .obrigatoria()
        .decimal(QStringLiteral("VALORTOTAL"), 18, 2)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("SIGLAESTADO"), QStringLiteral("CODIGOOPERACAOFIS"),
                        QStringLiteral("DATAINICIAL")});

    esquema.tabela(QStringLiteral("TOTALCFOP"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .inteiroPequeno(QStringLiteral("TIPOIMPOSTO"))
        .data(QStringLiteral("DATAINICIAL"))
        .data(QStringLiteral("DATAFINAL"))
        .obrigatoria()
        .decimal(QStringLiteral("VALORTOTAL"), 18, 2)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CODIGOCFOP"), QStringLiteral("CODIGOOPERACAOFIS"),
                        QStringLiteral("TIPOIMPOSTO"), QStringLiteral("DATAINICIAL")});

    esquema.tabela(QStringLiteral("PERIODOAPURADOFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroPequeno(QStringLiteral("TIPOIMPOSTO"))
        .data(QStringLiteral("DATAINICIAL"))
        .data(QStringLiteral("DATAFINAL"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .obrigatoria()
        .dataHora(QStringLiteral("DATAHORAUSUARIO"))
        .obrigatoria()
        .flag(QStringLiteral("ATUALIZADO"))
        .obrigatoria()
        .padrao(true)
        .memo(QStringLiteral("MEMCALCULO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("TIPOIMPOSTO"), QStringLiteral("DATAINICIAL")});

    const QStringList chaveRegra{QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                                 QStringLiteral("CODIGOOPERACAOFIS")};
    regra(esquema, QStringLiteral("DIEFPAREGRA"))
        .memo(QStringLiteral("REGRAOPERACAOFIS"))
        .obrigatoria()
        .chavePrimaria(chaveRegra);
    regra(esquema, QStringLiteral("DASNREGRACTB"))
        .memo(QStringLiteral("REGRABASECALCULO"))
        .obrigatoria()
        .chavePrimaria(chaveRegra);
    regra(esquema, QStringLiteral("DASNREGRAFIS"))
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .texto(QStringLiteral("REGRABASECALCULO"), 100)
        .obrigatoria()
        .chavePrimaria(chaveRegra + QStringList{QStringLiteral("CODIGOCFOP")});
});

}  // namespace
