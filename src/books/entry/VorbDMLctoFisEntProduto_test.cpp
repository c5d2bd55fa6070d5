#include "books/entry/VorbDMLctoFisEntProduto.h"

#include <gtest/gtest.h>

#include <QHash>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/TnTotalizadorItensLctoNota.h"
#include "framework/app/Acoes.h"
#include "framework/core/Errors.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class ItensEntrada : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 10;
    const QDate data{2024, 3, 10};

    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        natureza({.cfop = 2102});
        natureza({.cfop = 1933, .icms = false, .iss = true});
        natureza({.cfop = 1556});  // details no item
        natureza({.cfop = 5102});
        executar(
            "update CFOP set DETALHARITEMNF = '1', APURAIPI = '1', APURASUBTRIBUT = '1' where CODIGOCFOP <> "
            "1556");
        executar("update CFOP set APURAIPI = '0', APURASUBTRIBUT = '0' where CODIGOCFOP = 1933");
        produto(100);
        produto(200);
        executar("update PRODUTO set UNIDADEMEDIDA = 'KG' where CODIGOPRODUTO = 100");
        documento(Livro::Entrada, chave, data);
        linhaCFOP(1102, 1000);
        ControleCFOP().Refresh();
    }

    static void executar(const char* sql) { nDMConexao().ExecuteCommand(QString::fromUtf8(sql)); }
    void linhaCFOP(int cfop, double valor) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, :pChave, :pCFOP, 1, "
            "0, "
            ":pData, 1, :pValor)"_s,
            {chave, cfop, data, valor});
    }

    // The items module as the document opens it: bound to document 10, whose CFOP lists `cfops`.
    TVorbDMLctoFisEntProduto& itens(std::initializer_list<int> cfops = {1102}, const QDate& dataDoc = {}) {
        return abrirDetalheEnt<TVorbDMLctoFisEntProduto>(u"TVorbDMLctoFisEntProduto"_s, chave,
                                                         dataDoc.isValid() ? dataDoc : data, cfops);
    }

    // A new item typed with the given values (field name, value); not posted.
    static TnClientDataSet& novo(TVorbDMLctoFisEntProduto& m,
                                 std::initializer_list<std::pair<const char*, QVariant>> valores) {
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Append();
        for (const auto& [campo, valor] : valores) cds.FieldByName(QLatin1String(campo)).SetValue(valor);
        return cds;
    }
    static void sair(TnClientDataSet& cds, const char* campo) {
        TnField& f = cds.FieldByName(QLatin1String(campo));
        if (f.OnExit) f.OnExit(f);
    }
    static double valor(const TnClientDataSet& cds, const char* campo) {
        return cds.FieldByName(QLatin1String(campo)).AsFloat();
    }
    // A complete item of product 100 and CFOP 1102 worth `total`.
    static void item(TVorbDMLctoFisEntProduto& m, int seq, double total, int cst = 0) {
        novo(m, {{"SEQ", seq},
                 {"CODIGOPRODUTO", 100},
                 {"CODIGOCFOP", 1102},
                 {"QUANTIDADE", 1},
                 {"VALORUNITARIO", total},
                 {"CODIGOSITUACAOTRIBUT", cst}});
        m.nClientDataSet().Post();
    }
    static int itensGravados() { return quantos(u"LCTOFISENTPRODUTO"_s, u"SEQ"_s); }
};

TEST_F(ItensEntrada, MenuActionAndDescription) {
    conferirDescricoes({"TVorbDMLctoFisEntProduto", "TVorbDCLctoFisEntProduto"});
    if (HasFatalFailure()) return;
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(u"actTVorbDMLctoFisEntProduto"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"20 Movimentos\\10 Entradas"_s);
    EXPECT_EQ(acao->Caption(), u"Detalhamento de Itens (Produtos e Serviços)"_s);
    EXPECT_EQ(acao->MenuIndex(), 60);
    EXPECT_EQ(Nutilform::ChavePrimaria(u"TVorbDMLctoFisEntProduto"_s),
              u"CODIGOEMPRESA;CHAVELCTOFISENT;DATALCTOFIS;SEQ"_s);
    EXPECT_EQ(Nutilform::ChavePrimaria(u"TVorbDCLctoFisEntProduto"_s),
              u"CODIGOEMPRESA;CHAVELCTOFISENT;SEQ"_s);
}

// A new item belongs to the document, takes its first CFOP that details items, the defaults of
// the form and the unit of its product; its number is the next of the document.
TEST_F(ItensEntrada, NewItemDefaultsAndNumbering) {
    TVorbDMLctoFisEntProduto& m = itens({1556, 2102, 1102});
    TnClientDataSet& cds = novo(m, {});
    EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), empresa);
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), chave);
    EXPECT_EQ(cds.FieldByName(u"DATALCTOFIS").AsDate(), data);
    EXPECT_EQ(cds.FieldByName(u"CODIGOCFOP").AsInteger(), 2102);
    EXPECT_EQ(cds.FieldByName(u"TIPOESTOQUE").AsInteger(), 1);
    EXPECT_EQ(cds.FieldByName(u"INDNATFRT").AsInteger(), 9);
    EXPECT_EQ(cds.FieldByName(u"INDMOV").AsString(), u"0"_s);
    cds.FieldByName(u"CODIGOPRODUTO").SetAsInteger(100);
    EXPECT_EQ(cds.FieldByName(u"UNIDADEMEDIDA").AsString(), u"KG"_s);
    cds.FieldByName(u"CODIGOCFOP").SetAsInteger(1102);
    cds.FieldByName(u"QUANTIDADE").SetAsFloat(1);
    cds.FieldByName(u"VALORUNITARIO").SetAsFloat(10);
    cds.FieldByName(u"CODIGOSITUACAOTRIBUT").SetAsInteger(0);
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 1);
    item(m, 991, 5);
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 991);
    novo(m, {{"CODIGOPRODUTO", 200}, {"QUANTIDADE", 1}, {"VALORUNITARIO", 5}, {"CODIGOSITUACAOTRIBUT", 0}});
    EXPECT_TRUE(cds.FieldByName(u"UNIDADEMEDIDA").AsString().isEmpty());
    cds.FieldByName(u"UNIDADEMEDIDA").SetAsString(u"UN"_s);
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 2);  // SINTEGRA codes are not numbers of items
    EXPECT_EQ(itensGravados(), 3);

    // A document without a CFOP that details items proposes none.
    TVorbDMLctoFisEntProduto& semDetalhe = itens({1556});
    novo(semDetalhe, {});
    EXPECT_TRUE(semDetalhe.nClientDataSet().FieldByName(u"CODIGOCFOP").IsNull());
    semDetalhe.nClientDataSet().Cancel();
}

TEST_F(ItensEntrada, TotalAndUnitValue) {
    TVorbDMLctoFisEntProduto& m = itens();
    TnClientDataSet& cds = novo(m, {{"QUANTIDADE", 1.5}, {"VALORUNITARIO", 10.55}});
    EXPECT_DOUBLE_EQ(valor(cds, "VALORTOTAL"), 15.83);  // 15.825: halves away from zero
    cds.FieldByName(u"QUANTIDADE").SetAsFloat(3);
    EXPECT_DOUBLE_EQ(valor(cds, "VALORTOTAL"), 31.65);
    cds.Cancel();

    // A total typed without unit value gives the unit value, and the total stays as typed.
    novo(m, {{"QUANTIDADE", 3}});
    cds.FieldByName(u"VALORTOTAL").SetAsFloat(100);
    sair(cds, "VALORTOTAL");
    EXPECT_DOUBLE_EQ(valor(cds, "VALORUNITARIO"), 33.33);
    EXPECT_DOUBLE_EQ(valor(cds, "VALORTOTAL"), 100);
    cds.Cancel();

    // Quantity 0: unit value 0. Neither set: nothing derived.
    novo(m, {{"QUANTIDADE", 0}});
    cds.FieldByName(u"VALORTOTAL").SetAsFloat(50);
    sair(cds, "VALORTOTAL");
    EXPECT_DOUBLE_EQ(valor(cds, "VALORUNITARIO"), 0);
    cds.Cancel();
    novo(m, {{"QUANTIDADE", 2}});
    sair(cds, "VALORDESCONTO");
    EXPECT_TRUE(cds.FieldByName(u"VALORTOTAL").IsNull());
    EXPECT_DOUBLE_EQ(valor(cds, "VALORDESCONTO"), 0);
    cds.Cancel();
}

// Each block's values proposed as the cursor reaches them.
TEST_F(ItensEntrada, TaxBlocksFilledOnEnter) {
    TVorbDMLctoFisEntProduto& m = itens();
    TnClientDataSet& cds = novo(m, {{"CODIGOPRODUTO", 100}, {"QUANTIDADE", 1}, {"VALORUNITARIO", 1000}});
    entrar(cds, "BASECALCULOICMS");
    EXPECT_DOUBLE_EQ(valor(cds, "BASECALCULOICMS"), 1000);
    cds.FieldByName(u"BASECALCULOICMS").SetAsFloat(800);
    cds.FieldByName(u"ALIQICMS").SetAsFloat(17);
    entrar(cds, "VALORICMS");
    EXPECT_DOUBLE_EQ(valor(cds, "VALORICMS"), 136);
    entrar(cds, "ISENTASICMS");
    EXPECT_DOUBLE_EQ(valor(cds, "ISENTASICMS"), 200);
    entrar(cds, "OUTRASICMS");
    EXPECT_DOUBLE_EQ(valor(cds, "OUTRASICMS"), 0);
    // A changed rate recomputes the tax; a base left at 0 clears rate and tax.
    cds.FieldByName(u"ALIQICMS").SetAsFloat(12);
    EXPECT_DOUBLE_EQ(valor(cds, "VALORICMS"), 96);
    cds.FieldByName(u"BASECALCULOICMS").SetAsFloat(0);
    sair(cds, "BASECALCULOICMS");
    EXPECT_DOUBLE_EQ(valor(cds, "ALIQICMS"), 0);
    EXPECT_DOUBLE_EQ(valor(cds, "VALORICMS"), 0);

    // IPI: exempt is what base and tax leave of the total; never negative.
    cds.FieldByName(u"BASECALCULOIPI").SetAsFloat(1000);
    cds.FieldByName(u"VALORIPI").SetAsFloat(100);
    entrar(cds, "ISENTASIPI");
    EXPECT_DOUBLE_EQ(valor(cds, "ISENTASIPI"), 0);

    // ST without formulas in the product: base 0; the tax from base and rate.
    entrar(cds, "BASECALCULOSUBTRIBUT");
    EXPECT_DOUBLE_EQ(valor(cds, "BASECALCULOSUBTRIBUT"), 0);
    cds.FieldByName(u"BASECALCULOSUBTRIBUT").SetAsFloat(1200);
    cds.FieldByName(u"ALIQSUBTRIBUT").SetAsFloat(17);
    entrar(cds, "VALORSUBTRIBUT");
    EXPECT_DOUBLE_EQ(valor(cds, "VALORSUBTRIBUT"), 204);
    cds.Cancel();

    // With formulas the product gives the ST base and tax over the item's values.
    executar(
        "update PRODUTO set BASESUBSTTRIBUTARIA = 'bsICMS*1,5', VALORSUBSTTRIBUTARIA = 'vlrICMS-bsICMS' "
        "where CODIGOPRODUTO = 100");
    novo(m, {{"CODIGOPRODUTO", 100},
             {"QUANTIDADE", 1},
             {"VALORUNITARIO", 1000},
             {"BASECALCULOICMS", 1000},
             {"VALORICMS", 170},
             {"VALORSUBTRIBUT", 5}});
    entrar(cds, "BASECALCULOSUBTRIBUT");
    EXPECT_DOUBLE_EQ(valor(cds, "BASECALCULOSUBTRIBUT"), 1500);
    cds.FieldByName(u"VALORSUBTRIBUT").Clear();
    entrar(cds, "VALORSUBTRIBUT");  // a negative formula result leaves the field
    EXPECT_TRUE(cds.FieldByName(u"VALORSUBTRIBUT").IsNull());
    cds.Cancel();
}

TEST_F(ItensEntrada, RateFromTheIcmsRatesRegister) {
    struct Caso {
        double reducao;
        int destino;
        double base, valor, isentas, outras;
    };
    for (const Caso& c :
         {Caso{10, 1, 900, 162, 0, 100}, Caso{10, 2, 900, 162, 100, 0}, Caso{0, 1, 1000, 180, 0, 0}}) {
        TVorbDMLctoFisEntProduto& m = itens();
        TnClientDataSet& cds =
            novo(m, {{"QUANTIDADE", 1}, {"VALORUNITARIO", 1000}, {"BASECALCULOICMS", 1000}});
        m.CalcularImposto(u"BASECALCULOICMS"_s, u"ALIQICMS"_s, u"VALORICMS"_s, u"ISENTASICMS"_s,
                          u"OUTRASICMS"_s, c.reducao, 18, c.destino);
        SCOPED_TRACE(c.destino);
        EXPECT_DOUBLE_EQ(valor(cds, "BASECALCULOICMS"), c.base);
        EXPECT_DOUBLE_EQ(valor(cds, "ALIQICMS"), 18);
        EXPECT_DOUBLE_EQ(valor(cds, "VALORICMS"), c.valor);
        EXPECT_DOUBLE_EQ(valor(cds, "ISENTASICMS"), c.isentas);
        EXPECT_DOUBLE_EQ(valor(cds, "OUTRASICMS"), c.outras);
        cds.Cancel();
    }
}

TEST_F(ItensEntrada, ValidationOfCfopAndCsts) {
    struct Caso {
        int cfop;
        QDate data;
        const char* campo;
        int cst;
        const char* erro;  // field of the error; empty: stored
    };
    const QDate antes2013(2012, 12, 31), desde2013(2013, 1, 1);
    const Caso casos[] = {
        {5102, {}, "CODIGOSITUACAOTRIBUT", 0, "CODIGOCFOP"},
        {1102, {}, "CODIGOSITUACAOTRIBUT", 10, ""},
        {2102, {}, "CODIGOSITUACAOTRIBUT", 610, ""},  // origin 6 from 2013
        {1102, antes2013, "CODIGOSITUACAOTRIBUT", 610, "CODIGOSITUACAOTRIBUT"},
        {1102, antes2013, "CODIGOSITUACAOTRIBUT", 10, ""},
        {1102, desde2013, "CSTSTICMS", 999, "CSTSTICMS"},
        {1102, {}, "CSTIPI", 49, ""},
        {1102, {}, "CSTIPI", 48, "CSTIPI"},
        {1933, {}, "CSTIPI", 48, ""},  // a block the CFOP does not assess is not checked
        {1933, {}, "CSTISS", 12, "CSTISS"},
        {1556, {}, "CODIGOSITUACAOTRIBUT", 0, "CHAVELCTOFISENT"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(u"%1 %2 %3"_s.arg(c.cfop).arg(QLatin1String(c.campo)).arg(c.cst).toStdString());
        if (c.data.isValid()) {
            nDMSelecao().DefinirPeriodo(QDate(c.data.year(), c.data.month(), 1), c.data);
            executar("delete from LCTOFISENTCFOP");
            executar("delete from LCTOFISENT");
            documento(Livro::Entrada, chave, c.data);
        }
        TVorbDMLctoFisEntProduto& m = itens({c.cfop}, c.data);
        TnClientDataSet& cds = novo(m, {{"SEQ", 1},
                                        {"CODIGOPRODUTO", 100},
                                        {"CODIGOCFOP", c.cfop},
                                        {"QUANTIDADE", 1},
                                        {"VALORUNITARIO", 10},
                                        {"CODIGOSITUACAOTRIBUT", 0}});
        if (c.data.isValid()) cds.FieldByName(u"DATALCTOFIS").SetAsDate(c.data);
        cds.FieldByName(QLatin1String(c.campo)).SetAsInteger(c.cst);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QLatin1String(c.erro)) << erro.mensagem.toStdString();
        const QHash<QString, QString> mensagens{
            {u"CODIGOCFOP"_s, u"Código de Operação Fiscal (CFOP) inválido para Entradas!"_s},
            {u"CSTIPI"_s, u"Código da situação tributária inválido para IPI!"_s},
            {u"CHAVELCTOFISENT"_s, u"Este lançamento não possui nenhuma natureza que detalhe os itens!"_s}};
        if (mensagens.contains(QLatin1String(c.erro))) {
            EXPECT_EQ(erro.mensagem, mensagens.value(QLatin1String(c.erro)));
        }
        EXPECT_EQ(itensGravados(), *c.erro ? 0 : 1);
        if (cds.State() != dsBrowse) cds.Cancel();
        executar("delete from LCTOFISENTPRODUTO");
    }
}

TEST_F(ItensEntrada, ImportedItemsSkipTypingChecks) {
    TVorbDMLctoFisEntProduto& m = itens({1556});
    m.SetImportacao(true);
    TnClientDataSet& cds = novo(m, {{"SEQ", 1},
                                    {"CODIGOPRODUTO", 100},
                                    {"CODIGOCFOP", 1556},
                                    {"QUANTIDADE", 2},
                                    {"VALORUNITARIO", 10},
                                    {"UNIDADEMEDIDA", "UN"},
                                    {"CODIGOSITUACAOTRIBUT", 999}});
    cds.FieldByName(u"INDMOV").Clear();
    m.ConfigurarAutoValor(TnSender(cds));
    cds.Post();
    m.SetImportacao(false);
    EXPECT_EQ(gravado(u"LCTOFISENTPRODUTO"_s, u"INDMOV"_s, u"SEQ = 1"_s).toString(), u"1"_s);
    EXPECT_EQ(gravado(u"LCTOFISENTPRODUTO"_s, u"VALORTOTAL"_s, u"SEQ = 1"_s).toDouble(), 20.0);
}

// A changed value that the audit marked asks first; confirmed, the mark goes once stored.
TEST_F(ItensEntrada, AuditedItems) {
    TVorbDMLctoFisEntProduto& m = itens();
    item(m, 1, 1000);
    nDMConexao().ExecuteCommand(
        u"insert into AUDITORLCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, "
        "AUDITADOICMS, AUDITADOIPI, AUDITADOST) values (1, 1, :pChave, 1, 1, 1, 1)"_s,
        {chave});
    const auto marca = [](const char* coluna) {
        return gravado(u"AUDITORLCTOFISENTPRODUTO"_s, QLatin1String(coluna), u"SEQ = 1"_s).toInt();
    };
    TnClientDataSet& cds = m.nClientDataSet();
    {
        RespostasDialogo respostas;
        cds.Edit();
        cds.FieldByName(u"QUANTIDADE").SetAsFloat(2);  // not an audited value: nothing asked
        cds.Post();
        EXPECT_TRUE(respostas.textosPerguntas().isEmpty());
    }
    {
        RespostasDialogo respostas;
        respostas.responder(u"Não"_s, u"já foi auditado"_s);
        cds.Edit();
        cds.FieldByName(u"ALIQICMS").SetAsFloat(12);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.mensagem, u"Cancelado pelo usuário."_s);
        EXPECT_EQ(cds.State(), dsBrowse);
        EXPECT_DOUBLE_EQ(valor(cds, "ALIQICMS"), 0);
        EXPECT_EQ(gravado(u"LCTOFISENTPRODUTO"_s, u"ALIQICMS"_s, u"SEQ = 1"_s).toDouble(), 0.0);
        EXPECT_EQ(marca("AUDITADOICMS"), 1);
    }
    {
        RespostasDialogo respostas;
        respostas.responder(u"Sim"_s, u"já foi auditado"_s);
        cds.Edit();
        cds.FieldByName(u"ALIQICMS").SetAsFloat(12);
        cds.Post();
        EXPECT_EQ(marca("AUDITADOICMS"), 0);
        EXPECT_EQ(marca("AUDITADOIPI"), 1);
        EXPECT_EQ(marca("AUDITADOST"), 1);
    }
}

// A new product or CFOP of a stored item moves its PIS/COFINS lines of the old one only.
TEST_F(ItensEntrada, PisCofinsLinesFollowTheItem) {
    TVorbDMLctoFisEntProduto& m = itens({1102, 2102});
    item(m, 1, 1000);
    const auto linhaPisCofins = [&](int seq, int produto, int cfop) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENTPISCOFINS (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, CODIGOESTAB, "
            "DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, TIPOCREDITOPIS, TIPOCREDITO) values (1, :pChave, "
            ":pSeq, 1, :pData, :pProduto, :pCFOP, '1', '1')"_s,
            {chave, seq, data, produto, cfop});
    };
    linhaPisCofins(1, 100, 1102);
    linhaPisCofins(2, 100, 1102);  // another item's line
    TnClientDataSet& cds = m.nClientDataSet();
    cds.Edit();
    cds.FieldByName(u"CODIGOCFOP").SetAsInteger(2102);
    cds.FieldByName(u"CODIGOPRODUTO").SetAsInteger(200);
    cds.FieldByName(u"UNIDADEMEDIDA").SetAsString(u"UN"_s);
    cds.Post();
    const auto linha = [](int seq) {
        return gravado(u"LCTOFISENTPISCOFINS"_s, u"CODIGOPRODUTO, CODIGOCFOP"_s, u"SEQ = %1"_s.arg(seq))
            .toList();
    };
    EXPECT_EQ(linha(1), (QVariantList{200, 2102}));
    EXPECT_EQ(linha(2), (QVariantList{100, 1102}));
}

// An item the database refuses leaves nothing stored and the document's lines as they were.
TEST_F(ItensEntrada, FailedStoreLeavesTheDatabaseAsItWas) {
    TVorbDMLctoFisEntProduto& m = itens();
    TnClientDataSet& cds = novo(m, {{"SEQ", 1},
                                    {"CODIGOPRODUTO", 999},
                                    {"CODIGOCFOP", 1102},
                                    {"QUANTIDADE", 1},
                                    {"VALORUNITARIO", 10},
                                    {"UNIDADEMEDIDA", "UN"},
                                    {"CODIGOSITUACAOTRIBUT", 0}});
    EXPECT_THROW(cds.Post(), EnError);
    EXPECT_EQ(cds.State(), dsInsert);
    EXPECT_EQ(itensGravados(), 0);
    EXPECT_EQ(linhasCFOP(Livro::Entrada, chave).size(), 1u);
    cds.Cancel();
}

TEST_F(ItensEntrada, SintegraCodes) {
    TVorbDMLctoFisEntProduto& m = itens();
    TnClientDataSet& cds = novo(m, {});
    struct Caso {
        int seq;
        const char* texto;
    };
    for (const Caso& c : {Caso{0, ""}, Caso{5, "Seq 5 - Número seqüencial do produto ou serviço"},
                          Caso{991, "Seq 991 - Frete"}, Caso{999, "Seq 999 - Outras despesas acessórias"}}) {
        cds.FieldByName(u"SEQ").SetAsInteger(c.seq);
        m.SetTextoSintegra();
        EXPECT_EQ(m.TextoSintegra(), QString::fromUtf8(c.texto));
    }
    m.EscolherOpcaoSintegra(u"992 Seguro"_s);
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 992);
    m.EscolherOpcaoSintegra(u"abc"_s);
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 999);
    cds.Cancel();
}

// The totals grid by CFOP, and the question of a screen closing with a difference.
TEST_F(ItensEntrada, TotalsByCfopAndClosing) {
    TVorbDMLctoFisEntProduto& m = itens();
    item(m, 1, 600);
    m.LimparChaveTotais();
    m.CalcularTotais();
    EXPECT_TRUE(m.Totalizador().TemDiferencaComNota());
    {
        RespostasDialogo respostas;
        respostas.responder(u"Não"_s, u"resulta em diferença"_s);
        EXPECT_FALSE(m.PodeFecharTela());
    }
    item(m, 2, 400);
    m.LimparChaveTotais();
    m.CalcularTotais();
    EXPECT_FALSE(m.Totalizador().TemDiferencaComNota());
    TnClientDataSet& totais = m.cdsTotal();
    ASSERT_TRUE(totais.Locate(u"TipoRegistro"_s, 1));
    EXPECT_EQ(totais.FieldByName(u"CodigoCFOP").AsInteger(), 1102);
    EXPECT_EQ(totais.FieldByName(u"Itens").AsInteger(), 2);
    EXPECT_DOUBLE_EQ(totais.FieldByName(u"ValorContabil").AsFloat(), 1000);
    // Without a difference the first request is refused and the second closes.
    EXPECT_FALSE(m.PodeFecharTela());
    EXPECT_TRUE(m.PodeFecharTela());
}

// The web check of the items' sum against the document's value.
TEST_F(ItensEntrada, ItemsSumAgainstTheDocument) {
    TVorbDMLctoFisEntProduto& m = itens();
    item(m, 1, 600);
    TnClientDataSet& cds =
        novo(m, {{"SEQ", 2}, {"CODIGOPRODUTO", 100}, {"QUANTIDADE", 1}, {"VALORUNITARIO", 400.01}});
    {
        RespostasDialogo respostas;
        respostas.responder(u"Não"_s, u"resulta em diferença"_s);
        const Erro erro = erroDe([&] { m.CloudValidarTotalProdutos(); });
        EXPECT_EQ(erro.mensagem, u"Cancelado pelo usuário."_s);
    }
    cds.FieldByName(u"VALORUNITARIO").SetAsFloat(399.99);
    {
        RespostasDialogo respostas;
        m.CloudValidarTotalProdutos();
        EXPECT_TRUE(m.AutoInsert());
    }
    cds.Cancel();
}

}  // namespace

namespace {

// The CFOP picker of an item offers the establishment's entry CFOPs that detail items.
TEST_F(ItensEntrada, CfopLookupOffersTheEntryCfopsThatDetailItems) {
    TnDMClientDataSet& consulta = abrir(u"TVorbDCCFOPDetProdEnt"_s);
    QList<int> cfops;
    TnClientDataSet& cds = consulta.nClientDataSet();
    for (cds.First(); !cds.Eof(); cds.Next()) cfops << cds.FieldByName(u"CODIGOCFOP").AsInteger();
    std::sort(cfops.begin(), cfops.end());
    EXPECT_EQ(cfops, (QList<int>{1102, 1933, 2102}));
}

}  // namespace
