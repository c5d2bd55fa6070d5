#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisEntCFOP.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/data/Selecao.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// Document 5 of 02/03/2024 with an item, a stored CFOP line and a title with one instalment.
class ProvedorEntrada : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 5;

    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        natureza({.cfop = 1102, .estab = 2});
        produto(1);
        const QDate data(2024, 3, 2);
        documento(Livro::Entrada, chave, data);
        completar();
        item(Livro::Entrada, chave, 1, {.CodigoProduto = 1, .CodigoCFOP = 1102, .ValorTotal = 1000}, data);
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, VALORCONTABILIMPOSTO, CODIGOESTAB, DATALCTOFIS) values (1, 5, 1102, 1, 0, "
            "1000, 1, :d)"_s,
            {data});
    }
    // What the book requires and the test documents leave empty.
    static void completar() {
        nDMConexao().ExecuteCommand(
            u"update LCTOFISENT set CODIGOTIPODCTOSINTEGRA = 1, MEIOPAGAMENTO = 90, DATAEMISSAO = "
            "DATALCTOFIS"_s);
    }
    static void duplicata() {
        const QDate data(2024, 3, 2);
        nDMConexao().ExecuteCommand(
            u"insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, "
            "CHAVELCTOFISENT, NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB) values (1, 1, 9, 5, "
            "'1', :d, 1)"_s,
            {data});
        nDMConexao().ExecuteCommand(
            u"insert into DUPLICATAENTPARCELA (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, "
            "NUMEROPARCELA, NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB, DATAVENCIMENTO, "
            "VALORPARCELA) values (1, 1, 9, '1', '1', :d, 1, :d, 1000)"_s,
            {data});
    }
    static TVorbDMLctoFisEnt& livro() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        return *modulo;
    }
    static QVariantList dataEEstab(const QString& tabela, const QString& condicao = u"1 = 1"_s) {
        return gravado(tabela, u"DATALCTOFIS;CODIGOESTAB"_s, condicao).toList();
    }
};

TEST_F(ProvedorEntrada, AMovedDocumentTakesItsDependentRowsAndTitlesAlong) {
    duplicata();
    TnClientDataSet& cds = livro().nClientDataSet();
    ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s, {empresa, chave}));
    cds.Edit();
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 20));
    cds.FieldByName(u"CODIGOESTAB").SetAsInteger(2);
    cds.Post();

    const QVariantList movido{QDate(2024, 3, 20), 2};
    EXPECT_EQ(dataEEstab(u"LCTOFISENTPRODUTO"_s), movido);
    EXPECT_EQ(dataEEstab(u"DUPLICATAENT"_s), movido);
    EXPECT_EQ(dataEEstab(u"DUPLICATAENTPARCELA"_s), movido);
    // The book writes its CFOP lines itself, after the document.
    EXPECT_EQ(dataEEstab(u"LCTOFISENTCFOP"_s), (QVariantList{QDate(2024, 3, 2), 1}));

    // A change that moves nothing leaves the dependent rows as they are.
    nDMConexao().ExecuteCommand(u"update LCTOFISENTPRODUTO set DATALCTOFIS = :d"_s, {QDate(2024, 3, 21)});
    cds.Edit();
    cds.FieldByName(u"COMPLHIST").SetAsString(u"outro"_s);
    cds.Post();
    EXPECT_EQ(dataEEstab(u"LCTOFISENTPRODUTO"_s), (QVariantList{QDate(2024, 3, 21), 2}));
}

// The SPED records of a document move with it only where the establishment files the EFD
// ICMS/IPI.
TEST_F(ProvedorEntrada, TheSPEDRecordsMoveOnlyForASPEDFiler) {
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISENTSPEDC191 (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, CODIGOESTAB, "
        "DATALCTOFIS) values (1, 5, 1, 1, :d)"_s,
        {QDate(2024, 3, 2)});
    for (const bool sped : {false, true}) {
        SCOPED_TRACE(sped);
        if (sped)
            operanteSPED();
        else
            semSPED();
        const QDate nova = sped ? QDate(2024, 3, 22) : QDate(2024, 3, 20);
        TnClientDataSet& cds = livro().nClientDataSet();
        ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s, {empresa, chave}));
        cds.Edit();
        cds.FieldByName(u"DATALCTOFIS").SetValue(nova);
        cds.Post();
        EXPECT_EQ(dataEEstab(u"LCTOFISENTPRODUTO"_s), (QVariantList{nova, 1}));
        EXPECT_EQ(dataEEstab(u"LCTOFISENTSPEDC191"_s), (QVariantList{sped ? nova : QDate(2024, 3, 2), 1}));
    }
}

TEST_F(ProvedorEntrada, ACancelledDocumentLosesItsDependentRowsButKeepsItsCFOPLines) {
    TnClientDataSet& cds = livro().nClientDataSet();
    ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s, {empresa, chave}));
    cds.Edit();
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s, u"Documento Fiscal Cancelado/Denegado?"_s);
    cds.Post();
    const QVariantList documento =
        gravado(u"LCTOFISENT"_s, u"CANCELADA;VALORCONTABIL"_s, u"CHAVELCTOFISENT = 5"_s).toList();
    ASSERT_EQ(documento.size(), 2);
    EXPECT_EQ(documento[0].toString(), u"1"_s);
    EXPECT_EQ(documento[1].toDouble(), 0.0);
    EXPECT_EQ(quantos(u"LCTOFISENTPRODUTO"_s, u"SEQ"_s), 0);
    EXPECT_EQ(quantos(u"LCTOFISENTCFOP"_s, u"CODIGOCFOP"_s), 1);
}

TEST_F(ProvedorEntrada, TheWithheldRowFollowsTheHeaderAndTheWithholdingLine) {
    nDMConexao().ExecuteCommand(u"update CFOP set APURAIRRFRET = '1'"_s);
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISENTRETIDO (CODIGOEMPRESA, CHAVELCTOFISENTRETIDO, CODIGOPESSOA, NUMERONF, "
        "ESPECIENF, DATALCTOFIS, DATAEMISSAO, VALORCONTABIL, CODIGOESTAB, CODIGOCFOP, "
        "CHAVELCTOFISENT, DATAHORALCTOFIS, ORIGEMDADO) values (1, 1, 1, 5, 'NF', :d, :d, 1000, 1, 1102, "
        "5, :h, 2)"_s,
        {QDate(2024, 3, 2), QDateTime(QDate(2024, 3, 2), QTime(10, 0))});
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = entradas.nClientDataSet();
    ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s, {empresa, chave}));
    entradas.PegarDMLctoFisImposto();
    entradas.CarregarLctoFisCFOP(true);
    TnClientDataSet& linhas = entradas.PegarDMLctoFisImposto().nClientDataSet();
    ASSERT_EQ(linhas.RecordCount(), 1);
    linhas.Edit();
    linhas.FieldByName(u"ValorContabilImposto").SetAsFloat(700);
    linhas.Post();

    const QString retido = u"CHAVELCTOFISENTRETIDO = 1"_s;
    cds.Edit();
    cds.FieldByName(u"COMPLHIST").SetAsString(u"só o histórico"_s);
    cds.Post();
    EXPECT_EQ(gravado(u"LCTOFISENTRETIDO"_s, u"VALORCONTABIL"_s, retido).toDouble(), 1000.0);

    cds.Edit();
    cds.FieldByName(u"NUMERONF").SetValue(77);
    cds.FieldByName(u"SERIENF").SetAsString(u"A"_s);
    cds.Post();
    const QVariantList linha =
        gravado(u"LCTOFISENTRETIDO"_s, u"NUMERONF;SERIENF;VALORCONTABIL;CODIGOCFOP"_s, retido).toList();
    ASSERT_EQ(linha.size(), 4);
    EXPECT_EQ(linha[0].toLongLong(), 77);
    EXPECT_EQ(linha[1].toString(), u"A"_s);
    EXPECT_EQ(linha[2].toDouble(), 700.0);
    EXPECT_EQ(linha[3].toInt(), 1102);
}

TEST_F(ProvedorEntrada, ADeletedDocumentLeavesTheOpenModules) {
    TVorbDMLctoFisEnt& entradas = livro();
    TVorbDMLctoFisEntCFOP* gravadas = entradas.PegarDMLctoFisEntCFOP();
    ASSERT_NE(gravadas, nullptr);
    ASSERT_EQ(gravadas->nClientDataSet().RecordCount(), 1);
    // The deletion checks remove the document's rows from the database before the document.
    nDMConexao().ExecuteCommand(u"delete from LCTOFISENTCFOP"_s);
    nDMConexao().ExecuteCommand(u"delete from LCTOFISENTPRODUTO"_s);
    TnClientDataSet& cds = entradas.nClientDataSet();
    ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s, {empresa, chave}));
    cds.Delete();
    EXPECT_EQ(quantos(u"LCTOFISENT"_s, u"CHAVELCTOFISENT"_s), 0);
    EXPECT_EQ(gravadas->nClientDataSet().RecordCount(), 0);
}

}  // namespace
