#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisEntCFOP.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/data/Selecao.h"
#include "testing/RespostasDialogo.h"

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
            QStringLiteral(
                "insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
                "ALIQIMPOSTO, VALORCONTABILIMPOSTO, CODIGOESTAB, DATALCTOFIS) values (1, 5, 1102, 1, 0, "
                "1000, 1, :d)"),
            {data});
    }
    // What the book requires and the test documents leave empty.
    static void completar() {
        nDMConexao().ExecuteCommand(QStringLiteral(
            "update LCTOFISENT set CODIGOTIPODCTOSINTEGRA = 1, MEIOPAGAMENTO = 90, DATAEMISSAO = "
            "DATALCTOFIS"));
    }
    static void duplicata() {
        const QDate data(2024, 3, 2);
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, "
                "CHAVELCTOFISENT, NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB) values (1, 1, 9, 5, "
                "'1', :d, 1)"),
            {data});
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into DUPLICATAENTPARCELA (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, "
                           "NUMEROPARCELA, NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB, DATAVENCIMENTO, "
                           "VALORPARCELA) values (1, 1, 9, '1', '1', :d, 1, :d, 1000)"),
            {data});
    }
    static TVorbDMLctoFisEnt& livro() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        return *modulo;
    }
    static QVariantList dataEEstab(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1")) {
        return gravado(tabela, QStringLiteral("DATALCTOFIS;CODIGOESTAB"), condicao).toList();
    }
};

TEST_F(ProvedorEntrada, AMovedDocumentTakesItsDependentRowsAndTitlesAlong) {
    duplicata();
    TnClientDataSet& cds = livro().nClientDataSet();
    ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"), {empresa, chave}));
    cds.Edit();
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 20));
    cds.FieldByName(u"CODIGOESTAB").SetAsInteger(2);
    cds.Post();

    const QVariantList movido{QDate(2024, 3, 20), 2};
    EXPECT_EQ(dataEEstab(QStringLiteral("LCTOFISENTPRODUTO")), movido);
    EXPECT_EQ(dataEEstab(QStringLiteral("DUPLICATAENT")), movido);
    EXPECT_EQ(dataEEstab(QStringLiteral("DUPLICATAENTPARCELA")), movido);
    // The book writes its CFOP lines itself, after the document.
    EXPECT_EQ(dataEEstab(QStringLiteral("LCTOFISENTCFOP")), (QVariantList{QDate(2024, 3, 2), 1}));

    // A change that moves nothing leaves the dependent rows as they are.
    nDMConexao().ExecuteCommand(QStringLiteral("update LCTOFISENTPRODUTO set DATALCTOFIS = :d"),
                                {QDate(2024, 3, 21)});
    cds.Edit();
    cds.FieldByName(u"COMPLHIST").SetAsString(QStringLiteral("outro"));
    cds.Post();
    EXPECT_EQ(dataEEstab(QStringLiteral("LCTOFISENTPRODUTO")), (QVariantList{QDate(2024, 3, 21), 2}));
}

// The SPED records of a document move with it only where the establishment files the EFD
// ICMS/IPI.
TEST_F(ProvedorEntrada, TheSPEDRecordsMoveOnlyForASPEDFiler) {
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into LCTOFISENTSPEDC191 (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, CODIGOESTAB, "
                       "DATALCTOFIS) values (1, 5, 1, 1, :d)"),
        {QDate(2024, 3, 2)});
    for (const bool sped : {false, true}) {
        SCOPED_TRACE(sped);
        if (sped)
            operanteSPED();
        else
            semSPED();
        const QDate nova = sped ? QDate(2024, 3, 22) : QDate(2024, 3, 20);
        TnClientDataSet& cds = livro().nClientDataSet();
        ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"), {empresa, chave}));
        cds.Edit();
        cds.FieldByName(u"DATALCTOFIS").SetValue(nova);
        cds.Post();
        EXPECT_EQ(dataEEstab(QStringLiteral("LCTOFISENTPRODUTO")), (QVariantList{nova, 1}));
        EXPECT_EQ(dataEEstab(QStringLiteral("LCTOFISENTSPEDC191")),
                  (QVariantList{sped ? nova : QDate(2024, 3, 2), 1}));
    }
}

TEST_F(ProvedorEntrada, ACancelledDocumentLosesItsDependentRowsButKeepsItsCFOPLines) {
    TnClientDataSet& cds = livro().nClientDataSet();
    ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"), {empresa, chave}));
    cds.Edit();
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
    RespostasDialogo respostas;
    respostas.responder(QStringLiteral("Sim"), QStringLiteral("Documento Fiscal Cancelado/Denegado?"));
    cds.Post();
    const QVariantList documento =
        gravado(QStringLiteral("LCTOFISENT"), QStringLiteral("CANCELADA;VALORCONTABIL"),
                QStringLiteral("CHAVELCTOFISENT = 5"))
            .toList();
    ASSERT_EQ(documento.size(), 2);
    EXPECT_EQ(documento[0].toString(), QStringLiteral("1"));
    EXPECT_EQ(documento[1].toDouble(), 0.0);
    EXPECT_EQ(quantos(QStringLiteral("LCTOFISENTPRODUTO"), QStringLiteral("SEQ")), 0);
    EXPECT_EQ(quantos(QStringLiteral("LCTOFISENTCFOP"), QStringLiteral("CODIGOCFOP")), 1);
}

TEST_F(ProvedorEntrada, TheWithheldRowFollowsTheHeaderAndTheWithholdingLine) {
    nDMConexao().ExecuteCommand(QStringLiteral("update CFOP set APURAIRRFRET = '1'"));
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into LCTOFISENTRETIDO (CODIGOEMPRESA, CHAVELCTOFISENTRETIDO, CODIGOPESSOA, NUMERONF, "
            "ESPECIENF, DATALCTOFIS, DATAEMISSAO, VALORCONTABIL, CODIGOESTAB, CODIGOCFOP, "
            "CHAVELCTOFISENT, DATAHORALCTOFIS, ORIGEMDADO) values (1, 1, 1, 5, 'NF', :d, :d, 1000, 1, 1102, "
            "5, :h, 2)"),
        {QDate(2024, 3, 2), QDateTime(QDate(2024, 3, 2), QTime(10, 0))});
    TVorbDMLctoFisEnt& entradas = livro();
    TnClientDataSet& cds = entradas.nClientDataSet();
    ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"), {empresa, chave}));
    entradas.PegarDMLctoFisImposto();
    entradas.CarregarLctoFisCFOP(true);
    TnClientDataSet& linhas = entradas.PegarDMLctoFisImposto().nClientDataSet();
    ASSERT_EQ(linhas.RecordCount(), 1);
    linhas.Edit();
    linhas.FieldByName(u"ValorContabilImposto").SetAsFloat(700);
    linhas.Post();

    const QString retido = QStringLiteral("CHAVELCTOFISENTRETIDO = 1");
    cds.Edit();
    cds.FieldByName(u"COMPLHIST").SetAsString(QStringLiteral("só o histórico"));
    cds.Post();
    EXPECT_EQ(gravado(QStringLiteral("LCTOFISENTRETIDO"), QStringLiteral("VALORCONTABIL"), retido).toDouble(),
              1000.0);

    cds.Edit();
    cds.FieldByName(u"NUMERONF").SetValue(77);
    cds.FieldByName(u"SERIENF").SetAsString(QStringLiteral("A"));
    cds.Post();
    const QVariantList linha = gravado(QStringLiteral("LCTOFISENTRETIDO"),
                                       QStringLiteral("NUMERONF;SERIENF;VALORCONTABIL;CODIGOCFOP"), retido)
                                   .toList();
    ASSERT_EQ(linha.size(), 4);
    EXPECT_EQ(linha[0].toLongLong(), 77);
    EXPECT_EQ(linha[1].toString(), QStringLiteral("A"));
    EXPECT_EQ(linha[2].toDouble(), 700.0);
    EXPECT_EQ(linha[3].toInt(), 1102);
}

TEST_F(ProvedorEntrada, ADeletedDocumentLeavesTheOpenModules) {
    TVorbDMLctoFisEnt& entradas = livro();
    TVorbDMLctoFisEntCFOP* gravadas = entradas.PegarDMLctoFisEntCFOP();
    ASSERT_NE(gravadas, nullptr);
    ASSERT_EQ(gravadas->nClientDataSet().RecordCount(), 1);
    // The deletion checks remove the document's rows from the database before the document.
    nDMConexao().ExecuteCommand(QStringLiteral("delete from LCTOFISENTCFOP"));
    nDMConexao().ExecuteCommand(QStringLiteral("delete from LCTOFISENTPRODUTO"));
    TnClientDataSet& cds = entradas.nClientDataSet();
    ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"), {empresa, chave}));
    cds.Delete();
    EXPECT_EQ(quantos(QStringLiteral("LCTOFISENT"), QStringLiteral("CHAVELCTOFISENT")), 0);
    EXPECT_EQ(gravadas->nClientDataSet().RecordCount(), 0);
}

}  // namespace
