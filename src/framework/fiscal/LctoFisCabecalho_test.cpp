#include "framework/fiscal/LctoFisCabecalho.h"

#include <gtest/gtest.h>

#include "framework/app/RegistroClasses.h"
#include "framework/fiscal/DetalheLctoFisTeste_test.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

// A detail record of the entry documents as the real ones are built: the document's tax lines,
// checked on closing against the document's accounting value.
class TTesteDMLctoFisEntDetalhe : public TVorbDMLctoFisEntCabecalho {
  public:
    QString GetFieldNameCalculoClose() const override { return u"VALORCONTABILIMPOSTO"_s; }
};
VORB_REGISTRAR_CLASSE(TTesteDMLctoFisEntDetalhe)
const RegistroDescricaoModulo descricao("TTesteDMLctoFisEntDetalhe",
                                        [](DescricaoModulo& d) { DeclararDetalheLctoFisEntCFOPTeste(d); });

class CabecalhoDetalhe : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        nDMSelecao().DefinirEmpresa(1);
        inserirEmpresa(1, u"ALFA"_s);
        inserirEstab(1, 1, u"Matriz"_s);
        inserirEstab(1, 2, u"Filial"_s);
        executar("insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (7, 'Fornecedor', 'SC')");
        for (const char* cfop : {"(1, 1, 1102, 'Compra', '1', '0')", "(1, 2, 1556, 'Uso', '0', '0')"})
            executar(
                QByteArray("insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAICMS, "
                           "APURAISS) values ") +
                cfop);
        // Document 1 of 1,000.00 with two lines of 600.00 and 300.00; document 2 with one line.
        documento(1, 1, "4711", 1000);
        documento(2, 2, "4712", 50);
        linha(1, 1, 1102, 600);
        linha(1, 2, 1556, 300);
        linha(2, 2, 1556, 50);
    }

    static void executar(const QByteArray& sql) { nDMConexao().ExecuteCommand(QString::fromUtf8(sql)); }
    static void documento(qint64 chave, int estab, const char* numero, double valor) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, CODIGOPESSOA, "
            "NUMERONF, ESPECIENF, SERIENF, DATALCTOFIS, VALORCONTABIL) values (1, :pChave, "
            ":pEstab, 7, :pNumero, 'NF', '1', :pData, :pValor)"_s,
            {chave, estab, QString::fromLatin1(numero), QDate(2024, 3, 10), valor});
    }
    static void linha(qint64 chave, int estab, int cfop, double valor) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, :pChave, "
            ":pCFOP, 1, 0, :pData, :pEstab, :pValor)"_s,
            {chave, cfop, QDate(2024, 3, 10), estab, valor});
    }

    static TTesteDMLctoFisEntDetalhe& detalhe() {
        return static_cast<TTesteDMLctoFisEntDetalhe&>(abrir(u"TTesteDMLctoFisEntDetalhe"_s));
    }
    // What the book does before it shows a detail: the header through the setters, the rows of
    // the document only.
    static void entregarDocumento(TTesteDMLctoFisEntDetalhe& d) {
        d.SetAcessoMenu(false);
        d.SetCodigoEmpresa(1);
        d.SetCodigoEstab(1);
        d.SetChaveLctoFis(1);
        d.SetCodigoPessoa(7);
        d.SetDataLctoFis(QDate(2024, 3, 10));
        d.SetNumeroNF(u"4711"_s);
        d.SetEspecieNF(u"NF"_s);
        d.SetSerieNF(u"1"_s);
        d.SetValorContabil(1000);
        d.FiltrarDados();
        d.ExibirNF();
    }
};

TEST_F(CabecalhoDetalhe, ADocumentSeesOnlyItsRowsAndItsNewRowsBelongToIt) {
    TTesteDMLctoFisEntDetalhe& d = detalhe();
    TnClientDataSet& cds = d.nClientDataSet();
    d.SetAcessoMenu(true);
    d.FiltrarDados();
    EXPECT_EQ(cds.RecordCount(), 3);

    entregarDocumento(d);
    EXPECT_EQ(cds.RecordCount(), 2);
    EXPECT_EQ(d.TextoNF(), u"NF 4711 - Série 1 - 10/03/2024 - Valor Contábil 1.000,00"_s);

    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 1);
    EXPECT_EQ(cds.FieldByName(u"CODIGOESTAB").AsInteger(), 1);
    EXPECT_EQ(cds.FieldByName(u"DATALCTOFIS").AsDateTime().date(), QDate(2024, 3, 10));
    cds.FieldByName(u"CODIGOCFOP").SetAsInteger(1102);
    cds.FieldByName(u"TIPOIMPOSTO").SetAsInteger(2);
    cds.FieldByName(u"ALIQIMPOSTO").SetAsFloat(0);
    cds.FieldByName(u"VALORCONTABILIMPOSTO").SetAsFloat(100);
    cds.Post();
    EXPECT_EQ(
        gravado(u"LCTOFISENTCFOP"_s, u"VALORCONTABILIMPOSTO"_s, u"CHAVELCTOFISENT = 1 and TIPOIMPOSTO = 2"_s)
            .toDouble(),
        100.0);

    // Back to the menu: every row again, and the new row is left as typed.
    d.SetAcessoMenu(true);
    d.FiltrarDados();
    EXPECT_EQ(cds.RecordCount(), 4);
}

// The closing check sums the detail's closing field over the document's rows only.
TEST_F(CabecalhoDetalhe, ClosingAsksOnlyWhenTheDocumentsRowsDoNotReachItsValue) {
    TTesteDMLctoFisEntDetalhe& d = detalhe();
    entregarDocumento(d);
    EXPECT_EQ(d.DiferencaFechamento(), -100.0);
    EXPECT_EQ(d.VerificarClose(),
              u"O total dos registros difere do valor contábil do documento fiscal em -100,00. "
              "Deseja fechar assim mesmo?"_s);
    d.SetValorContabil(900);
    EXPECT_EQ(d.VerificarClose(), QString());
    // From the main menu there is no document to reach.
    d.SetValorContabil(1000);
    d.SetAcessoMenu(true);
    EXPECT_EQ(d.VerificarClose(), QString());
}

// Opened alone, the detail reads the document and its CFOP lines from the database.
TEST_F(CabecalhoDetalhe, CarregarNFReadsTheHeaderAndCarregarCFOPItsLines) {
    TTesteDMLctoFisEntDetalhe& d = detalhe();
    d.CarregarNF(1);
    EXPECT_TRUE(d.TemDocumento());
    EXPECT_EQ(d.CodigoEstab(), 1);
    EXPECT_EQ(d.CodigoPessoa(), 7);
    EXPECT_EQ(d.NumeroNF(), u"4711"_s);
    EXPECT_EQ(d.DataLctoFis(), QDate(2024, 3, 10));
    EXPECT_EQ(d.ValorContabil(), 1000.0);

    d.CarregarCFOP();
    EXPECT_EQ(d.cdsCFOP().RecordCount(), 2);
    EXPECT_TRUE(d.TemCFOP(1556));
    EXPECT_TRUE(d.TemCFOP(1556, 2));
    EXPECT_FALSE(d.TemCFOP(1556, 1));
    EXPECT_EQ(d.ProcurarCFOPConfig(u"ApuraICMS"_s), 1102);
    EXPECT_EQ(d.ProcurarCFOPConfig(u"ApuraISS"_s), 0);

    // The book hands its grid's lines instead.
    d.LimparCFOP();
    d.AdicionarCFOP(1, 1556);
    EXPECT_FALSE(d.TemCFOP(1102));

    d.CarregarNF(99);
    EXPECT_FALSE(d.TemDocumento());
    EXPECT_EQ(d.NumeroNF(), QString());
    d.CarregarCFOP();
    EXPECT_EQ(d.cdsCFOP().RecordCount(), 0);
}

}  // namespace
