#include "books/exit/VorbDMLctoFisSaiECF.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "books/exit/VorbDMLctoFisSaiECFImposto.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// Printer 1 (Reducao Z increment 1) has a coupon booked on document 10 (10/03/2024): coupons 1 to
// 50, Reducao Z 5, grand total 20,000.00. Documents 11 and 13 are coupon sales of 11/03 and 10/03,
// document 12 an invoice (SINTEGRA type 1); every document is worth 1,000.00.
class CupomFiscal : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        for (const int impressora : {1, 2})
            nDMConexao().ExecuteCommand(
                u"insert into IMPRESSORAFISCAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPRESSORAFISCAL, "
                u"DESCRIMPRESSORAFISCAL, NUMEROSERIE, INCREMENTOREDUCAOZ) values (1, 1, :p, 'ECF', 'S1', :pInc)"_s,
                {impressora, impressora == 1 ? 1 : 0});
        const struct {
            qint64 chave;
            QDate data;
            int tipo;
        } documentos[] = {
            {10, {2024, 3, 10}, 2}, {11, {2024, 3, 11}, 2}, {12, {2024, 3, 11}, 1}, {13, {2024, 3, 10}, 60}};
        for (const auto& d : documentos) {
            documento(Livro::Saida, d.chave, d.data);
            nDMConexao().ExecuteCommand(
                u"update LCTOFISSAI set CODIGOTIPODCTOSINTEGRA = :pTipo where CHAVELCTOFISSAI = :pChave"_s,
                {d.tipo, d.chave});
        }
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAIECF (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, "
            u"CODIGOIMPRESSORAFISCAL, "
            u"DATALCTOFIS, DCTOINICIAL, DCTOFINAL, CONTADORREDUCAOZ, CONTADORREINICIOOPERACAO, TOTALBRUTO, "
            u"TOTALGERAL) values (1, 10, 1, 1, :pData, 1, 50, 5, 1, 1000, 20000)"_s,
            {QDate(2024, 3, 10)});
    }

    static TVorbDMLctoFisSaiECF& cupom(qint64 chave, const QDate& data) {
        return abrirDetalheEnt<TVorbDMLctoFisSaiECF>(u"TVorbDMLctoFisSaiECF"_s, chave, data, {});
    }
    // A coupon of printer 1 typed in full (not posted).
    static void preencher(TnClientDataSet& cds, int impressora = 1) {
        cds.FieldByName(u"CODIGOIMPRESSORAFISCAL").SetAsInteger(impressora);
        cds.FieldByName(u"DCTOINICIAL").SetAsInteger(51);
        cds.FieldByName(u"DCTOFINAL").SetAsInteger(90);
        cds.FieldByName(u"CONTADORREDUCAOZ").SetAsInteger(6);
        cds.FieldByName(u"CONTADORREINICIOOPERACAO").SetAsInteger(1);
        cds.FieldByName(u"TOTALBRUTO").SetAsFloat(1000);
        cds.FieldByName(u"TOTALGERAL").SetAsFloat(21000);
        for (const char16_t* c :
             {u"VALORSUBTRIBUT", u"VALORISENTO", u"VALORNAOINCIDENCIA", u"VALORCANCELADO", u"VALORDESCONTO"})
            cds.FieldByName(QStringView(c)).SetAsFloat(0);
    }
};

// A new coupon is suggested from the printer's previous one and the document's value; the first
// coupon of a printer starts at 1, its increment and the document's value.
TEST_F(CupomFiscal, ANewCouponIsSuggestedFromThePrintersPreviousCoupon) {
    const struct {
        int impressora;
        qint64 inicial, contador;
        double totalGeral;
    } casos[] = {{1, 51, 6, 21000}, {2, 1, 0, 1000}};
    for (const auto& c : casos) {
        TVorbDMLctoFisSaiECF& m = cupom(11, QDate(2024, 3, 11));
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Append();
        EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), 11);
        EXPECT_EQ(cds.FieldByName(u"DATALCTOFIS").AsDate(), QDate(2024, 3, 11));
        cds.FieldByName(u"CODIGOIMPRESSORAFISCAL").SetAsInteger(c.impressora);
        m.nClientDataSetDCTOINICIALDefIntEnter(cds.FieldByName(u"DCTOINICIAL"));
        m.nClientDataSetDCTOFINALDefIntEnter(cds.FieldByName(u"DCTOFINAL"));
        m.nClientDataSetCONTADORREDUCAOZDefIntEnter(cds.FieldByName(u"CONTADORREDUCAOZ"));
        m.nClientDataSetTOTALBRUTODefIntEnter(cds.FieldByName(u"TOTALBRUTO"));
        m.nClientDataSetTOTALGERALDefIntEnter(cds.FieldByName(u"TOTALGERAL"));
        EXPECT_EQ(cds.FieldByName(u"DCTOINICIAL").AsLargeInt(), c.inicial) << c.impressora;
        EXPECT_EQ(cds.FieldByName(u"DCTOFINAL").AsLargeInt(), c.inicial) << c.impressora;
        EXPECT_EQ(cds.FieldByName(u"CONTADORREDUCAOZ").AsLargeInt(), c.contador) << c.impressora;
        EXPECT_EQ(cds.FieldByName(u"TOTALBRUTO").AsFloat(), 1000.0) << c.impressora;
        EXPECT_EQ(cds.FieldByName(u"TOTALGERAL").AsFloat(), c.totalGeral) << c.impressora;
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
}

// What a coupon may not be: typed by the user every check runs; imported, only the numbering.
TEST_F(CupomFiscal, ACouponIsRefusedNamingTheFieldToCorrect) {
    const QString somaAlta =
        u"A soma dos valores (Total Sub. Tributária + Total Isento + Total Não Incidência +  Total Cancelado "
        u"+ "
        u"Total Desconto + Base Cálculo ISS) não pode ultrapassar o valor total bruto"_s;
    const struct {
        const char* caso;
        qint64 chave;
        QDate data;
        bool importacao;
        double subTribut, desconto;
        int inicial;
        QString campo, mensagem;
    } casos[] = {
        {"one cent more", 11, {2024, 3, 11}, false, 900, 100.01, 51, u"VALORSUBTRIBUT"_s, somaAlta},
        {"numbers reversed",
         11,
         {2024, 3, 11},
         false,
         0,
         0,
         91,
         u"DCTOINICIAL"_s,
         u"O número do documento inicial não deve ser maior que o documento final."_s},
        {"an invoice",
         12,
         {2024, 3, 11},
         false,
         0,
         0,
         51,
         u"CHAVELCTOFISSAI"_s,
         u"Somente lançamentos de saída com tipo de documento SINTEGRA igual a 2, 13, 14, 15, 16 e 60 detalham ECF."_s},
        {"second of the day",
         13,
         {2024, 3, 10},
         false,
         0,
         0,
         51,
         u"CODIGOIMPRESSORAFISCAL"_s,
         u"Não é permitido mais de um lançamento por dia para cada impressora fiscal."_s},
        {"deductions equal to the value", 11, {2024, 3, 11}, false, 900, 100, 51, {}, {}},
        {"imported invoice above its value", 12, {2024, 3, 11}, true, 2000, 0, 51, {}, {}},
        {"imported numbers reversed",
         12,
         {2024, 3, 11},
         true,
         0,
         0,
         91,
         u"DCTOINICIAL"_s,
         u"O número do documento inicial não deve ser maior que o documento final."_s},
    };
    for (const auto& c : casos) {
        TVorbDMLctoFisSaiECF& m = cupom(c.chave, c.data);
        m.SetImportacao(c.importacao);
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Append();
        preencher(cds);
        cds.FieldByName(u"VALORSUBTRIBUT").SetAsFloat(c.subTribut);
        cds.FieldByName(u"VALORDESCONTO").SetAsFloat(c.desconto);
        cds.FieldByName(u"DCTOINICIAL").SetAsInteger(c.inicial);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, c.campo) << c.caso;
        EXPECT_EQ(erro.mensagem, c.mensagem) << c.caso;
        EXPECT_EQ(cds.State(), c.mensagem.isEmpty() ? dsBrowse : dsInsert) << c.caso;
        Nutilform::DestruirTodosDM();
    }
}

// On its screen the coupon tells of a coupon of the printer on the same day, and asks before a
// gross sale other than the document's value or a change of a stored coupon's amounts is stored.
TEST_F(CupomFiscal, OnItsScreenTheCouponWarnsAndAsksBeforeStoringOddAmounts) {
    const QString difere =
        u"O valor total bruto difere do valor do lançamento de saída. Confirma estes valores?"_s;
    const QString alterou = u"Houve alterações nos valores!"_s;
    RespostasDialogo respostas;
    TVorbDMLctoFisSaiECF& m = cupom(13, QDate(2024, 3, 10));
    m.SetVisual(true);
    TnClientDataSet& cds = m.nClientDataSet();
    cds.Append();
    respostas.responder(u"Ok"_s, u"Já existe um lançamento nesta data para esta impressora fiscal."_s);
    for (const int impressora : {2, 1}) {
        cds.FieldByName(u"CODIGOIMPRESSORAFISCAL").SetAsInteger(impressora);
        m.nClientDataSetCODIGOIMPRESSORAFISCALDefIntExit(cds.FieldByName(u"CODIGOIMPRESSORAFISCAL"));
    }
    EXPECT_EQ(respostas.perguntas().size(), 1);  // printer 1 only
    // "Não" stops silently; the row stays as typed.
    const auto abortado = [&] {
        try {
            cds.Post();
        } catch (const EnAbort&) {
            return true;
        }
        return false;
    };
    preencher(cds, 2);
    cds.FieldByName(u"TOTALBRUTO").SetAsFloat(999);
    respostas.responder(u"Não"_s, difere);
    EXPECT_TRUE(abortado());
    EXPECT_EQ(cds.State(), dsInsert);
    respostas.responder(u"Sim"_s, difere);
    cds.Post();
    m.ApplyUpdates();

    // A stored coupon: the observation alone asks nothing; two amounts ask once.
    cds.Edit();
    cds.FieldByName(u"TOTALBRUTO").SetAsFloat(1000);
    cds.FieldByName(u"OBSERVREDUCAOZ").SetAsString(u"conferido"_s);
    respostas.responder(u"Sim"_s, alterou);
    cds.Post();
    cds.Edit();
    cds.FieldByName(u"OBSERVREDUCAOZ").SetAsString(u"revisto"_s);
    cds.Post();
    cds.Edit();
    cds.FieldByName(u"TOTALGERAL").SetAsFloat(22000);
    cds.FieldByName(u"VALORDESCONTO").SetAsFloat(5);
    respostas.responder(u"Não"_s, alterou);
    EXPECT_TRUE(abortado());
    EXPECT_EQ(cds.State(), dsEdit);
    cds.Cancel();
}

// "Sugerir Valores" takes the gross sale from the document and splits the exempt and other ICMS
// amounts of its tax lines: substitution CFOPs to the substitution total, the others to exempt and
// non-incidence; ISS lines count for nothing. Outside an insertion it is refused.
TEST_F(CupomFiscal, SuggestedValuesComeFromTheDocumentsTaxLines) {
    natureza({.cfop = 5102});
    natureza({.cfop = 5405});
    natureza({.cfop = 5933, .icms = false, .iss = true});
    nDMConexao().ExecuteCommand(u"update CFOP set APURASUBTRIBUT = '1' where CODIGOCFOP = 5405"_s);
    ControleCFOP().Refresh();
    const struct {
        int cfop, tipo;
        double isentas, outras;
    } linhas[] = {{5102, 1, 100, 50.5}, {5405, 1, 30, 20}, {5933, 2, 7, 8}};
    for (const auto& l : linhas)
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            u"ALIQIMPOSTO, "
            u"DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) values (1, 11, "
            u":pCFOP, "
            u":pTipo, 0, :pData, 1, 100, :pIsentas, :pOutras)"_s,
            {l.cfop, l.tipo, QDate(2024, 3, 11), l.isentas, l.outras});

    TVorbDMLctoFisSaiECF& m = cupom(11, QDate(2024, 3, 11));
    TnClientDataSet& cds = m.nClientDataSet();
    EXPECT_EQ(erroDe([&] { m.actSugerirValoresLcto(); }).mensagem,
              u"É necessário estar inserindo (novo registro) para utilizar este recurso."_s);
    cds.Append();
    m.actSugerirValoresLcto();
    EXPECT_EQ(cds.FieldByName(u"TOTALBRUTO").AsFloat(), 1000.0);
    EXPECT_EQ(cds.FieldByName(u"VALORSUBTRIBUT").AsFloat(), 50.0);
    EXPECT_EQ(cds.FieldByName(u"VALORISENTO").AsFloat(), 100.0);
    EXPECT_EQ(cds.FieldByName(u"VALORNAOINCIDENCIA").AsFloat(), 50.5);
    cds.FieldByName(u"CHAVELCTOFISSAI").SetAsLargeInt(0);
    const Erro semDocumento = erroDe([&] { m.actSugerirValoresLcto(); });
    EXPECT_EQ(semDocumento.campo, u"CHAVELCTOFISSAI"_s);
    EXPECT_EQ(semDocumento.mensagem, u"É necessário informar o lançamento de saída."_s);
}

// The ICMS and ISSQN lines share the coupon's gross sale left after its deductions: a new line is
// offered what is left (never less than 0), and the lines may not exceed it.
class LinhasCupomFiscal : public CupomFiscal {
  protected:
    void SetUp() override {
        CupomFiscal::SetUp();
        nDMConexao().ExecuteCommand(
            u"update LCTOFISSAIECF set VALORISENTO = 60, VALORDESCONTO = 40 where CHAVELCTOFISSAI = 10"_s);
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAIECFISSQN (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS, "
            u"BASECALCULOISSQN, ALIQISSQN, VALORISSQN) values (1, 10, 1, :pData, 300, 5, 15)"_s,
            {QDate(2024, 3, 10)});
        TVorbDMLctoFisSaiECF& c = cupom(10, QDate(2024, 3, 10));
        c.SetVisual(true);
        icms = dynamic_cast<TVorbDMLctoFisSaiECFICMS*>(c.CriarDetalhe(u"TVorbDMLctoFisSaiECFICMS"_s));
        if (!icms) throw std::runtime_error("linhas não criadas");
        icms->SetVisual(true);
    }
    TnClientDataSet& cds() { return icms->nClientDataSet(); }
    TVorbDMLctoFisSaiECFICMS* icms = nullptr;
};

TEST_F(LinhasCupomFiscal, ANewLineIsOfferedWhatIsLeftOfTheGrossSaleAndMayNotExceedIt) {
    const QString excede =
        u"A soma dos valores (Total Sub. Tributária + Total Isentos + Total Não Incidência + Total Cancelado "
        u"+ "
        u"Total Desconto + Base Cálculo ISS + Soma Total Base Cálculo ICMS) é maior que o Valor Venda Bruta."_s;
    cds().Append();
    EXPECT_EQ(cds().FieldByName(u"BASECALCULOICMS").AsFloat(), 600.0);
    EXPECT_EQ(cds().FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), 10);
    EXPECT_EQ(cds().FieldByName(u"CODIGOESTAB").AsInteger(), 1);
    cds().FieldByName(u"BASECALCULOICMS").SetAsFloat(600.01);
    cds().FieldByName(u"ALIQICMS").SetAsFloat(18);
    icms->nClientDataSetVALORDefIntEnter(cds().FieldByName(u"VALORICMS"));
    EXPECT_EQ(cds().FieldByName(u"VALORICMS").AsFloat(), 108.0);
    const Erro erro = erroDe([&] { cds().Post(); });
    EXPECT_EQ(erro.campo, u"BASECALCULOICMS"_s);
    EXPECT_EQ(erro.mensagem, excede);
    cds().FieldByName(u"BASECALCULOICMS").SetAsFloat(600);
    cds().Post();
    EXPECT_EQ(cds().FieldByName(u"DATALCTOFIS").AsDate(), QDate(2024, 3, 10));
    cds().Append();
    EXPECT_EQ(cds().FieldByName(u"BASECALCULOICMS").AsFloat(), 0.0);
    // Leaving the empty last line drops it.
    icms->nClientDataSetBASECALCULODefIntExit(cds().FieldByName(u"BASECALCULOICMS"));
    EXPECT_EQ(cds().State(), dsBrowse);
    EXPECT_EQ(cds().RecordCount(), 1);
    icms->ApplyUpdates();
    EXPECT_EQ(quantos(u"LCTOFISSAIECFICMS"_s, u"ALIQICMS"_s), 1);
}

// "Sugerir Valores" adds one line per rate of the document's ICMS lines with a rate, base and value,
// once.
TEST_F(LinhasCupomFiscal, SuggestedLinesSumTheDocumentsTaxLinesPerRate) {
    const struct {
        int cfop;
        double aliquota, base, valor;
    } linhas[] = {
        {5102, 18, 100, 18}, {5101, 18, 200, 36}, {5103, 12, 50, 6}, {5104, 0, 80, 0}, {5105, 7, 0, 0}};
    for (const auto& l : linhas) natureza({.cfop = l.cfop});
    for (const auto& l : linhas)
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            u"ALIQIMPOSTO, "
            u"DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) values (1, "
            u"10, "
            u":pCFOP, 1, :pAliq, :pData, 1, 100, :pBase, :pValor)"_s,
            {l.cfop, l.aliquota, QDate(2024, 3, 10), l.base, l.valor});
    icms->actSugerirValoresLcto();
    QStringList vistas;
    for (cds().First(); !cds().Eof(); cds().Next())
        vistas << u"%1/%2/%3"_s.arg(cds().FieldByName(u"ALIQICMS").AsFloat())
                      .arg(cds().FieldByName(u"BASECALCULOICMS").AsFloat())
                      .arg(cds().FieldByName(u"VALORICMS").AsFloat());
    EXPECT_EQ(vistas, (QStringList{u"12/50/6"_s, u"18/300/54"_s}));
    EXPECT_EQ(erroDe([&] { icms->actSugerirValoresLcto(); }).mensagem,
              u"Este lançamento de ECF já possui detalhamento de ICMS."_s);
}

}  // namespace
