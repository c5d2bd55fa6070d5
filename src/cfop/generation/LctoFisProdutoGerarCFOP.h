#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

// One product item of a fiscal document, as the CFOP generation reads it.
struct TRecProduto {
    qint64 CodigoProduto = 0;
    int CodigoCFOP = 0;
    int CSTICMS = 0;  // origin digit and CST, or the CSOSN of a Simples Nacional company
    int CSTISS = 0;
    double BaseCalculoICMS = 0;
    double BaseCalculoISS = 0;
    double AliqICMS = 0;
    double AliqISS = 0;
    double ValorTotal = 0;
    double ValorDesconto = 0;
    double VlrFrete = 0;
    double VlrSeguro = 0;
    double ValorSubTribut = 0;
    double BaseCalculoIPI = 0;
    double ValorIPI = 0;
    double IsentasIPI = 0;
    double OutrasIPI = 0;
    double ValorDespesa = 0;
    double VlrPedagio = 0;
    double AbatNaoTrib = 0;
    // Carried with the item; the rules do not read them.
    double IsentasICMS = 0;
    double OutrasICMS = 0;
    double ValorICMS = 0;
    double ValorISS = 0;
};

// Tax kind of a CFOP line.
enum TipoImpostoCFOP : int { TipoImpostoICMS = 1, TipoImpostoISS = 2, TipoImpostoICMSISS = 3 };

// One CFOP line of a document: its CFOP, tax kind and rate with the totals of its items.
struct TRecCFOP {
    int CodigoCFOP = 0;
    int TipoImposto = 0;
    double ValorContabilImposto = 0;
    double BaseCalculoImposto = 0;
    double AliqImposto = 0;
    double ValorImposto = 0;
    double IsentasImposto = 0;
    double OutrasImposto = 0;
    double ValorExValorAdicional = 0;
    int CodigoTabCtbFis = 0;  // accounting table of the accounting value; 0 when none

    void Clear() { *this = TRecCFOP(); }
};

// Header totals of a document computed from its items.
struct TRecLcto {
    double BaseCalculoIPI = 0;
    double ValorIPI = 0;
    double IsentasIPI = 0;
    double OutrasIPI = 0;
    double VlrDesc = 0;
    double VlrFrete = 0;
    double VlrSeguro = 0;
    double VlrOutrDesp = 0;
    double VlrPedagio = 0;
    double VlrAbatNTrib = 0;
    double ValorContabil = 0;

    void Clear() { *this = TRecLcto(); }
};

using TListaProdutos = std::vector<TRecProduto>;
using TListaCFOP = std::vector<TRecCFOP>;

// The fixed rules that total items into CFOP lines. The CFOP recalculation of the entry
// utilities calls AplicarRegrasCFOP on lines it totalled itself, so every rule is public.
// Configuration comes from ControleCFOP; products from the company's product register.
class TVorbLctoFisProdutoGerarCFOPRegras {
  public:
    // The tax kind the CFOP's configuration gives: ICMS and ISS 3, ISS only 2, anything else 1.
    static int TipoImposto(int codigoEmpresa, int codigoEstab, int codigoCFOP);

    // Accounting value, base, exempt and other of the line from one item; other fields untouched.
    static void AplicarRegrasTotalizacaoProdutoNaCFOP(const TRecProduto& produto, int codigoEmpresa,
                                                      int codigoEstab, bool optanteSimplesNacional,
                                                      TRecCFOP& lctoCFOP);
    // Total − discount + freight + insurance + ST + IPI + expenses (toll and rebate do not enter).
    static double ValorContabil(const TRecProduto& produto);
    // ICMS base + ISS base; 0 for a product of DACON revenue type 10 or 17. Raises EnError when
    // the product is not registered in the company.
    static double BaseCalculo(const TRecProduto& produto, int codigoEmpresa);
    // Splits accounting value minus base between exempt and other by the item's CST, CSOSN or
    // ISS situation.
    static void IsentasEOutras(const TRecProduto& produto, int codigoEmpresa, int codigoEstab,
                               bool optanteSimplesNacional, double& isentas, double& outras);

    // Tax value, value excluding the additional value and accounting table of a totalled line.
    static void AplicarRegrasCFOP(int codigoEmpresa, int codigoEstab, TRecCFOP& lctoCFOP);
    static double ValorImposto(const TRecCFOP& lctoCFOP);
    static double ValorExAdicional(const TRecCFOP& lctoCFOP, int codigoEmpresa, int codigoEstab);
    static int CodigoTabCtb(const TRecCFOP& lctoCFOP, int codigoEmpresa, int codigoEstab);
};

// Builds the CFOP lines of a document from its items: grouped by CFOP, tax kind and rate,
// totalled by the rules above, then completed and sorted. One instance per process (see
// LctoFisProdutoGerarCFOP()); a run must not overlap another.
class TVorbLctoFisProdutoGerarCFOP {
  public:
    // Whether the company is a Simples Nacional taxpayer on a date.
    using LeitorSimplesNacional = std::function<bool(int codigoEmpresa, const QDate& data)>;

    TVorbLctoFisProdutoGerarCFOP();

    static TVorbLctoFisProdutoGerarCFOP& GetInstance();

    void SetCodigoEmpresa(int codigoEmpresa) { FCodigoEmpresa = codigoEmpresa; }
    void SetCodigoEstab(int codigoEstab) { FCodigoEstab = codigoEstab; }
    void SetDataLctoFis(const QDate& data) { FDataLctoFis = data; }
    // Replaces how the Simples Nacional option is read (an empty function restores the default).
    void SetLeitorSimplesNacional(LeitorSimplesNacional leitor);

    // The lines in the order of their CFOP (filled to seven digits), kind and rate, compared as
    // text. Raises EnError when the company, establishment or date is missing or a product is
    // not registered; no partial result.
    TListaCFOP GerarCFOP(const TListaProdutos& listaProdutos);

  private:
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    QDate FDataLctoFis;
    bool FOptanteSimplesNacional = false;
    LeitorSimplesNacional FLeitorSimples;
    QHash<QString, TRecCFOP> FListaTotaisCFOP;
};

TVorbLctoFisProdutoGerarCFOP& LctoFisProdutoGerarCFOP();

// Totals the items of a document into its header values.
class TVorbLctoFisProdutoGerarLcto {
  public:
    static TVorbLctoFisProdutoGerarLcto& GetInstance();
    TRecLcto GerarLcto(const TListaProdutos& listaProdutos);

  private:
    TRecLcto FLcto;
};

TVorbLctoFisProdutoGerarLcto& LctoFisProdutoGerarLcto();
