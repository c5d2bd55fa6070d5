#include "cfop/expressions/VorbAquisicaoProdutorRural.h"

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"

// The values of a purchase from a rural producer for the Funrural screens of the web edition.
QVariant TVorbFieldExpressions::AQUISICAOPRODUTORRURAL(const QStringList& _AParams) {
    // Screens send the value with a decimal point; a value that does not read gives nothing.
    const double valorBruto = Nutil::nStrToFloatDef(QString(_AParams.value(0)).replace(u'.', u','), -1);
    const int opcaoTributacao = Nutil::StrToIntDef(_AParams.value(1), -1);
    const int indicadorAquisicao = Nutil::StrToIntDef(_AParams.value(2), -1);
    const int seletor = Nutil::StrToIntDef(_AParams.value(3), -1);
    if (valorBruto == -1 || opcaoTributacao == -1 || indicadorAquisicao == -1 || seletor == -1) return 0;

    TVorbAquisicaoProducaoRuralAliquotas aliquotas;
    TVorbAquisicaoProdutorRural calculo(aliquotas);
    calculo.SetCodigoPessoa(vorb::field_expressions_common::inteiro(_AParams, 5));
    calculo.ApurarValores(Nutil::RoundValor(valorBruto, 2), opcaoTributacao, indicadorAquisicao,
                          vorb::field_expressions_common::data(_AParams, 4));
    switch (seletor) {
        case 0:
            return calculo.BaseCalculoFunRural();
        case 1:
            return calculo.AliquotaFunRural();
        case 2:
            return calculo.ValorFunRural();
        case 3:
            return calculo.ValorBruto();
        case 4:
            return calculo.ValorContribPrevd();
        case 5:
            return calculo.ValorRat();
        case 6:
            return calculo.ValorSenar();
        default:
            return 0;
    }
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"AQUISICAOPRODUTORRURAL", &TVorbFieldExpressions::AQUISICAOPRODUTORRURAL, "AQUISICAOPRODUTORRURAL"},
});
}  // namespace
