#include "cfop/generation/LctoFisProdutoGerarCFOP.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/fiscal/OpcaoVigente.h"

using namespace Qt::StringLiterals;

namespace {

// Natures of establishment 1 and products of company 1 that every case may use.
class GerarCFOP : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        natureza({.cfop = 5102});
        natureza({.cfop = 5933, .icms = false, .iss = true});
        natureza({.cfop = 5949, .icms = true, .iss = true});
        natureza({.cfop = 5929, .icms = false, .iss = false});
        natureza({.cfop = 5910, .exValorAdicional = 1, .tabelaContabil = 7});
        natureza({.cfop = 5911, .exValorAdicional = 1, .regraExValorAdicional = "VLRCONTABIL"});
        produto(1);
        produto(10, 10);
        produto(17, 17);
    }
    void TearDown() override {
        LctoFisProdutoGerarCFOP().SetLeitorSimplesNacional({});
        LctoFisTeste::TearDown();
    }

    static TListaCFOP gerar(const TListaProdutos& itens, bool optanteSimples = false) {
        TVorbLctoFisProdutoGerarCFOP& gerador = LctoFisProdutoGerarCFOP();
        gerador.SetLeitorSimplesNacional([optanteSimples](int, const QDate&) { return optanteSimples; });
        gerador.SetCodigoEmpresa(empresa);
        gerador.SetCodigoEstab(estab);
        gerador.SetDataLctoFis(QDate(2026, 3, 10));
        return gerador.GerarCFOP(itens);
    }
};

// What a line must hold, in the order of TRecCFOP.
struct LinhaEsperada {
    int cfop, tipo;
    double valorContabil, base, aliquota, imposto, isentas, outras, exValorAdicional;
    int tabelaContabil;
};

void compararLinhas(const TListaCFOP& obtidas, const std::vector<LinhaEsperada>& esperadas) {
    ASSERT_EQ(obtidas.size(), esperadas.size());
    for (size_t i = 0; i < obtidas.size(); ++i) {
        const TRecCFOP& o = obtidas[i];
        const LinhaEsperada& e = esperadas[i];
        SCOPED_TRACE(testing::Message() << "linha " << i << " CFOP " << e.cfop << " alíquota " << e.aliquota);
        EXPECT_EQ(o.CodigoCFOP, e.cfop);
        EXPECT_EQ(o.TipoImposto, e.tipo);
        EXPECT_NEAR(o.ValorContabilImposto, e.valorContabil, 1e-6);
        EXPECT_NEAR(o.BaseCalculoImposto, e.base, 1e-6);
        EXPECT_NEAR(o.AliqImposto, e.aliquota, 1e-6);
        EXPECT_NEAR(o.ValorImposto, e.imposto, 1e-6);
        EXPECT_NEAR(o.IsentasImposto, e.isentas, 1e-6);
        EXPECT_NEAR(o.OutrasImposto, e.outras, 1e-6);
        EXPECT_NEAR(o.ValorExValorAdicional, e.exValorAdicional, 1e-6);
        EXPECT_EQ(o.CodigoTabCtbFis, e.tabelaContabil);
    }
}

struct Caso {
    const char* nome;
    bool optanteSimples;
    TListaProdutos itens;
    std::vector<LinhaEsperada> linhas;
};

// An item of product 1 with the values a case needs; the rest stays 0.
TRecProduto icms(int cfop, int cst, double total, double base, double aliquota) {
    return {.CodigoProduto = 1,
            .CodigoCFOP = cfop,
            .CSTICMS = cst,
            .BaseCalculoICMS = base,
            .AliqICMS = aliquota,
            .ValorTotal = total};
}
TRecProduto iss(int cstIss, double total, double base, double aliquota) {
    return {.CodigoProduto = 1,
            .CodigoCFOP = 5933,
            .CSTISS = cstIss,
            .BaseCalculoISS = base,
            .AliqISS = aliquota,
            .ValorTotal = total};
}
TRecProduto comSTeIPI(TRecProduto item, double st, double ipi) {
    item.ValorSubTribut = st;
    item.ValorIPI = ipi;
    return item;
}
TRecProduto doProduto(TRecProduto item, qint64 produto) {
    item.CodigoProduto = produto;
    return item;
}

// The situation cases below use items of accounting value 115 (total 100, ST 10, IPI 5) over a
// base of 40: 75 to split, 15 of it ST and IPI. What each line must then hold:
TRecProduto icmsComResto(int cfop, int cst, double aliquota) {
    return comSTeIPI(icms(cfop, cst, 100, 40, aliquota), 10, 5);
}
TRecProduto issComResto(int cstIss, double aliquota) {
    return comSTeIPI(iss(cstIss, 100, 40, aliquota), 10, 5);
}
LinhaEsperada restoEmOutras(int cfop, int tipo, double aliquota) {
    return {cfop, tipo, 115, 40, aliquota, 0.4 * aliquota, 0, 75, 0, 0};
}
LinhaEsperada restoEmIsentas(int cfop, int tipo, double aliquota) {
    return {cfop, tipo, 115, 40, aliquota, 0.4 * aliquota, 75, 0, 0, 0};
}
LinhaEsperada stIpiEmOutras(int cfop, int tipo, double aliquota) {
    return {cfop, tipo, 115, 40, aliquota, 0.4 * aliquota, 60, 15, 0, 0};
}
LinhaEsperada restoEmNenhuma(int cfop, int tipo, double aliquota) {
    return {cfop, tipo, 115, 40, aliquota, 0.4 * aliquota, 0, 0, 0, 0};
}

const std::vector<Caso> casos = {
    {"rates group per CFOP and sort as text: 12 before 18 before 7",
     false,
     {icms(5102, 0, 100, 100, 18), icms(5102, 0, 200, 200, 12), icms(5102, 0, 50, 50, 18),
      icms(5102, 0, 10, 10, 7)},
     {{5102, 1, 200, 200, 12, 24, 0, 0, 0, 0},
      {5102, 1, 150, 150, 18, 27, 0, 0, 0, 0},
      {5102, 1, 10, 10, 7, 0.7, 0, 0, 0, 0}}},
    {"ISS only: CST 7 exempt, 1 other, 11 neither",
     false,
     {iss(7, 100, 60, 2), iss(1, 100, 60, 3), iss(11, 100, 60, 5)},
     {{5933, 2, 100, 60, 2, 1.2, 40, 0, 0, 0},
      {5933, 2, 100, 60, 3, 1.8, 0, 40, 0, 0},
      {5933, 2, 100, 60, 5, 3, 0, 0, 0, 0}}},
    {"Simples Nacional CSOSN 102 and 500 other, 103 ST and IPI other and the rest exempt",
     true,
     {icms(5102, 102, 100, 30, 1), icms(5102, 500, 100, 0, 2), comSTeIPI(icms(5102, 103, 100, 0, 3), 10, 5),
      icms(5102, 0, 100, 0, 4)},
     {{5102, 1, 100, 30, 1, 0.3, 0, 70, 0, 0},
      {5102, 1, 100, 0, 2, 0, 0, 100, 0, 0},
      {5102, 1, 115, 0, 3, 0, 100, 15, 0, 0},
      {5102, 1, 100, 0, 4, 0, 0, 0, 0, 0}}},
    {"normal regime by the CST's last two digits: 060 and 000 other, 040 and 120 exempt, 5 neither",
     false,
     {icms(5102, 60, 100, 0, 1), comSTeIPI(icms(5102, 40, 100, 0, 2), 10, 5), icms(5102, 0, 100, 80, 3),
      icms(5102, 120, 100, 50, 4), icms(5102, 5, 100, 50, 5)},
     {{5102, 1, 100, 0, 1, 0, 0, 100, 0, 0},
      {5102, 1, 115, 0, 2, 0, 100, 15, 0, 0},
      {5102, 1, 100, 80, 3, 2.4, 0, 20, 0, 0},
      {5102, 1, 100, 50, 4, 2, 50, 0, 0, 0},
      {5102, 1, 100, 50, 5, 2.5, 0, 0, 0, 0}}},
    {"products of DACON revenue 10 and 17 carry no base",
     false,
     {doProduto(icms(5102, 0, 100, 100, 18), 10), doProduto(icms(5102, 0, 50, 50, 12), 17)},
     {{5102, 1, 50, 0, 12, 0, 0, 50, 0, 0}, {5102, 1, 100, 0, 18, 0, 0, 100, 0, 0}}},
    {"value excluding the added value only without a rule; the accounting table of the nature",
     false,
     {icms(5910, 99, 100, 60, 10), icms(5911, 99, 100, 60, 10)},
     {{5910, 1, 100, 60, 10, 6, 0, 0, 40, 7}, {5911, 1, 100, 60, 10, 6, 0, 0, 0, 0}}},
    {"rates that print alike make one line, which keeps the last item's rate",
     false,
     {icms(5102, 0, 100, 100, 17.001), icms(5102, 0, 100, 100, 17.004)},
     {{5102, 1, 200, 200, 17.004, 34.01, 0, 0, 0, 0}}},
    {"the tax is computed once from the summed base",
     false,
     {icms(5102, 0, 0.05, 0.05, 10), icms(5102, 0, 0.05, 0.05, 10)},
     {{5102, 1, 0.1, 0.1, 10, 0.01, 0, 0, 0, 0}}},
    {"a nature of ICMS and ISS takes the larger rate",
     false,
     {[] {
         TRecProduto item = icms(5949, 0, 100, 100, 12);
         item.AliqISS = 5;
         return item;
     }()},
     {{5949, 3, 100, 100, 12, 12, 0, 0, 0, 0}}},
    {"discount, freight, insurance, ST, IPI and expenses make the accounting value; toll and rebate do not",
     false,
     {[] {
         TRecProduto item = icms(5102, 0, 100, 100, 10);
         item.ValorDesconto = 10;
         item.VlrFrete = 5;
         item.VlrSeguro = 2;
         item.ValorSubTribut = 3;
         item.ValorIPI = 4;
         item.ValorDespesa = 1;
         item.VlrPedagio = 50;
         item.AbatNaoTrib = 50;
         return item;
     }()},
     {{5102, 1, 105, 100, 10, 10, 0, 5, 0, 0}}},
    {"normal regime: CST 10, 50, 90 other; 20, 30, 41, 51, 70 exempt less ST and IPI; a CSOSN neither",
     false,
     {icmsComResto(5102, 10, 1), icmsComResto(5102, 50, 2), icmsComResto(5102, 90, 3),
      icmsComResto(5102, 220, 4), icmsComResto(5102, 30, 5), icmsComResto(5102, 41, 6),
      icmsComResto(5102, 51, 7), icmsComResto(5102, 70, 8), icmsComResto(5102, 101, 9)},
     {restoEmOutras(5102, 1, 1), restoEmOutras(5102, 1, 2), restoEmOutras(5102, 1, 3),
      stIpiEmOutras(5102, 1, 4), stIpiEmOutras(5102, 1, 5), stIpiEmOutras(5102, 1, 6),
      stIpiEmOutras(5102, 1, 7), stIpiEmOutras(5102, 1, 8), restoEmNenhuma(5102, 1, 9)}},
    {"Simples Nacional: CSOSN 101, 201, 202, 900 other; 203, 300, 400 exempt less ST and IPI; CSTs neither",
     true,
     {icmsComResto(5102, 101, 1), icmsComResto(5102, 201, 2), icmsComResto(5102, 202, 3),
      icmsComResto(5102, 900, 4), icmsComResto(5102, 203, 5), icmsComResto(5102, 300, 6),
      icmsComResto(5102, 400, 7), icmsComResto(5102, 60, 8), icmsComResto(5102, 40, 9)},
     {restoEmOutras(5102, 1, 1), restoEmOutras(5102, 1, 2), restoEmOutras(5102, 1, 3),
      restoEmOutras(5102, 1, 4), stIpiEmOutras(5102, 1, 5), stIpiEmOutras(5102, 1, 6),
      stIpiEmOutras(5102, 1, 7), restoEmNenhuma(5102, 1, 8), restoEmNenhuma(5102, 1, 9)}},
    {"ISS only: situations 0, 2, 3, 10 and 110 other; 4, 9 and 105 exempt with ST and IPI",
     false,
     {issComResto(0, 1), issComResto(2, 2), issComResto(3, 3), issComResto(10, 4), issComResto(110, 5),
      issComResto(4, 6), issComResto(9, 7), issComResto(105, 8)},
     {restoEmOutras(5933, 2, 1), restoEmOutras(5933, 2, 2), restoEmOutras(5933, 2, 3),
      restoEmOutras(5933, 2, 4), restoEmOutras(5933, 2, 5), restoEmIsentas(5933, 2, 6),
      restoEmIsentas(5933, 2, 7), restoEmIsentas(5933, 2, 8)}},
    {"kinds: ICMS and ISS takes the larger ISS rate and the CSOSN, ISS only follows the ISS situation "
     "even under the Simples, a nature of neither tax counts as ICMS",
     true,
     {[] {
          TRecProduto item = icmsComResto(5949, 102, 2);
          item.BaseCalculoICMS = 30;
          item.BaseCalculoISS = 10;
          item.CSTISS = 7;
          item.AliqISS = 5;
          return item;
      }(),
      [] {
          TRecProduto item = issComResto(7, 3);
          item.CSTICMS = 102;
          return item;
      }(),
      [] {
          TRecProduto item = icmsComResto(5929, 300, 4);
          item.AliqISS = 6;
          return item;
      }()},
     {stIpiEmOutras(5929, 1, 4), restoEmIsentas(5933, 2, 3), restoEmOutras(5949, 3, 5)}},
};

TEST_F(GerarCFOP, LinesFromItemsByTheFixedRules) {
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        compararLinhas(gerar(caso.itens, caso.optanteSimples), caso.linhas);
    }
}

TEST_F(GerarCFOP, AnEmptyListGivesNoLineAndZeroTotals) {
    EXPECT_TRUE(gerar({}).empty());
    const TRecLcto totais = LctoFisProdutoGerarLcto().GerarLcto({});
    EXPECT_EQ(totais.ValorContabil, 0);
    EXPECT_EQ(totais.BaseCalculoIPI, 0);
}

TEST_F(GerarCFOP, MissingPositionOrProductIsRefused) {
    TVorbLctoFisProdutoGerarCFOP& gerador = LctoFisProdutoGerarCFOP();
    struct Posicao {
        int empresa, estab;
        QDate data;
    };
    for (const Posicao& p : {Posicao{0, estab, QDate(2026, 3, 10)}, Posicao{empresa, 0, QDate(2026, 3, 10)},
                             Posicao{empresa, estab, QDate()}}) {
        gerador.SetCodigoEmpresa(p.empresa);
        gerador.SetCodigoEstab(p.estab);
        gerador.SetDataLctoFis(p.data);
        EXPECT_EQ(erroDe([&] { gerador.GerarCFOP({icms(5102, 0, 1, 1, 1)}); }).mensagem,
                  u"TVorbLctoFisProdutoGerarCFOP.GerarCFOP: É necessário informar CodigoEmpresa e "
                  "DataLctoFis!"_s);
    }
    EXPECT_EQ(erroDe([&] {
                  gerar({icms(5102, 0, 1, 1, 1), doProduto(icms(5102, 0, 1, 1, 1), 99)});
              }).mensagem,
              u"TManutLctoDMDetalheCFOP :: Produto não encontrado!\r\nEmpresa: 1 \r\nProduto: 99 \r\n"
              "Por favor, entre em contato com o suporte informando a mensagem acima."_s);
}

// Without a reader of its own the generator asks the company's Simples Nacional option in force on
// the document's date: CSOSN rules while it lasts, CST rules once a newer row ends it.
TEST_F(GerarCFOP, TheSimplesOptionInForceOnTheDateChoosesTheRules) {
    for (const auto& [inicio, apura] : {std::pair{QDate(2026, 1, 1), "1"}, std::pair{QDate(2026, 4, 1), "0"}})
        nDMConexao().ExecuteCommand(
            u"insert into OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, "
            "APURASSIMPLESFEDERAL, TIPOEMPRESA) values (:pEmpresa, :pData, :pApura, 2)"_s,
            {empresa, inicio, QString::fromLatin1(apura)});
    vorb::fiscal::AvisarOpcaoAlterada();
    TVorbLctoFisProdutoGerarCFOP& gerador = LctoFisProdutoGerarCFOP();
    gerador.SetLeitorSimplesNacional({});
    gerador.SetCodigoEmpresa(empresa);
    gerador.SetCodigoEstab(estab);
    const TListaProdutos itens = {icmsComResto(5102, 60, 1)};  // CST 060, no CSOSN
    gerador.SetDataLctoFis(QDate(2026, 3, 31));
    compararLinhas(gerador.GerarCFOP(itens), {restoEmNenhuma(5102, 1, 1)});
    gerador.SetDataLctoFis(QDate(2026, 4, 1));
    compararLinhas(gerador.GerarCFOP(itens), {restoEmOutras(5102, 1, 1)});
}

// The entry utilities complete lines they totalled themselves with the same rules.
TEST_F(GerarCFOP, TheRulesCompleteALineTotalledElsewhere) {
    TRecCFOP linha;
    linha.CodigoCFOP = 5910;
    linha.ValorContabilImposto = 250;
    linha.BaseCalculoImposto = 200.05;
    linha.AliqImposto = 17;
    linha.IsentasImposto = 10;
    linha.OutrasImposto = 20;
    TVorbLctoFisProdutoGerarCFOPRegras::AplicarRegrasCFOP(empresa, estab, linha);
    EXPECT_DOUBLE_EQ(linha.ValorImposto, 34.01);  // 34.0085 rounded half up
    EXPECT_NEAR(linha.ValorExValorAdicional, 19.95, 1e-9);
    EXPECT_EQ(linha.CodigoTabCtbFis, 7);
}

// Called on their own, the item rules read the product register themselves and set only the
// accounting value, base, exempt and other of the line.
TEST_F(GerarCFOP, TheItemRulesOutsideARun) {
    using Regras = TVorbLctoFisProdutoGerarCFOPRegras;
    TRecCFOP linha;
    linha.AliqImposto = 3;
    linha.ValorImposto = 9;
    Regras::AplicarRegrasTotalizacaoProdutoNaCFOP(doProduto(icmsComResto(5102, 40, 1), 17), empresa, estab,
                                                  false, linha);
    EXPECT_DOUBLE_EQ(linha.ValorContabilImposto, 115);
    EXPECT_DOUBLE_EQ(linha.BaseCalculoImposto, 0);
    EXPECT_DOUBLE_EQ(linha.IsentasImposto, 100);
    EXPECT_DOUBLE_EQ(linha.OutrasImposto, 15);
    EXPECT_DOUBLE_EQ(linha.AliqImposto, 3);
    EXPECT_DOUBLE_EQ(linha.ValorImposto, 9);
    EXPECT_TRUE(erroDe([] {
                    Regras::BaseCalculo(doProduto(icms(5102, 0, 1, 1, 1), 99), empresa);
                }).mensagem.startsWith(u"TManutLctoDMDetalheCFOP :: Produto não encontrado!"_s));
}

TEST_F(GerarCFOP, HeaderTotalsSumTheItems) {
    TRecProduto a = comSTeIPI(icms(5102, 0, 100, 100, 18), 3, 4);
    a.BaseCalculoIPI = 100;
    a.IsentasIPI = 1;
    a.OutrasIPI = 2;
    a.ValorDesconto = 5;
    a.VlrFrete = 6;
    a.VlrSeguro = 7;
    a.ValorDespesa = 8;
    a.VlrPedagio = 9;
    a.AbatNaoTrib = 10;
    const TRecLcto t = LctoFisProdutoGerarLcto().GerarLcto({a, a});
    EXPECT_DOUBLE_EQ(t.BaseCalculoIPI, 200);
    EXPECT_DOUBLE_EQ(t.ValorIPI, 8);
    EXPECT_DOUBLE_EQ(t.IsentasIPI, 2);
    EXPECT_DOUBLE_EQ(t.OutrasIPI, 4);
    EXPECT_DOUBLE_EQ(t.VlrDesc, 10);
    EXPECT_DOUBLE_EQ(t.VlrFrete, 12);
    EXPECT_DOUBLE_EQ(t.VlrSeguro, 14);
    EXPECT_DOUBLE_EQ(t.VlrOutrDesp, 16);
    EXPECT_DOUBLE_EQ(t.VlrPedagio, 18);
    EXPECT_DOUBLE_EQ(t.VlrAbatNTrib, 20);
    EXPECT_DOUBLE_EQ(t.ValorContabil, 2 * (100 - 5 + 6 + 7 + 3 + 4 + 8));
}

}  // namespace
