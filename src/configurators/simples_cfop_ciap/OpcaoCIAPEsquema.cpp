#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated CIAP option of an establishment: whether it keeps the fixed-asset ICMS credit sheet
// from DATAOPCAO (the first day of a month) on, and how the credit is controlled and computed.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(esquema, {QStringLiteral("OPCAOCIAP"), QStringLiteral("OPTANTECIAP"),
                                                QStringLiteral("DATAOPCAO"), true})
        .caractere(QStringLiteral("GERACREDITOCIAPCOMPONENTE"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("FORMACONTROLE"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("CALCULACIAPAQUISICAO"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("LANCAMENTOCIAPBEMITEM"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRACALCULO"), 1000);
});
}  // namespace
