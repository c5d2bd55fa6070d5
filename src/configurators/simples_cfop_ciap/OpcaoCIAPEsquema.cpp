#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated CIAP option of an establishment: whether it keeps the fixed-asset ICMS credit sheet
// from DATAOPCAO (the first day of a month) on, and how the credit is controlled and computed.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(esquema, {u"OPCAOCIAP"_s, u"OPTANTECIAP"_s, u"DATAOPCAO"_s, true})
        .caractere(u"GERACREDITOCIAPCOMPONENTE"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"FORMACONTROLE"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"CALCULACIAPAQUISICAO"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"LANCAMENTOCIAPBEMITEM"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .texto(u"REGRACALCULO"_s, 1000);
});
}  // namespace
