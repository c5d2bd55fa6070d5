#include "framework/data/Nutildb_dm.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/data/TnDMTeste_test.h"

namespace {

class ModulosAbertos : public TesteModulos {
  protected:
    void SetUp() override {
        TesteModulos::SetUp();
        gravarItem(1, QStringLiteral("UM"));
        gravarItem(2, QStringLiteral("DOIS"));
        for (const char* instancia : {"", "Outra"}) {
            auto* modulo = dynamic_cast<TnDMClientDataSet*>(
                Nutildb::PrepararDM(QStringLiteral("TTesteDMItem"), QString::fromLatin1(instancia)));
            ASSERT_NE(modulo, nullptr);
            ASSERT_TRUE(modulo->Aberto());
            modulos.push_back(modulo);
        }
    }
    static QString nomeDe(TnDMClientDataSet& modulo, int codigo) {
        return modulo.nClientDataSet()
            .Lookup(QStringLiteral("CODIGO"), codigo, QStringLiteral("NOME"))
            .toString();
    }

    std::vector<TnDMClientDataSet*> modulos;
};

TEST_F(ModulosAbertos, AtualizarDMRecordRereadsTheRowsOfTheConditionInEveryInstance) {
    nDMConexao().ExecuteCommand(QStringLiteral("update TESTEITEM set NOME = 'UM NOVO' where CODIGO = 1"));
    nDMConexao().ExecuteCommand(QStringLiteral("update TESTEITEM set NOME = 'DOIS NOVO' where CODIGO = 2"));
    gravarItem(3, QStringLiteral("TRES"));
    Nutildb::AtualizarDMRecord(QStringLiteral("TTesteDMItem"), QString(),
                               QStringLiteral("CODIGO = 1 or CODIGO = 3"));
    for (TnDMClientDataSet* modulo : modulos) {
        EXPECT_EQ(nomeDe(*modulo, 1), QStringLiteral("UM NOVO"));
        EXPECT_EQ(nomeDe(*modulo, 2), QStringLiteral("DOIS"));  // outside the condition
        EXPECT_EQ(nomeDe(*modulo, 3), QStringLiteral("TRES"));
        EXPECT_EQ(modulo->nClientDataSet().ChangeCount(), 0);
    }

    // An instance in the middle of an edit is left alone; the instance name picks one.
    modulos[1]->nClientDataSet().Edit();
    Nutildb::AtualizarDMRecord(QStringLiteral("TTesteDMItem"), QString(), QStringLiteral("CODIGO = 2"));
    EXPECT_EQ(nomeDe(*modulos[0], 2), QStringLiteral("DOIS NOVO"));
    EXPECT_EQ(modulos[1]->nClientDataSet().State(), dsEdit);
    modulos[1]->nClientDataSet().Cancel();
    EXPECT_EQ(nomeDe(*modulos[1], 2), QStringLiteral("DOIS"));
    Nutildb::AtualizarDMRecord(QStringLiteral("TesteDMItem"), QStringLiteral("outra"),
                               QStringLiteral("CODIGO = 2"));
    EXPECT_EQ(nomeDe(*modulos[1], 2), QStringLiteral("DOIS NOVO"));

    EXPECT_THROW(
        Nutildb::AtualizarDMRecord(QStringLiteral("TTesteDMItem"), QString(), QStringLiteral("CODIGO = ")),
        EnError);
}

TEST_F(ModulosAbertos, ExcluirDMRecordDropsRowsWithoutTouchingTheTable) {
    modulos[0]->nClientDataSet().Locate(QStringLiteral("CODIGO"), 1);
    modulos[0]->nClientDataSet().Edit();
    Nutildb::ExcluirDMRecord(QStringLiteral("TTesteDMItem"), QString(),
                             QStringLiteral("CODIGOEMPRESA = 1 and CODIGO = 1"));
    for (TnDMClientDataSet* modulo : modulos) {
        EXPECT_EQ(modulo->nClientDataSet().RecordCount(), 1);
        EXPECT_EQ(modulo->nClientDataSet().State(), dsBrowse);
        EXPECT_EQ(modulo->nClientDataSet().ChangeCount(), 0);
    }
    EXPECT_EQ(itensGravados(), 2);
}

TEST_F(ModulosAbertos, AtualizarDMRefreshesTheInstancesThatReadTheCompany) {
    gravarItem(3, QStringLiteral("TRES"));
    Nutildb::AtualizarDM(QStringLiteral("TTesteDMItem"), QString(), 2);  // another company: nothing
    EXPECT_EQ(modulos[0]->nClientDataSet().RecordCount(), 2);
    Nutildb::AtualizarDM(QStringLiteral("TTesteDMItem"), QString(), 1);
    for (TnDMClientDataSet* modulo : modulos) EXPECT_EQ(modulo->nClientDataSet().RecordCount(), 3);
}

}  // namespace
