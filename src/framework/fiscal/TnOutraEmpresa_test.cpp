#include "framework/fiscal/TnOutraEmpresa.h"

#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class OutraEmpresaTest : public CadastroTeste {
  protected:
    static void pessoa(int codigo, const QString& nome, const QString& estado, const QVariant& inscricao,
                       int tipoInscricao = 2) {
        nDMConexao().ExecuteCommand(
            u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, INSCRFEDERAL, TIPOINSCR) "
            "values (:pCodigo, :pNome, :pEstado, :pInscricao, :pTipo)"_s,
            {codigo, nome, estado, inscricao, tipoInscricao});
    }
    static void outraEmpresa(int codigo, const QString& inscricao, int empresaVinculada) {
        nDMConexao().ExecuteCommand(
            u"insert into OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) values (:pCodigo, "
            "'Prestadora', :pInscricao)"_s,
            {codigo, inscricao});
        nDMConexao().ExecuteCommand(
            u"insert into OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP) values (:pEmpresa, :pCodigo)"_s,
            {empresaVinculada, codigo});
    }
    static QVariant registro(int codigo) {
        return gravado(u"OUTRAEMPRESA"_s, u"NOMEOUTEMP,INSCRFEDERAL,DOMICILIADAEXT"_s,
                       u"CODIGOOUTEMP = %1"_s.arg(codigo));
    }
    static bool vinculada(int empresa, int codigo) {
        return TnDMSQLDataSet::PegarTemRegistro(
            u"OUTRAEMPEMP"_s, u"CODIGOOUTEMP"_s,
            u"CODIGOEMPRESA = %1 AND CODIGOOUTEMP = %2"_s.arg(empresa).arg(codigo));
    }
};

TEST_F(OutraEmpresaTest, InsertedOnceWithThePersonsDataAndFoundAgain) {
    outraEmpresa(7, u"99.999.999/0001-99"_s, 1);
    pessoa(10, u"Serviços Ltda"_s, u"SC"_s, u"12.345.678/0001-90"_s);
    TnOutraEmpresa outra(1, u"A"_s);
    EXPECT_EQ(outra.BuscarCodigoOutraEmpresa(10), 0);

    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 8);
    EXPECT_EQ(registro(8), QVariant(QVariantList{u"Serviços Ltda"_s, u"12.345.678/0001-90"_s, u"0"_s}));
    EXPECT_TRUE(vinculada(1, 8));
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 8);
    EXPECT_EQ(outra.BuscarCodigoOutraEmpresa(10), 8);
    EXPECT_EQ(quantos(u"OUTRAEMPRESA"_s, u"CODIGOOUTEMP"_s), 2);
    EXPECT_EQ(quantos(u"OUTRAEMPEMP"_s, u"CODIGOOUTEMP"_s), 2);
}

TEST_F(OutraEmpresaTest, ARecordOfAnotherCompanyIsLinkedNotCopied) {
    outraEmpresa(3, u"12.345.678/0001-90"_s, 2);
    pessoa(10, u"Serviços Ltda"_s, u"SC"_s, u"12.345.678/0001-90"_s);
    TnOutraEmpresa outra(1, u"A"_s);
    EXPECT_EQ(outra.BuscarCodigoOutraEmpresa(10), 3);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 3);
    EXPECT_TRUE(vinculada(1, 3));
    EXPECT_EQ(quantos(u"OUTRAEMPRESA"_s, u"CODIGOOUTEMP"_s), 1);
}

TEST_F(OutraEmpresaTest, PersonsAbroadWithoutRegistrationAreFoundByName) {
    pessoa(20, u"Overseas Inc"_s, u"EX"_s, QVariant(), 4);
    pessoa(21, u"Another Corp"_s, u"EX"_s, QString(), 4);
    // a Brazilian state but a foreign registration kind
    pessoa(22, u"Filial Estrangeira"_s, u"SP"_s, QVariant(), 4);
    TnOutraEmpresa outra(1, u"A"_s);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(20), 1);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(21), 2);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(20), 1);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(22), 3);
    EXPECT_EQ(registro(1), QVariant(QVariantList{u"Overseas Inc"_s, QVariant(), u"1"_s}));
    EXPECT_EQ(registro(3).toList().value(2), QVariant(u"1"_s));
}

TEST_F(OutraEmpresaTest, FailuresLeaveNothingWritten) {
    TnOutraEmpresa outra(1, u"A"_s);
    EXPECT_EQ(erroDe([&] { outra.BuscarOuInserirOutraEmpresa(99); }).mensagem,
              u"Pessoa 99 não cadastrada: não é possível cadastrar a outra empresa."_s);

    // The link of company 9 is refused after the record was written: the record goes too.
    pessoa(10, u"Serviços Ltda"_s, u"SC"_s, u"12.345.678/0001-90"_s);
    nDMConexao().ExecuteCommand(
        u"alter table OUTRAEMPEMP add constraint CKOUTRAEMPEMPTESTE check (CODIGOEMPRESA <> 9)"_s);
    TnOutraEmpresa recusada(9, u"A"_s);
    EXPECT_THROW(recusada.BuscarOuInserirOutraEmpresa(10), EnError);
    EXPECT_FALSE(nDMConexao().InTransaction());
    EXPECT_EQ(quantos(u"OUTRAEMPRESA"_s, u"CODIGOOUTEMP"_s), 0);
    EXPECT_EQ(outra.BuscarOuInserirOutraEmpresa(10), 1);
}

}  // namespace
