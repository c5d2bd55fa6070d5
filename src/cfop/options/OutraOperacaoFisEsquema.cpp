#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The other operations of the tax assessments: each row adds to (TIPOOPERACAO 1) or deducts
// from (2) one line of an assessment of an establishment at a date. Each tax's screen keeps
// only its own range of operation codes. INFADICAPURACAOIPI lists the fiscal documents behind
// an IPI row whose origin is a fiscal document.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"OUTRAOPERACAOFIS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria()
        .inteiroPequeno(u"TIPOOPERACAO"_s)
        .obrigatoria()
        .padrao(1)
        .decimal(u"VALOROUTRAOPERACAOFIS"_s, 18, 2)
        .texto(u"OBSERVOUTRAOPERACAOFIS"_s, 200)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .inteiroPequeno(u"TIPODOCUMENTO"_s)
        .texto(u"NUMERODOCUMENTO"_s, 24)
        .inteiroPequeno(u"INDTIPODEDUCAO"_s)
        .texto(u"NUMEROPROCESSO"_s, 30)
        .inteiroPequeno(u"INDORIGEM"_s)
        .inteiroPequeno(u"INDOBRIGACAO"_s)
        .data(u"DATAPRESTSERVICO"_s)
        .decimal(u"VALORCOMPENSADO"_s, 18, 2)
        .decimal(u"VALORRESULTANTE"_s, 18, 2)
        .inteiroPequeno(u"INDICADORCOMPENSACAO"_s)
        .chavePrimaria(
            {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOOPERACAOFIS"_s, u"DATALCTOFIS"_s, u"SEQ"_s})
        .chaveEstrangeira(u"FKOUTRAOPERACAOFISESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s,
                          {}, AcaoExclusao::Cascata);

    esquema.tabela(u"INFADICAPURACAOIPI"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria()
        .inteiroPequeno(u"SEQINFADIC"_s)
        .obrigatoria()
        .inteiro(u"CODIGOPESSOA"_s)
        .obrigatoria()
        .texto(u"CODIGOMODELO"_s, 2)
        .obrigatoria()
        .texto(u"SERIE"_s, 4)
        .obrigatoria()
        .texto(u"SUBSERIE"_s, 2)
        .inteiro(u"NUMERONF"_s)
        .obrigatoria()
        .data(u"DATADOCUMENTO"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .decimal(u"VALORAJUSTE"_s, 18, 2)
        .obrigatoria()
        .texto(u"CHAVENFE"_s, 44)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOOPERACAOFIS"_s, u"DATALCTOFIS"_s,
                        u"SEQ"_s, u"SEQINFADIC"_s})
        // The documents go with the other operation they support.
        .chaveEstrangeira(
            u"FKINFADICAPURACAOIPIOUTRAOPE"_s,
            {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOOPERACAOFIS"_s, u"DATALCTOFIS"_s, u"SEQ"_s},
            u"OUTRAOPERACAOFIS"_s, {}, AcaoExclusao::Cascata);
});
}  // namespace
