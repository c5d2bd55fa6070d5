#include "framework/fiscal/TnOutraEmpresa.h"

#include "testing/CadastroTeste_test.h"

namespace {

class OutraEmpresaTest : public CadastroTeste {
  protected:
    static void pessoa(int codigo, const QString& nome, const QString& estado, const QVariant& inscricao,
                       int tipoInscricao = 2) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, INSCRFEDERAL, TIPOINSCR) "
                "values (:pCodigo, :pNome, :pEstado, :pInscricao, :pTipo)"),
            {codigo, nome, estado, inscricao, tipoInscricao});
    }
    static void outraEmpresa(int codigo, const QString& inscricao, int empresaVinculada) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) values (:pCodigo, "
                "'Prestadora', :pInscricao)"),
            {codigo, inscricao});
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP) values (:pEmpresa, :pCodigo)"),
            {empresaVinculada, codigo});
    }
    static QVariant registro(int codigo) {
        return gravado(QStringLiteral("OUTRAEMPRESA"),
                       QStringLiteral("NOMEOUTEMP,INSCRFEDERAL,DOMICILIADAEXT"),
                       QStringLiteral("CODIGOOUTEMP = %1").arg(codigo));
    }
    static bool vinculada(int empresa, int codigo) {
        return TnDMSQLDataSet::PegarTemRegistro(
            QStringLiteral("OUTRAEMPEMP"), QStringLiteral("CODIGOOUTEMP"),
            QStringLiteral("CODIGOEMPRESA = %1 AND CODIGOOUTEMP = %2").arg(empresa).arg(codigo));
    }
};

TEST_F(OutraEmpresaTest, InsertedOnceWithThePersonsDataAndFoundAgain) {
    outraEmpresa(7, QStringLiteral("99.999.999/0001-99"), 1);
    pessoa(10, QStringLiteral("Serviços Ltda"), QStringLiteral("SC"), QStringLiteral("12.345.678/0001-90"));
    TnOutraEmpresa outra(1, QStringLiteral("A"));
    EXPECT_EQ(outra.BuscarCodigoOutraEmpresa(10), 0);

    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 8);
    EXPECT_EQ(registro(8), QVariant(QVariantList{QStringLiteral("Serviços Ltda"),
                                                 QStringLiteral("12.345.678/0001-90"), QStringLiteral("0")}));
    EXPECT_TRUE(vinculada(1, 8));
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 8);
    EXPECT_EQ(outra.BuscarCodigoOutraEmpresa(10), 8);
    EXPECT_EQ(quantos(QStringLiteral("OUTRAEMPRESA"), QStringLiteral("CODIGOOUTEMP")), 2);
    EXPECT_EQ(quantos(QStringLiteral("OUTRAEMPEMP"), QStringLiteral("CODIGOOUTEMP")), 2);
}

TEST_F(OutraEmpresaTest, ARecordOfAnotherCompanyIsLinkedNotCopied) {
    outraEmpresa(3, QStringLiteral("12.345.678/0001-90"), 2);
    pessoa(10, QStringLiteral("Serviços Ltda"), QStringLiteral("SC"), QStringLiteral("12.345.678/0001-90"));
    TnOutraEmpresa outra(1, QStringLiteral("A"));
    EXPECT_EQ(outra.BuscarCodigoOutraEmpresa(10), 3);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 3);
    EXPECT_TRUE(vinculada(1, 3));
    EXPECT_EQ(quantos(QStringLiteral("OUTRAEMPRESA"), QStringLiteral("CODIGOOUTEMP")), 1);
}

TEST_F(OutraEmpresaTest, PersonsAbroadWithoutRegistrationAreFoundByName) {
    pessoa(20, QStringLiteral("Overseas Inc"), QStringLiteral("EX"), QVariant(), 4);
    pessoa(21, QStringLiteral("Another Corp"), QStringLiteral("EX"), QString(), 4);
    // a Brazilian state but a foreign registration kind
    pessoa(22, QStringLiteral("Filial Estrangeira"), QStringLiteral("SP"), QVariant(), 4);
    TnOutraEmpresa outra(1, QStringLiteral("A"));
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(20), 1);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(21), 2);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(20), 1);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(22), 3);
    EXPECT_EQ(registro(1),
              QVariant(QVariantList{QStringLiteral("Overseas Inc"), QVariant(), QStringLiteral("1")}));
    EXPECT_EQ(registro(3).toList().value(2), QVariant(QStringLiteral("1")));
}

TEST_F(OutraEmpresaTest, FailuresLeaveNothingWritten) {
    TnOutraEmpresa outra(1, QStringLiteral("A"));
    EXPECT_EQ(erroDe([&] { outra.BuscarOuInserirOutraEmpresa(99); }).mensagem,
              QStringLiteral("Pessoa 99 não cadastrada: não é possível cadastrar a outra empresa."));

    // The link of company 9 is refused after the record was written: the record goes too.
    pessoa(10, QStringLiteral("Serviços Ltda"), QStringLiteral("SC"), QStringLiteral("12.345.678/0001-90"));
    nDMConexao().ExecuteCommand(QStringLiteral(
        "alter table OUTRAEMPEMP add constraint CKOUTRAEMPEMPTESTE check (CODIGOEMPRESA <> 9)"));
    TnOutraEmpresa recusada(9, QStringLiteral("A"));
    EXPECT_THROW(recusada.BuscarOuInserirOutraEmpresa(10), EnError);
    EXPECT_FALSE(nDMConexao().InTransaction());
    EXPECT_EQ(quantos(QStringLiteral("OUTRAEMPRESA"), QStringLiteral("CODIGOOUTEMP")), 0);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 1);
}

}  // namespace
