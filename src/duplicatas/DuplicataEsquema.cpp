#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// Titles payable (DUPLICATAENT, numbered per company and supplier) and receivable (DUPLICATASAI,
// numbered per company and establishment), each with its instalments. A title drawn from a fiscal
// document keeps that document's key; its number is stored right-aligned in 25 characters.
// SITUACAO of an instalment: 1 open, 2 partly paid or received, 3 paid. ORIGEMDADO: 1 automatic,
// 2 typed, 3 imported.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"DUPLICATAENT"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiro(u"CODIGOPESSOA"_s)
        .inteiroGrande(u"CHAVEDUPLICATAENT"_s)
        .inteiroGrande(u"CHAVELCTOFISENT"_s)
        .texto(u"NUMERODUPLICATAENT"_s, 25)
        .obrigatoria()
        .texto(u"SERIEDUPLICATAENT"_s, 4)
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .texto(u"INDTITULO"_s, 2)
        .obrigatoria()
        .padrao(u"00"_s)
        .texto(u"OBSERVDUPLICATA"_s, 100)
        .inteiroPequeno(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORALCTOFIS"_s)
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOPESSOA"_s, u"CHAVEDUPLICATAENT"_s})
        .indice(u"IXDUPLICATAENTLCTOFIS"_s, {u"CODIGOEMPRESA"_s, u"CHAVELCTOFISENT"_s});

    esquema.tabela(u"DUPLICATAENTPARCELA"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiro(u"CODIGOPESSOA"_s)
        .inteiroGrande(u"CHAVEDUPLICATAENT"_s)
        .texto(u"NUMEROPARCELA"_s, 3)
        .texto(u"NUMERODUPLICATAENT"_s, 25)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .data(u"DATAVENCIMENTO"_s)
        .obrigatoria()
        .decimal(u"VALORPARCELA"_s, 18, 2)
        .obrigatoria()
        .inteiroPequeno(u"SITUACAO"_s)
        .obrigatoria()
        .padrao(1)
        .dataHora(u"DATAHORALCTOFIS"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOPESSOA"_s, u"CHAVEDUPLICATAENT"_s, u"NUMEROPARCELA"_s})
        .chaveEstrangeira(u"FKDUPLICATAENTPARCELADUP"_s,
                          {u"CODIGOEMPRESA"_s, u"CODIGOPESSOA"_s, u"CHAVEDUPLICATAENT"_s}, u"DUPLICATAENT"_s);

    esquema.tabela(u"DUPLICATASAI"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroGrande(u"CHAVEDUPLICATASAI"_s)
        .inteiroGrande(u"CHAVELCTOFISSAI"_s)
        .texto(u"NFSENUMERO"_s, 15)
        .inteiro(u"CODIGOPESSOA"_s)
        .obrigatoria()
        .texto(u"NUMERODUPLICATASAI"_s, 25)
        .obrigatoria()
        .texto(u"SERIEDUPLICATASAI"_s, 4)
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .texto(u"INDTITULO"_s, 2)
        .obrigatoria()
        .padrao(u"00"_s)
        .texto(u"OBSERVDUPLICATA"_s, 100)
        .inteiroPequeno(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORALCTOFIS"_s)
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CHAVEDUPLICATASAI"_s})
        .indice(u"IXDUPLICATASAILCTOFIS"_s, {u"CODIGOEMPRESA"_s, u"CHAVELCTOFISSAI"_s});

    esquema.tabela(u"DUPLICATASAIPARCELA"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroGrande(u"CHAVEDUPLICATASAI"_s)
        .texto(u"NUMEROPARCELA"_s, 3)
        .texto(u"NUMERODUPLICATASAI"_s, 25)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .data(u"DATAVENCIMENTO"_s)
        .obrigatoria()
        .decimal(u"VALORPARCELA"_s, 18, 2)
        .obrigatoria()
        .decimal(u"VALORBRUTO"_s, 18, 2)
        .padrao(0)
        .inteiroPequeno(u"SITUACAO"_s)
        .obrigatoria()
        .padrao(1)
        .dataHora(u"DATAHORALCTOFIS"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CHAVEDUPLICATASAI"_s, u"NUMEROPARCELA"_s})
        .chaveEstrangeira(u"FKDUPLICATASAIPARCELADUP"_s,
                          {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CHAVEDUPLICATASAI"_s}, u"DUPLICATASAI"_s);
});
}  // namespace
