#include "framework/data/UtilRequestTemp.h"

#include <gtest/gtest.h>

#include "framework/core/Bcd.h"
#include "framework/core/Errors.h"
#include "framework/core/Session.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class UtilRequestTempTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        entrar(u"sessao-a"_s, 7);
        lista.AddField(u"CHAVELCTOFIS"_s, ftLargeint);
        lista.AddField(u"CODIGOESTAB"_s, ftInteger);
        lista.AddField(u"NOME"_s, ftString, 20);
        lista.AddField(u"VALOR"_s, ftFMTBcd, 2).SetPrecision(15);
        lista.AddField(u"DATA"_s, ftDate);
        lista.CreateDataSet();
        lista.LoadFromRows({{9000000001LL, 1, u"ação"_s, u"1234,56"_s, QDate(2024, 2, 29)},
                            {9000000002LL, 2, QVariant(), QVariant(), QVariant()}});
    }
    void TearDown() override {
        TnUtilRequestTemp::SetSessao(QString());
        Nutil::setUsuarioLogado(0, QString());
        TestDatabase::TearDown();
    }
    static void entrar(const QString& sessao, int usuario) {
        TnUtilRequestTemp::SetSessao(sessao);
        Nutil::setUsuarioLogado(usuario, u"u%1"_s.arg(usuario));
    }
    static int linhas() { return TnDMSQLDataSet::PegarQtdRegistro(u"REQUESTTEMP"_s, u"IDREQUEST"_s, {}); }

    TnClientDataSet lista{u"cdsLista"_s};
};

TEST_F(UtilRequestTempTest, KeepsFieldsAndRowsUnderAnIdOfTheSessionAndUser) {
    lista.Last();
    const qint64 id = TnUtilRequestTemp::SaveTempData(lista);
    EXPECT_GT(id, 0);
    EXPECT_EQ(lista.FieldByName(u"CODIGOESTAB"_s).AsInteger(), 2) << "the caller's row is kept";

    const auto lido = TnUtilRequestTemp::GetTempDataCDS(id);
    ASSERT_TRUE(lido);
    ASSERT_EQ(lido->RecordCount(), 2);
    EXPECT_EQ(lido->FieldByName(u"VALOR"_s).DataType(), ftFMTBcd);
    EXPECT_EQ(lido->FieldByName(u"VALOR"_s).Scale(), 2);
    EXPECT_EQ(lido->FieldByName(u"NOME"_s).Size(), 20);
    EXPECT_EQ(lido->FieldByName(u"CHAVELCTOFIS"_s).Value().toLongLong(), 9000000001LL);
    EXPECT_EQ(lido->FieldByName(u"NOME"_s).AsString(), u"ação"_s);
    EXPECT_EQ(lido->FieldByName(u"VALOR"_s).Value().value<Bcd>(), Bcd::fromString(u"1234.56"_s));
    EXPECT_EQ(lido->FieldByName(u"DATA"_s).Value().toDate(), QDate(2024, 2, 29));
    lido->Next();
    EXPECT_TRUE(lido->FieldByName(u"VALOR"_s).IsNull());
    EXPECT_TRUE(lido->FieldByName(u"NOME"_s).IsNull());

    // Another session, or another user in the same session, reaches nothing under that id.
    const struct {
        QString sessao;
        int usuario;
    } estranhos[] = {{u"sessao-b"_s, 7}, {u"sessao-a"_s, 8}};
    for (const auto& estranho : estranhos) {
        SCOPED_TRACE(estranho.sessao.toStdString());
        entrar(estranho.sessao, estranho.usuario);
        EXPECT_FALSE(TnUtilRequestTemp::GetTempDataCDS(id));
        EXPECT_THROW(TnUtilRequestTemp::UpdateTempData(id, lista), EnError);
        TnUtilRequestTemp::DeleteTempData(id);
        EXPECT_EQ(linhas(), 1);
    }
    entrar(u"sessao-a"_s, 7);
    EXPECT_FALSE(TnUtilRequestTemp::GetTempDataCDS(0)) << "a request without id reads nothing";
}

TEST_F(UtilRequestTempTest, UpdatesAndDeletesAndTakesNothingBackOnRollback) {
    const qint64 id = TnUtilRequestTemp::SaveTempData(lista);
    lista.First();
    lista.Delete();
    TnUtilRequestTemp::UpdateTempData(id, lista);
    EXPECT_EQ(TnUtilRequestTemp::GetTempDataCDS(id)->RecordCount(), 1);

    // Inside the caller's transaction the store is part of its work.
    nDMConexao().StartTransaction();
    const qint64 desfeito = TnUtilRequestTemp::SaveTempData(lista);
    TnUtilRequestTemp::DeleteTempData(id);
    nDMConexao().RollBack();
    EXPECT_FALSE(TnUtilRequestTemp::GetTempDataCDS(desfeito));
    ASSERT_TRUE(TnUtilRequestTemp::GetTempDataCDS(id));

    TnUtilRequestTemp::DeleteTempData(id);
    EXPECT_FALSE(TnUtilRequestTemp::GetTempDataCDS(id));
    EXPECT_EQ(linhas(), 0);
}

TEST_F(UtilRequestTempTest, OldRowsOfAnySessionAreRemovedWhenSomethingIsStored) {
    const qint64 velho = TnUtilRequestTemp::SaveTempData(lista);
    entrar(u"sessao-b"_s, 9);
    const qint64 outro = TnUtilRequestTemp::SaveTempData(lista);
    nDMConexao().ExecuteCommand(u"update REQUESTTEMP set DATAHORA = :p where IDREQUEST in (:a, :b)"_s,
                                {QDateTime::currentDateTime().addDays(-2), velho, outro});
    const qint64 novo = TnUtilRequestTemp::SaveTempData(lista);
    EXPECT_EQ(linhas(), 1);
    EXPECT_TRUE(TnUtilRequestTemp::GetTempDataCDS(novo));
    EXPECT_EQ(TnUtilRequestTemp::LimparAntigos(QDateTime::currentDateTime().addSecs(60)), 1);
}

TEST_F(UtilRequestTempTest, TheDesktopIsOneSessionOfItsOwn) {
    TnUtilRequestTemp::SetSessao(QString());
    const QString sessao = TnUtilRequestTemp::Sessao();
    EXPECT_TRUE(sessao.startsWith(u"desktop-"_s));
    EXPECT_EQ(TnUtilRequestTemp::Sessao(), sessao);
}

}  // namespace
