#include "framework/db/Esquema.h"

// The other operations of the tax assessments: each row adds to (TIPOOPERACAO 1) or deducts
// from (2) one line of an assessment of an establishment at a date. Each tax's screen keeps
// only its own range of operation codes. INFADICAPURACAOIPI lists the fiscal documents behind
// an IPI row whose origin is a fiscal document.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("OUTRAOPERACAOFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("TIPOOPERACAO"))
        .obrigatoria()
        .padrao(1)
        .decimal(QStringLiteral("VALOROUTRAOPERACAOFIS"), 18, 2)
        .texto(QStringLiteral("OBSERVOUTRAOPERACAOFIS"), 200)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .inteiroPequeno(QStringLiteral("TIPODOCUMENTO"))
        .texto(QStringLiteral("NUMERODOCUMENTO"), 24)
        .inteiroPequeno(QStringLiteral("INDTIPODEDUCAO"))
        .texto(QStringLiteral("NUMEROPROCESSO"), 30)
        .inteiroPequeno(QStringLiteral("INDORIGEM"))
        .inteiroPequeno(QStringLiteral("INDOBRIGACAO"))
        .data(QStringLiteral("DATAPRESTSERVICO"))
        .decimal(QStringLiteral("VALORCOMPENSADO"), 18, 2)
        .decimal(QStringLiteral("VALORRESULTANTE"), 18, 2)
        .inteiroPequeno(QStringLiteral("INDICADORCOMPENSACAO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("DATALCTOFIS"),
                        QStringLiteral("SEQ")})
        .chaveEstrangeira(QStringLiteral("FKOUTRAOPERACAOFISESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);

    esquema.tabela(QStringLiteral("INFADICAPURACAOIPI"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQINFADIC"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .obrigatoria()
        .texto(QStringLiteral("CODIGOMODELO"), 2)
        .obrigatoria()
        .texto(QStringLiteral("SERIE"), 4)
        .obrigatoria()
        .texto(QStringLiteral("SUBSERIE"), 2)
        .inteiro(QStringLiteral("NUMERONF"))
        .obrigatoria()
        .data(QStringLiteral("DATADOCUMENTO"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .decimal(QStringLiteral("VALORAJUSTE"), 18, 2)
        .obrigatoria()
        .texto(QStringLiteral("CHAVENFE"), 44)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("DATALCTOFIS"),
                        QStringLiteral("SEQ"), QStringLiteral("SEQINFADIC")})
        // The documents go with the other operation they support.
        .chaveEstrangeira(
            QStringLiteral("FKINFADICAPURACAOIPIOUTRAOPE"),
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
             QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("DATALCTOFIS"), QStringLiteral("SEQ")},
            QStringLiteral("OUTRAOPERACAOFIS"), {}, AcaoExclusao::Cascata);
});
}  // namespace
