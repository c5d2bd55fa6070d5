#include "framework/fiscal/VorbAquisicaoProducaoRuralAliquotas.h"

#include "framework/core/Rounding.h"

// Rates in percent (option 1, commercialisation of the production):
//
//   producer        period                   contribution  RAT   SENAR  Funrural
//   natural person  until 31/12/2017         2.0           0.1   0.2    2.3
//   natural person  from 01/01/2018          1.2           0.1   0.2    1.5
//   legal entity    until 31/12/2018         2.5           0.1   0.25   2.85
//   legal entity    from 01/01/2019          1.7           0.1   0.25   2.05
//
// Option 2 (payroll): SENAR only; the contribution and RAT go on the payroll instead.
// Indicators 4, 5 and 6 (exempt production): nothing, SENAR included, as SENAR is levied on the
// same gross revenue the exemption takes out of the base.
// Indicator 7 (export): SENAR only; the immunity of export revenues covers the social-security
// contribution and RAT, and the tax authority does not extend it to SENAR.

namespace {

struct Aliquotas {
    double contribuicao = 0;
    double rat = 0;
    double senar = 0;
};

Aliquotas aliquotas(int opcaoTributacao, int indicadorAquisicao, const QDate& data) {
    constexpr int comercializacao = 1;
    constexpr int folhaPagamento = 2;
    if (opcaoTributacao != comercializacao && opcaoTributacao != folhaPagamento) return {};
    if (indicadorAquisicao < 1 || indicadorAquisicao > 7) return {};
    const bool isenta = indicadorAquisicao >= 4 && indicadorAquisicao <= 6;
    if (isenta) return {};

    const bool pessoaJuridica = indicadorAquisicao == 3;
    Aliquotas resultado;
    resultado.senar = pessoaJuridica ? 0.25 : 0.2;
    const bool exportacao = indicadorAquisicao == 7;
    if (opcaoTributacao == folhaPagamento || exportacao) return resultado;

    // A missing date reads as day zero and takes the oldest rates.
    if (pessoaJuridica)
        resultado.contribuicao = data.isValid() && data >= QDate(2019, 1, 1) ? 1.7 : 2.5;
    else
        resultado.contribuicao = data.isValid() && data >= QDate(2018, 1, 1) ? 1.2 : 2.0;
    resultado.rat = 0.1;
    return resultado;
}

}  // namespace

double TVorbAquisicaoProducaoRuralAliquotas::GetAliquotaFunrural(int opcaoTributacao, int indicadorAquisicao,
                                                                 const QDate& data, int) {
    const Aliquotas a = aliquotas(opcaoTributacao, indicadorAquisicao, data);
    // Rounded so that 1.2 + 0.1 + 0.2 is 1.5 and not its binary neighbour.
    return Nutil::RoundValor(a.contribuicao + a.rat + a.senar, 4);
}

double TVorbAquisicaoProducaoRuralAliquotas::GetAliquotaContribuicaoPrevidenciaria(int opcaoTributacao,
                                                                                   int indicadorAquisicao,
                                                                                   const QDate& data, int) {
    return aliquotas(opcaoTributacao, indicadorAquisicao, data).contribuicao;
}

double TVorbAquisicaoProducaoRuralAliquotas::GetAliquotaRAT(int opcaoTributacao, int indicadorAquisicao,
                                                            const QDate& data, int) {
    return aliquotas(opcaoTributacao, indicadorAquisicao, data).rat;
}

double TVorbAquisicaoProducaoRuralAliquotas::GetAliquotaSENAR(int opcaoTributacao, int indicadorAquisicao,
                                                              const QDate& data) {
    return aliquotas(opcaoTributacao, indicadorAquisicao, data).senar;
}
