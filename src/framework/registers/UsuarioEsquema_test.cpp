#include <gtest/gtest.h>

#include "framework/db/ErroBanco.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class TabelasUsuario : public TestDatabase {
  protected:
    static void inserirUsuario(int codigo, const QString& nome) {
        nDMConexao().ExecuteCommand(
            u"insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, HASHSENHA) values (:pCodigo, :pNome, 'x')"_s,
            {codigo, nome});
    }
};

TEST_F(TabelasUsuario, ANewUserIsActiveAndNoAdministratorAndTwoUsersCannotShareAName) {
    inserirUsuario(1, u"ana"_s);
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"USUARIO"_s, u"ATIVO;ADMINISTRADOR"_s, u"CODIGOUSUARIO = 1"_s),
              QVariant(QVariantList{u"1"_s, u"0"_s}));
    EXPECT_THROW(inserirUsuario(2, u"ana"_s), Nutilexception::EnErroBanco);
}

TEST_F(TabelasUsuario, ThePasswordHashHasRoomForTheLongestArgon2Text) {
    inserirUsuario(1, u"ana"_s);
    const QString hash(127, QLatin1Char('h'));  // libsodium's texts are shorter than 128 bytes
    nDMConexao().ExecuteCommand(u"update USUARIO set HASHSENHA = :pHash where CODIGOUSUARIO = 1"_s, {hash});
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(u"USUARIO"_s, u"HASHSENHA"_s, u"CODIGOUSUARIO = 1"_s).toString(),
        hash);
}

TEST_F(TabelasUsuario, RemovingAUserRemovesItsRights) {
    inserirUsuario(1, u"ana"_s);
    inserirUsuario(2, u"bia"_s);
    for (int usuario : {1, 2})
        nDMConexao().ExecuteCommand(
            u"insert into DIREITOUSUARIO (CODIGOUSUARIO, NOMEDIREITO, DIREITO) "
            "values (:pCodigo, 'DIREITOLCTOCONFERENCIA', '8')"_s,
            {usuario});
    nDMConexao().ExecuteCommand(u"delete from USUARIO where CODIGOUSUARIO = 1"_s);
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"DIREITOUSUARIO"_s, u"CODIGOUSUARIO"_s, QString()), 1);
    // A right of a user that does not exist is refused.
    EXPECT_THROW(nDMConexao().ExecuteCommand(u"insert into DIREITOUSUARIO (CODIGOUSUARIO, NOMEDIREITO, "
                                             "DIREITO) values (9, 'X', '8')"_s),
                 Nutilexception::EnErroBanco);
}

}  // namespace
