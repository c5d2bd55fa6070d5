#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// Payments of the instalments of titles payable and receivable: several per instalment, numbered
// by SEQ. What an instalment has settled is the sum of VALORPAGO plus the sum of VALORDESCONTO.
namespace {

// The columns after the key, the same on both sides.
void valoresDoPagamento(DefinicaoTabela& t) {
    t.data(u"DATAPGTO"_s).obrigatoria();
    for (const char* valor : {"VALORTARIFA", "VALORPAGO", "VALORJUROS", "VALORMULTA", "VALORDESCONTO"})
        t.decimal(QLatin1String(valor), 18, 2).obrigatoria().padrao(0);
    t.inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .inteiroPequeno(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORALCTOFIS"_s)
        .obrigatoria()
        // 2 typed, 3 imported
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .obrigatoria()
        .texto(u"OBSERVPGTO"_s, 100);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& entrada = esquema.tabela(u"DUPLICATAENTPGTO"_s);
    entrada.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiro(u"CODIGOPESSOA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVEDUPLICATAENT"_s)
        .obrigatoria()
        .texto(u"NUMEROPARCELA"_s, 3)
        .obrigatoria()
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria()
        .texto(u"NUMERODUPLICATAENT"_s, 25)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria();
    valoresDoPagamento(entrada);
    entrada.chavePrimaria(
        {u"CODIGOEMPRESA"_s, u"CODIGOPESSOA"_s, u"CHAVEDUPLICATAENT"_s, u"NUMEROPARCELA"_s, u"SEQ"_s});

    auto& saida = esquema.tabela(u"DUPLICATASAIPGTO"_s);
    saida.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVEDUPLICATASAI"_s)
        .obrigatoria()
        .texto(u"NUMEROPARCELA"_s, 3)
        .obrigatoria()
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria()
        .texto(u"NUMERODUPLICATASAI"_s, 25)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria();
    valoresDoPagamento(saida);
    saida.decimal(u"VALORINCOBRAVEL"_s, 18, 2)
        .chavePrimaria(
            {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CHAVEDUPLICATASAI"_s, u"NUMEROPARCELA"_s, u"SEQ"_s});
});

}  // namespace
