#include "framework/db/Esquema.h"

// The PIS/COFINS of each item line of an entry document: revenue, base, quantity, the tax
// situation, rate, value and credit type of each contribution and the EFD account.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("LCTOFISENTPISCOFINS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVELCTOFISENT"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .decimal(QStringLiteral("RECEITAPISCOFINS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("BASECALCULOPISCOFINS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("QUANTIDADE"), 18, 4)
        .obrigatoria()
        .padrao(0)
        .inteiro(QStringLiteral("CDSITUATRIBUTPIS"))
        .decimal(QStringLiteral("ALIQPIS"), 18, 4)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("VALORPIS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto(QStringLiteral("TIPOCREDITOPIS"), 20)
        .obrigatoria()
        .inteiro(QStringLiteral("CDSITUATRIBUTCOFINS"))
        .decimal(QStringLiteral("ALIQCOFINS"), 18, 4)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("VALORCOFINS"), 18, 2)
        .obrigatoria()
        .padrao(0)
        .texto(QStringLiteral("TIPOCREDITO"), 20)
        .obrigatoria()
        .texto(QStringLiteral("CONTACTBEFD"), 10)
        // the entry date belongs to the key: moving a document's date moves its lines
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFISENT"),
                        QStringLiteral("DATALCTOFIS"), QStringLiteral("SEQ")});
});
}  // namespace
