#include "framework/db/Esquema.h"

// Titles payable (DUPLICATAENT, numbered per company and supplier) and receivable (DUPLICATASAI,
// numbered per company and establishment), each with its instalments. A title drawn from a fiscal
// document keeps that document's key; its number is stored right-aligned in 25 characters.
// SITUACAO of an instalment: 1 open, 2 partly paid or received, 3 paid. ORIGEMDADO: 1 automatic,
// 2 typed, 3 imported.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("DUPLICATAENT"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .inteiroGrande(QStringLiteral("CHAVEDUPLICATAENT"))
        .inteiroGrande(QStringLiteral("CHAVELCTOFISENT"))
        .texto(QStringLiteral("NUMERODUPLICATAENT"), 25)
        .obrigatoria()
        .texto(QStringLiteral("SERIEDUPLICATAENT"), 4)
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .texto(QStringLiteral("INDTITULO"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("00"))
        .texto(QStringLiteral("OBSERVDUPLICATA"), 100)
        .inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOPESSOA"),
                        QStringLiteral("CHAVEDUPLICATAENT")})
        .indice(QStringLiteral("IXDUPLICATAENTLCTOFIS"),
                {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFISENT")});

    esquema.tabela(QStringLiteral("DUPLICATAENTPARCELA"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .inteiroGrande(QStringLiteral("CHAVEDUPLICATAENT"))
        .texto(QStringLiteral("NUMEROPARCELA"), 3)
        .texto(QStringLiteral("NUMERODUPLICATAENT"), 25)
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .data(QStringLiteral("DATAVENCIMENTO"))
        .obrigatoria()
        .decimal(QStringLiteral("VALORPARCELA"), 18, 2)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SITUACAO"))
        .obrigatoria()
        .padrao(1)
        .dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOPESSOA"),
                        QStringLiteral("CHAVEDUPLICATAENT"), QStringLiteral("NUMEROPARCELA")})
        .chaveEstrangeira(QStringLiteral("FKDUPLICATAENTPARCELADUP"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOPESSOA"),
                           QStringLiteral("CHAVEDUPLICATAENT")},
                          QStringLiteral("DUPLICATAENT"));

    esquema.tabela(QStringLiteral("DUPLICATASAI"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroGrande(QStringLiteral("CHAVEDUPLICATASAI"))
        .inteiroGrande(QStringLiteral("CHAVELCTOFISSAI"))
        .texto(QStringLiteral("NFSENUMERO"), 15)
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .obrigatoria()
        .texto(QStringLiteral("NUMERODUPLICATASAI"), 25)
        .obrigatoria()
        .texto(QStringLiteral("SERIEDUPLICATASAI"), 4)
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .texto(QStringLiteral("INDTITULO"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("00"))
        .texto(QStringLiteral("OBSERVDUPLICATA"), 100)
        .inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CHAVEDUPLICATASAI")})
        .indice(QStringLiteral("IXDUPLICATASAILCTOFIS"),
                {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFISSAI")});

    esquema.tabela(QStringLiteral("DUPLICATASAIPARCELA"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroGrande(QStringLiteral("CHAVEDUPLICATASAI"))
        .texto(QStringLiteral("NUMEROPARCELA"), 3)
        .texto(QStringLiteral("NUMERODUPLICATASAI"), 25)
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .data(QStringLiteral("DATAVENCIMENTO"))
        .obrigatoria()
        .decimal(QStringLiteral("VALORPARCELA"), 18, 2)
        .obrigatoria()
        .decimal(QStringLiteral("VALORBRUTO"), 18, 2)
        .padrao(0)
        .inteiroPequeno(QStringLiteral("SITUACAO"))
        .obrigatoria()
        .padrao(1)
        .dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CHAVEDUPLICATASAI"), QStringLiteral("NUMEROPARCELA")})
        .chaveEstrangeira(QStringLiteral("FKDUPLICATASAIPARCELADUP"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                           QStringLiteral("CHAVEDUPLICATASAI")},
                          QStringLiteral("DUPLICATASAI"));
});
}  // namespace
