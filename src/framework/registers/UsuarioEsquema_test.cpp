#include <gtest/gtest.h>

#include "framework/db/ErroBanco.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

namespace {

class TabelasUsuario : public TestDatabase {
  protected:
    static void inserirUsuario(int codigo, const QString& nome) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA) values (:pCodigo, :pNome, 'x')"),
            {codigo, nome});
    }
};

TEST_F(TabelasUsuario, ANewUserIsActiveAndNoAdministratorAndTwoUsersCannotShareAName) {
    inserirUsuario(1, QStringLiteral("ana"));
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(QStringLiteral("USUARIO"), QStringLiteral("ATIVO;ADMINISTRADOR"),
                                        QStringLiteral("CODIGOUSUARIO = 1")),
        QVariant(QVariantList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_THROW(inserirUsuario(2, QStringLiteral("ana")), Nutilexception::EnErroBanco);
}

TEST_F(TabelasUsuario, ThePasswordHashHasRoomForTheLongestArgon2Text) {
    inserirUsuario(1, QStringLiteral("ana"));
    const QString hash(127, QLatin1Char('h'));  // libsodium's texts are shorter than 128 bytes
    nDMConexao().ExecuteCommand(
        QStringLiteral("update USUARIO set HASHSENHA = :pHash where CODIGOUSUARIO = 1"), {hash});
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("USUARIO"), QStringLiteral("HASHSENHA"),
                                              QStringLiteral("CODIGOUSUARIO = 1"))
                  .toString(),
              hash);
}

TEST_F(TabelasUsuario, RemovingAUserRemovesItsRights) {
    inserirUsuario(1, QStringLiteral("ana"));
    inserirUsuario(2, QStringLiteral("bia"));
    for (int usuario : {1, 2})
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into DIREITOUSUARIO (CODIGOUSUARIO, NOMEDIREITO, DIREITO) "
                           "values (:pCodigo, 'DIREITOLCTOCONFERENCIA', '8')"),
            {usuario});
    nDMConexao().ExecuteCommand(QStringLiteral("delete from USUARIO where CODIGOUSUARIO = 1"));
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("DIREITOUSUARIO"),
                                               QStringLiteral("CODIGOUSUARIO"), QString()),
              1);
    // A right of a user that does not exist is refused.
    EXPECT_THROW(
        nDMConexao().ExecuteCommand(QStringLiteral("insert into DIREITOUSUARIO (CODIGOUSUARIO, NOMEDIREITO, "
                                                   "DIREITO) values (9, 'X', '8')")),
        Nutilexception::EnErroBanco);
}

}  // namespace
