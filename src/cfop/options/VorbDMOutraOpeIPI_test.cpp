#include "cfop/options/VorbDMOutraOpeIPI.h"

#include <gtest/gtest.h>

#include "cfop/options/OpcoesTeste_test.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class OutraOpeIPITeste : public OpcoesTeste {
  protected:
    void SetUp() override {
        OpcoesTeste::SetUp();
        nDMSelecao().DefinirPeriodo(dia(2024, 1, 1), dia(2024, 12, 31));
        abrirOpcaoIPI(dia(2024, 1, 10));
    }

    static void abrirOpcaoIPI(const QDate& data, const QString& apura = u"1"_s) {
        nDMConexao().ExecuteCommand(
            u"insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI) values (1, 1, :pData, "
            ":pApura)"_s,
            {data, apura});
    }
    static void inserirOperacao(qint64 operacao, const QDate& data, int seq = 1) {
        nDMConexao().ExecuteCommand(
            u"insert into OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, "
            "SEQ, VALOROUTRAOPERACAOFIS) values (1, 1, :pOperacao, :pData, :pSeq, 10)"_s,
            {operacao, data, seq});
    }
    static void inserirDocumento(qint64 operacao, const QDate& data, int seq, int seqDocumento) {
        nDMConexao().ExecuteCommand(
            u"insert into INFADICAPURACAOIPI (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, "
            "SEQ, SEQINFADIC, CODIGOPESSOA, CODIGOMODELO, SERIE, NUMERONF, DATADOCUMENTO, VALORAJUSTE) "
            "values (1, 1, :pOperacao, :pData, :pSeq, :pDoc, 7, '55', '1', 100, :pData, 5)"_s,
            {operacao, data, seq, seqDocumento});
    }

    TnDMClientDataSet& modulo() { return abrir(u"TVorbDMOutraOpeIPI"_s); }

    void gravar(qint64 operacao, const QDate& data) {
        TnClientDataSet& cds = modulo().nClientDataSet();
        cds.Append();
        try {
            cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
            cds.FieldByName(u"CODIGOESTAB").SetAsInteger(1);
            cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(operacao);
            cds.FieldByName(u"DATALCTOFIS").SetAsDate(data);
            cds.FieldByName(u"VALOROUTRAOPERACAOFIS").SetAsFloat(100);
            cds.Post();
        } catch (...) {
            cds.Cancel();
            throw;
        }
    }
};

TEST_F(OutraOpeIPITeste, ListsOnlyTheIpiOperations) {
    for (qint64 operacao : {419, 420, 435, 436, 8199, 8200, 8399, 8400})
        inserirOperacao(operacao, dia(2024, 3, 1));
    TnClientDataSet& cds = modulo().nClientDataSet();
    QList<qint64> listadas;
    for (cds.First(); !cds.Eof(); cds.Next()) listadas << cds.FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt();
    EXPECT_EQ(listadas, (QList<qint64>{420, 435, 8200, 8399}));

    TnDMClientDataSet& consulta = abrir(u"TVorbDCOutraOpeIPI"_s);
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 4);
}

TEST_F(OutraOpeIPITeste, RowNeedsTheIpiOptionAtTheEndOfItsMonthAndAnOperationOfItsOwn) {
    // The option opened on the 10th covers a row of that month.
    EXPECT_EQ(erroDe([&] { gravar(420, dia(2024, 1, 1)); }).mensagem, QString());
    abrirOpcaoIPI(dia(2024, 5, 31), u"0"_s);
    EXPECT_EQ(erroDe([&] { gravar(420, dia(2024, 4, 1)); }).mensagem, QString());
    const Erro fechada = erroDe([&] { gravar(420, dia(2024, 5, 1)); });
    EXPECT_EQ(fechada.campo, u"CODIGOOPERACAOFIS"_s);
    EXPECT_EQ(fechada.mensagem, u"Empresa não está configurada para apurar IPI"_s);
    EXPECT_EQ(erroDe([&] { gravar(440, dia(2024, 2, 1)); }).campo, u"CODIGOOPERACAOFIS"_s);
    EXPECT_EQ(quantos(u"OUTRAOPERACAOFIS"_s, u"SEQ"_s), 2);
}

TEST_F(OutraOpeIPITeste, AssessedPeriodHoldsItsRows) {
    inserirOperacao(420, dia(2024, 2, 1));
    inserirApuracao(10, dia(2024, 2, 1), dia(2024, 2, 29));
    EXPECT_EQ(erroDe([&] { gravar(421, dia(2024, 2, 1)); }).campo, u"DATALCTOFIS"_s);
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    EXPECT_EQ(erroDe([&] { cds.Delete(); }).campo, u"DATALCTOFIS"_s);
    EXPECT_EQ(quantos(u"OUTRAOPERACAOFIS"_s, u"SEQ"_s), 1);
    EXPECT_EQ(erroDe([&] { gravar(421, dia(2024, 3, 1)); }).mensagem, QString());
}

TEST_F(OutraOpeIPITeste, DocumentsPageFollowsTheOrigin) {
    TnDMClientDataSet& dm = modulo();
    auto& ipi = dynamic_cast<TVorbDMOutraOpeIPI&>(dm);
    ASSERT_NE(ipi.DMInfAdic(), nullptr);
    TnClientDataSet& cds = dm.nClientDataSet();
    // An empty dataset shows no documents whatever the origin says.
    cds.Append();
    cds.FieldByName(u"TIPODOCUMENTO").SetAsInteger(3);
    EXPECT_FALSE(ipi.PaginaDocumentosVisivel());
    cds.Cancel();

    inserirOperacao(420, dia(2024, 3, 1));
    dm.Refresh();
    cds.First();
    cds.Edit();
    cds.FieldByName(u"TIPODOCUMENTO").SetAsInteger(3);
    EXPECT_TRUE(ipi.PaginaDocumentosVisivel());
    EXPECT_FALSE(dm.AutoInsert());
    cds.FieldByName(u"TIPODOCUMENTO").SetAsInteger(9);
    EXPECT_FALSE(ipi.PaginaDocumentosVisivel());
    EXPECT_TRUE(dm.AutoInsert());
    cds.Cancel();
}

TEST_F(OutraOpeIPITeste, LeavingTheFiscalDocumentOriginRemovesTheRowsDocumentsOnceConfirmed) {
    inserirOperacao(420, dia(2024, 3, 1), 1);
    inserirOperacao(420, dia(2024, 3, 1), 2);
    nDMConexao().ExecuteCommand(u"update OUTRAOPERACAOFIS set TIPODOCUMENTO = 3"_s);
    inserirDocumento(420, dia(2024, 3, 1), 1, 1);
    inserirDocumento(420, dia(2024, 3, 1), 1, 2);
    inserirDocumento(420, dia(2024, 3, 1), 2, 1);
    TnDMClientDataSet& dm = modulo();
    auto& ipi = dynamic_cast<TVorbDMOutraOpeIPI&>(dm);
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.First();
    EXPECT_EQ(ipi.DMInfAdic()->nClientDataSet().RecordCount(), 2);

    RespostasDialogo respostas;
    respostas.responder(u"Não"_s, u"documentos fiscais"_s);
    cds.Edit();
    cds.FieldByName(u"TIPODOCUMENTO").SetAsInteger(9);
    EXPECT_THROW(cds.Post(), EnAbort);
    EXPECT_EQ(cds.State(), dsEdit);
    EXPECT_EQ(
        respostas.textosPerguntas(),
        QStringList(u"Os documentos fiscais cadastrados serão removidos pois não são pertinentes à origem de "
                    "documento selecionada. Deseja continuar?"_s));
    EXPECT_EQ(quantos(u"INFADICAPURACAOIPI"_s, u"SEQINFADIC"_s), 3);

    respostas.responder(u"Sim"_s);
    cds.Post();
    EXPECT_EQ(quantos(u"INFADICAPURACAOIPI"_s, u"SEQINFADIC"_s), 1);
    EXPECT_EQ(gravado(u"INFADICAPURACAOIPI"_s, u"SEQ"_s, QString()), QVariant(2));
    EXPECT_TRUE(ipi.DMInfAdic()->nClientDataSet().IsEmpty());
}

TEST_F(OutraOpeIPITeste, NewRowsAskNothing) {
    RespostasDialogo respostas;
    TnDMClientDataSet& dm = modulo();
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
    cds.FieldByName(u"CODIGOESTAB").SetAsInteger(1);
    cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(430);
    cds.FieldByName(u"DATALCTOFIS").SetAsDate(dia(2024, 2, 1));
    cds.FieldByName(u"TIPODOCUMENTO").SetAsInteger(9);
    cds.Post();
    EXPECT_TRUE(respostas.perguntas().isEmpty());
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 1);
    EXPECT_EQ(cds.FieldByName(u"TIPOOPERACAO").AsInteger(), 1);
}

}  // namespace
