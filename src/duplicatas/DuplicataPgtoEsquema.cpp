#include "framework/db/Esquema.h"

// Payments of the instalments of titles payable and receivable: several per instalment, numbered
// by SEQ. What an instalment has settled is the sum of VALORPAGO plus the sum of VALORDESCONTO.
namespace {

// The columns after the key, the same on both sides.
void valoresDoPagamento(DefinicaoTabela& t) {
    t.data(QStringLiteral("DATAPGTO")).obrigatoria();
    for (const char* valor : {"VALORTARIFA", "VALORPAGO", "VALORJUROS", "VALORMULTA", "VALORDESCONTO"})
        t.decimal(QLatin1String(valor), 18, 2).obrigatoria().padrao(0);
    t.inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .obrigatoria()
        // 2 typed, 3 imported
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .obrigatoria()
        .texto(QStringLiteral("OBSERVPGTO"), 100);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& entrada = esquema.tabela(QStringLiteral("DUPLICATAENTPGTO"));
    entrada.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVEDUPLICATAENT"))
        .obrigatoria()
        .texto(QStringLiteral("NUMEROPARCELA"), 3)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria()
        .texto(QStringLiteral("NUMERODUPLICATAENT"), 25)
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria();
    valoresDoPagamento(entrada);
    entrada.chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOPESSOA"),
                           QStringLiteral("CHAVEDUPLICATAENT"), QStringLiteral("NUMEROPARCELA"),
                           QStringLiteral("SEQ")});

    auto& saida = esquema.tabela(QStringLiteral("DUPLICATASAIPGTO"));
    saida.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVEDUPLICATASAI"))
        .obrigatoria()
        .texto(QStringLiteral("NUMEROPARCELA"), 3)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria()
        .texto(QStringLiteral("NUMERODUPLICATASAI"), 25)
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria();
    valoresDoPagamento(saida);
    saida.decimal(QStringLiteral("VALORINCOBRAVEL"), 18, 2)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CHAVEDUPLICATASAI"), QStringLiteral("NUMEROPARCELA"),
                        QStringLiteral("SEQ")});
});

}  // namespace
