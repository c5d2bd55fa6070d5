#include "cfop/expressions/VorbAquisicaoProdutorRural.h"

#include "framework/core/Rounding.h"

void TVorbAquisicaoProdutorRural::ApurarValores(double valorContabil, int opcaoTributacao,
                                                int indicadorAquisicao, const QDate& dataLctoFis) {
    baseCalculoFunRural_ = aliquotaFunRural_ = valorFunRural_ = valorBruto_ = 0;
    valorContribPrevd_ = valorRat_ = valorSenar_ = 0;
    aliquotaContribPrevd_ = aliquotaRat_ = aliquotaSenar_ = 0;
    if (opcaoTributacao <= 0 || indicadorAquisicao <= 0) return;

    carregarAliquotas(opcaoTributacao, indicadorAquisicao, dataLctoFis);
    baseCalculoFunRural_ = valorContabil;
    valorBruto_ = valorContabil;
    // Each part is truncated on its own, and the Funrural value is their sum: what the producer's
    // guide shows part by part.
    const auto parte = [&](double aliquota) {
        return Nutil::TruncateValor(Nutil::Dividir(baseCalculoFunRural_ * aliquota, 100), 2);
    };
    valorContribPrevd_ = parte(aliquotaContribPrevd_);
    valorRat_ = parte(aliquotaRat_);
    valorSenar_ = parte(aliquotaSenar_);
    valorFunRural_ = valorContribPrevd_ + valorRat_ + valorSenar_;
}

void TVorbAquisicaoProdutorRural::carregarAliquotas(int opcaoTributacao, int indicadorAquisicao,
                                                    const QDate& dataLctoFis) {
    aliquotaFunRural_ =
        aliquotas_.GetAliquotaFunrural(opcaoTributacao, indicadorAquisicao, dataLctoFis, codigoPessoa_);
    aliquotaContribPrevd_ = aliquotas_.GetAliquotaContribuicaoPrevidenciaria(
        opcaoTributacao, indicadorAquisicao, dataLctoFis, codigoPessoa_);
    aliquotaRat_ = aliquotas_.GetAliquotaRAT(opcaoTributacao, indicadorAquisicao, dataLctoFis, codigoPessoa_);
    aliquotaSenar_ = aliquotas_.GetAliquotaSENAR(opcaoTributacao, indicadorAquisicao, dataLctoFis);
}
