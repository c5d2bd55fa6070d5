#pragma once

#include <QDate>

// The rates of a purchase from a rural producer, in percent, by the producer's taxation option,
// the acquisition indicator, the date and the producer. The calculator of the purchase values
// asks them through this interface, so that tests can hand it fixed rates.
class AliquotasProdutorRural {
  public:
    virtual ~AliquotasProdutorRural() = default;
    virtual double GetAliquotaFunrural(int opcaoTributacao, int indicadorAquisicao, const QDate& data,
                                       int codigoPessoa) = 0;
    virtual double GetAliquotaContribuicaoPrevidenciaria(int opcaoTributacao, int indicadorAquisicao,
                                                         const QDate& data, int codigoPessoa) = 0;
    virtual double GetAliquotaRAT(int opcaoTributacao, int indicadorAquisicao, const QDate& data,
                                  int codigoPessoa) = 0;
    virtual double GetAliquotaSENAR(int opcaoTributacao, int indicadorAquisicao, const QDate& data) = 0;
};

// The published rates of the producer's contribution (Funrural): the social-security part and
// RAT (Lei 8.212/91 art. 25 for natural persons, Lei 8.870/94 art. 25 for legal entities, both as
// Lei 13.606/2018 left them) and SENAR (Lei 9.528/97 art. 6; Lei 8.870/94 art. 25 §1). The
// Funrural rate is the sum of the three. docs/funrural-rates.md has the table.
//
// Taxation option: 1 on the commercialisation of the production, 2 on the payroll. Acquisition
// indicator: 1, 2, 4, 5 and 7 buy from natural persons, 3 and 6 from legal entities; 4, 5 and 6
// are production the law takes out of the base; 7 is production bought for export. Any other
// option or indicator has no rate. The indicator alone tells the producer's kind: the entry
// screen offers only the indicators of the producer's registration type, while the person code
// the callers pass is the document's supplier, which may be the legal entity a natural-person
// producer delivered through. Reads nothing from the database.
class TVorbAquisicaoProducaoRuralAliquotas : public AliquotasProdutorRural {
  public:
    double GetAliquotaFunrural(int opcaoTributacao, int indicadorAquisicao, const QDate& data,
                               int codigoPessoa) override;
    double GetAliquotaContribuicaoPrevidenciaria(int opcaoTributacao, int indicadorAquisicao,
                                                 const QDate& data, int codigoPessoa) override;
    double GetAliquotaRAT(int opcaoTributacao, int indicadorAquisicao, const QDate& data,
                          int codigoPessoa) override;
    double GetAliquotaSENAR(int opcaoTributacao, int indicadorAquisicao, const QDate& data) override;
};
