#include "books/exit/VorbDMLctoFisSaiSubTribut.h"

#include <gtest/gtest.h>

#include "books/details/LctoFisWebTeste_test.h"
#include "books/entry/LctoFisTeste_test.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// Document 20 has a substitution line 5405 at 18 % worth 1,000.00 and a plain line 5102 at 12 %;
// document 21 only the plain line.
class SubstituicaoSaida : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 5102});
        natureza({.cfop = 5405});
        nDMConexao().ExecuteCommand(u"update CFOP set APURASUBTRIBUT = '1' where CODIGOCFOP = 5405"_s);
        ControleCFOP().Refresh();
        const struct {
            qint64 chave;
            int cfop;
            double aliquota, valor, base, imposto;
        } linhas[] = {
            {20, 5405, 18, 1000, 800, 144}, {20, 5102, 12, 500, 500, 60}, {21, 5102, 12, 300, 300, 36}};
        documento(Livro::Saida, 20, data);
        documento(Livro::Saida, 21, data);
        for (const auto& l : linhas)
            nDMConexao().ExecuteCommand(
                u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                u"ALIQIMPOSTO, "
                u"DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) values "
                u"(1, "
                u":pChave, :pCFOP, 1, :pAliq, :pData, 1, :pValor, :pBase, :pImposto)"_s,
                {l.chave, l.cfop, l.aliquota, data, l.valor, l.base, l.imposto});
    }
    TVorbDMLctoFisSaiSubTribut& linhas(qint64 chave) {
        auto& m =
            abrirDetalheEnt<TVorbDMLctoFisSaiSubTribut>(u"TVorbDMLctoFisSaiSubTribut"_s, chave, data, {});
        m.CarregarCFOP();
        return m;
    }
    static void preencher(TnClientDataSet& cds, double base) {
        cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(30100);
        cds.FieldByName(u"BASECALCULOSUBTRIBUT").SetAsFloat(base);
        cds.FieldByName(u"VALORSUBTRIBUT").SetAsFloat(base * 0.18);
    }
    const QDate data{2024, 3, 12};
};

// A new row takes the document's substitution CFOP and its rate, and is offered the part of the
// substitution value the document's rows do not cover yet, never less than 0; a typed base stays.
TEST_F(SubstituicaoSaida, ANewRowIsOfferedTheSubstitutionValueNotYetCovered) {
    TVorbDMLctoFisSaiSubTribut& m = linhas(20);
    TnClientDataSet& cds = m.nClientDataSet();
    // Each step: the base typed before entering the field (0: none), what the field then shows,
    // and whether the row is stored.
    const struct {
        double digitada, mostrada;
        bool gravar;
    } passos[] = {{0, 1000, false}, {600, 600, true}, {0, 400, false}, {500, 500, true}, {0, 0, false}};
    int passo = 0;
    for (const auto& p : passos) {
        ++passo;
        cds.Append();
        EXPECT_EQ(cds.FieldByName(u"CODIGOCFOP").AsInteger(), 5405) << passo;
        EXPECT_EQ(cds.FieldByName(u"ALIQIMPOSTOCFOP").AsFloat(), 18.0) << passo;
        TnField& base = cds.FieldByName(u"BASECALCULOSUBTRIBUT");
        if (p.digitada != 0) base.SetAsFloat(p.digitada);
        m.nClientDataSetBASECALCULOSUBTRIBUTDefIntEnter(base);
        EXPECT_EQ(base.AsFloat(), p.mostrada) << passo;
        if (!p.gravar) {
            cds.Cancel();
            continue;
        }
        preencher(cds, p.digitada);
        cds.Post();
    }
    // The own ICMS of the line's CFOP and rate.
    cds.Append();
    m.nClientDataSetBASECALCICMSPROPDefIntEnter(cds.FieldByName(u"BASECALCICMSPROP"));
    m.nClientDataSetVALORICMSPROPDefIntEnter(cds.FieldByName(u"VALORICMSPROP"));
    EXPECT_EQ(cds.FieldByName(u"BASECALCICMSPROP").AsFloat(), 800.0);
    EXPECT_EQ(cds.FieldByName(u"VALORICMSPROP").AsFloat(), 144.0);
    cds.Cancel();
}

// The row's product is typed as its code or the beginning of its description, as on the
// document's other lines; a text no product of the company matches names the field.
TEST_F(SubstituicaoSaida, TheProductIsTypedAsOnTheDocumentsOtherLines) {
    produto(7);
    TnClientDataSet& cds = linhas(20).nClientDataSet();
    cds.Append();
    TnField& produtoDigitado = cds.FieldByName(u"CODIGOPRODUTO");
    produtoDigitado.SetText(u"7"_s);
    EXPECT_EQ(produtoDigitado.AsLargeInt(), 7);
    produtoDigitado.Clear();
    produtoDigitado.SetText(u"prod"_s);
    EXPECT_EQ(produtoDigitado.AsLargeInt(), 7);
    EXPECT_THROW(produtoDigitado.SetText(u"nenhum"_s), EnField);
    cds.Cancel();
}

// Leaving the document key of a new row on its screen: a document without substitution is told
// of, one with substitution gives the row its substitution CFOP.
TEST_F(SubstituicaoSaida, LeavingTheDocumentKeyWarnsOfADocumentWithoutSubstitution) {
    const struct {
        qint64 chave;
        int cfop;
        bool avisado;
    } casos[] = {{21, 0, true}, {20, 5405, false}};
    for (const auto& c : casos) {
        RespostasDialogo respostas;
        if (c.avisado)
            respostas.responder(
                u"Ok"_s,
                u"Este lançamento não possui nenhuma natureza que apure a Substituição Tributária!"_s);
        TVorbDMLctoFisSaiSubTribut& m = linhas(c.chave);
        m.SetVisual(true);
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CODIGOCFOP").Clear();
        m.nClientDataSetCHAVELCTOFISSAIDefIntExit(cds.FieldByName(u"CHAVELCTOFISSAI"));
        EXPECT_EQ(respostas.perguntas().size(), c.avisado ? 1 : 0) << c.chave;
        EXPECT_EQ(cds.FieldByName(u"CODIGOCFOP").AsInteger(), c.cfop) << c.chave;
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
}

// A row whose CFOP and rate are not a tax line of the document, or whose document assesses no
// substitution, is refused naming the field to correct; nothing is stored.
TEST_F(SubstituicaoSaida, ARowOutsideTheDocumentsSubstitutionIsRefused) {
    const struct {
        const char* caso;
        qint64 chave;
        int cfop;
        double aliquota;
        QString campo, mensagem;
    } casos[] = {
        {"another rate", 20, 5405, 12, u"CODIGOCFOP"_s,
         u"A Natureza/Alíquota informada não existe ou difere da natureza do lançamento! Chave Lançamento: "
         u"20 - "
         u"Natureza: 5405"_s},
        {"no substitution in the document", 21, 5102, 12, u"CHAVELCTOFISSAI"_s,
         u"Este lançamento não possui nenhuma natureza que apure a Substituição Tributária! Chave Lançamento: 21"_s},
        {"the document's line", 20, 5405, 18, {}, {}},
    };
    for (const auto& c : casos) {
        TnClientDataSet& cds = linhas(c.chave).nClientDataSet();
        cds.Append();
        preencher(cds, 100);
        cds.FieldByName(u"CODIGOCFOP").SetAsInteger(c.cfop);
        cds.FieldByName(u"ALIQIMPOSTOCFOP").SetAsFloat(c.aliquota);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, c.campo) << c.caso;
        EXPECT_EQ(erro.mensagem, c.mensagem) << c.caso;
        if (cds.State() == dsInsert) cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
    EXPECT_EQ(quantos(u"LCTOFISSAISUBTRIBUT"_s, u"SEQ"_s), 1);
}

}  // namespace

namespace {

// The web edition: the browser asks the bases of a line by routine, reads the screen's switches
// with the definitions, and a row is checked against its own CFOP.
class SubstituicaoSaidaWeb : public LctoFisWebTeste {
  protected:
    void SetUp() override {
        LctoFisWebTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 5102});
        natureza({.cfop = 5405});
        nDMConexao().ExecuteCommand(u"update CFOP set APURASUBTRIBUT = '1' where CODIGOCFOP = 5405"_s);
        documento(Livro::Saida, 20, QDate(2024, 3, 12));
        documento(Livro::Saida, 21, QDate(2024, 3, 12));
        for (const auto& [cfop, aliquota, base] : {std::tuple{5405, 18, 800}, std::tuple{5102, 12, 500}})
            nDMConexao().ExecuteCommand(
                u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                u"ALIQIMPOSTO, "
                u"DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) values "
                u"(1, 20, "
                u":pCFOP, 1, :pAliq, :pData, 1, 1000, :pBase, 10)"_s,
                {cfop, aliquota, QDate(2024, 3, 12), base});
    }
};

TEST_F(SubstituicaoSaidaWeb, TheBrowserGetsTheLinesBasesAndARowIsCheckedAgainstItsOwnCfop) {
    ClienteHttpLocal& web = cliente();
    const struct {
        qint64 chave;
        QString cfop;
        QJsonObject resposta;
    } casos[] = {
        {20, u"5405"_s, {{"BASECALCULOICMSPROPRIO", 1300}, {"BASECALCULOSUBSTRIBUTARIA", "800.00"}}},
        {20, u"5949"_s, {{"BASECALCULOICMSPROPRIO", 1300}, {"BASECALCULOSUBSTRIBUTARIA", ""}}},
        {20, u"1; delete from CFOP"_s, {{"BASECALCULOICMSPROPRIO", 1300}, {"BASECALCULOSUBSTRIBUTARIA", ""}}},
        {21, u"5405"_s, {{"BASECALCULOSUBSTRIBUTARIA", ""}}},
    };
    for (const auto& c : casos) {
        const RespostaHttp r = web.post(
            "/rotina/TVorbDMLctoFisSaiSubTribut/PreencherCampoValoresCloud",
            {{"ACodigoEmpresa", 1}, {"ACodigoEstab", 1}, {"AChaveLCto", c.chave}, {"ACodigoCFOP", c.cfop}});
        ASSERT_EQ(r.status, 200) << r.corpo.toStdString();
        EXPECT_EQ(r.json(), c.resposta) << c.cfop.toStdString();
    }
    EXPECT_EQ(quantos(u"CFOP"_s, u"CODIGOCFOP"_s), 2);
    EXPECT_FALSE(web.get("/api/modulo/TVorbDMLctoFisSaiSubTribut/definicoes")
                     .json()
                     .value("ConfigExtra")
                     .toObject()
                     .value("EhOpetanteSPED")
                     .toBool(true));

    const auto gravar = [&](int cfop, double aliquota) {
        return web.post("/api/modulo/TVorbDMLctoFisSaiSubTribut/gravar",
                        {{"Valores", QJsonObject{{"CHAVELCTOFISSAI", 20},
                                                 {"DATALCTOFIS", "2024-03-12"},
                                                 {"CODIGOCFOP", cfop},
                                                 {"ALIQIMPOSTOCFOP", aliquota},
                                                 {"CODIGOOPERACAOFIS", 30100},
                                                 {"BASECALCULOSUBTRIBUT", 800},
                                                 {"VALORSUBTRIBUT", 144}}}});
    };
    const RespostaHttp semST = gravar(5102, 12);
    EXPECT_EQ(semST.status, 422);
    EXPECT_EQ(semST.json().value("Campo").toString(), u"CHAVELCTOFISSAI"_s);
    const RespostaHttp aceito = gravar(5405, 18);
    ASSERT_EQ(aceito.status, 200) << aceito.corpo.toStdString();
    EXPECT_EQ(gravado(u"LCTOFISSAISUBTRIBUT"_s, u"SEQ"_s, u"CHAVELCTOFISSAI = 20"_s).toInt(), 1);
}

}  // namespace
