#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// The complementary tax of a document's complementary line (complementary ICMS, anticipation,
// DIFAL ...), the same for entry and exit documents: the configured formulas of a CFOP's
// complementary operation (CFOPCOMPLREGRA), the plain base x rate, the operations whose value is
// truncated, and the Bahia partial anticipation.
namespace vorb::complementary_tax {

// Bahia ICMS anticipation (its own arithmetic and calculator) and Bahia DIFAL (calculator).
constexpr qint64 OperacaoAntecipacaoBA = 30300;
constexpr qint64 OperacaoDifalBA = 30415;

// What picks the rule of a line: company, establishment, the document line's CFOP and rate, and
// the line's operation.
struct ChaveRegra {
    int codigoEmpresa = 0;
    int codigoEstab = 0;
    int codigoCFOP = 0;
    qint64 codigoOperacaoFis = 0;
    QVariant aliquotaImposto;  // the document line's rate; null: only a rule for every rate
};

// The formula in `coluna` (REGRABASECOMPL, REGRAVALORCOMPL, REGRAOUTROSCOMPL, REGRAALIQUOTA) of the
// rule for the line's rate, else of the rule for every rate; empty when neither has one.
QString PegarRegra(const ChaveRegra& chave, const QString& coluna);

// The value of a rule formula over the line's variables: the values of the document's item of the
// CFOP and product (LCTOFIS<livro>PRODUTO) when `codigoProduto` is not 0, else the sums of the
// document's tax lines of the CFOP and rate. `livro` "ENT" or "SAI".
double ExecutarRegra(const QString& livro, const ChaveRegra& linha, qint64 chaveLctoFis, qint64 codigoProduto,
                     const QString& formula);

// base x rate / 100 to cents: truncated for operations 533 to 536 (the state's own calculation
// cuts the cents), rounded half away from zero for every other.
double ValorPorBaseAliquota(qint64 codigoOperacaoFis, double base, double aliquota);

// The sums of a document's tax lines of one CFOP and rate, per tax kind (TIPOIMPOSTO 1 ICMS,
// 2 ISS, 3 both).
struct SomaLinhaImposto {
    int tipoImposto = 0;
    double baseCalculo = 0;
    double valorContabil = 0;
    double valor = 0;
    double isentas = 0;
    double outras = 0;
};
// `livro` "ENT" or "SAI" (table LCTOFIS<livro>CFOP, key CHAVELCTOFIS<livro>).
std::vector<SomaLinhaImposto> SomasLinhasImposto(const QString& livro, int codigoEmpresa, int codigoEstab,
                                                 qint64 chaveLctoFis, int codigoCFOP,
                                                 const QVariant& aliquotaImposto);

// The internal and external ICMS rates of a state (ESTADO); a missing value counts as 0.
struct AliquotasEstado {
    double interna = 0;
    double externa = 0;
};
AliquotasEstado PegarAliquotasEstado(const QString& siglaEstado);

// The Bahia partial anticipation of a line: the internal rate on the base less the external rate
// on the base (setting 0 of the establishment's Bahia option on the date) or on the accounting
// value of the document's first tax line of the CFOP and rate (setting 1). Not rounded. Empty
// for any other setting: the value is left as it is.
std::optional<double> ValorAntecipacaoBA(const QString& livro, const ChaveRegra& linha, qint64 chaveLctoFis,
                                         const QDate& data, double base);

}  // namespace vorb::complementary_tax
