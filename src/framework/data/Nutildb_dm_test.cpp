#include "framework/data/Nutildb_dm.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/data/TnDMTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ModulosAbertos : public TesteModulos {
  protected:
    void SetUp() override {
        TesteModulos::SetUp();
        gravarItem(1, u"UM"_s);
        gravarItem(2, u"DOIS"_s);
        for (const char* instancia : {"", "Outra"}) {
            auto* modulo = dynamic_cast<TnDMClientDataSet*>(
                Nutildb::PrepararDM(u"TTesteDMItem"_s, QString::fromLatin1(instancia)));
            ASSERT_NE(modulo, nullptr);
            ASSERT_TRUE(modulo->Aberto());
            modulos.push_back(modulo);
        }
    }
    static QString nomeDe(TnDMClientDataSet& modulo, int codigo) {
        return modulo.nClientDataSet().Lookup(u"CODIGO"_s, codigo, u"NOME"_s).toString();
    }

    std::vector<TnDMClientDataSet*> modulos;
};

TEST_F(ModulosAbertos, AtualizarDMRecordRereadsTheRowsOfTheConditionInEveryInstance) {
    nDMConexao().ExecuteCommand(u"update TESTEITEM set NOME = 'UM NOVO' where CODIGO = 1"_s);
    nDMConexao().ExecuteCommand(u"update TESTEITEM set NOME = 'DOIS NOVO' where CODIGO = 2"_s);
    gravarItem(3, u"TRES"_s);
    Nutildb::AtualizarDMRecord(u"TTesteDMItem"_s, QString(), u"CODIGO = 1 or CODIGO = 3"_s);
    for (TnDMClientDataSet* modulo : modulos) {
        EXPECT_EQ(nomeDe(*modulo, 1), u"UM NOVO"_s);
        EXPECT_EQ(nomeDe(*modulo, 2), u"DOIS"_s);  // outside the condition
        EXPECT_EQ(nomeDe(*modulo, 3), u"TRES"_s);
        EXPECT_EQ(modulo->nClientDataSet().ChangeCount(), 0);
    }

    // An instance in the middle of an edit is left alone; the instance name picks one.
    modulos[1]->nClientDataSet().Edit();
    Nutildb::AtualizarDMRecord(u"TTesteDMItem"_s, QString(), u"CODIGO = 2"_s);
    EXPECT_EQ(nomeDe(*modulos[0], 2), u"DOIS NOVO"_s);
    EXPECT_EQ(modulos[1]->nClientDataSet().State(), dsEdit);
    modulos[1]->nClientDataSet().Cancel();
    EXPECT_EQ(nomeDe(*modulos[1], 2), u"DOIS"_s);
    Nutildb::AtualizarDMRecord(u"TesteDMItem"_s, u"outra"_s, u"CODIGO = 2"_s);
    EXPECT_EQ(nomeDe(*modulos[1], 2), u"DOIS NOVO"_s);

    EXPECT_THROW(Nutildb::AtualizarDMRecord(u"TTesteDMItem"_s, QString(), u"CODIGO = "_s), EnError);
}

TEST_F(ModulosAbertos, ExcluirDMRecordDropsRowsWithoutTouchingTheTable) {
    modulos[0]->nClientDataSet().Locate(u"CODIGO"_s, 1);
    modulos[0]->nClientDataSet().Edit();
    Nutildb::ExcluirDMRecord(u"TTesteDMItem"_s, QString(), u"CODIGOEMPRESA = 1 and CODIGO = 1"_s);
    for (TnDMClientDataSet* modulo : modulos) {
        EXPECT_EQ(modulo->nClientDataSet().RecordCount(), 1);
        EXPECT_EQ(modulo->nClientDataSet().State(), dsBrowse);
        EXPECT_EQ(modulo->nClientDataSet().ChangeCount(), 0);
    }
    EXPECT_EQ(itensGravados(), 2);
}

TEST_F(ModulosAbertos, AtualizarDMRefreshesTheInstancesThatReadTheCompany) {
    gravarItem(3, u"TRES"_s);
    Nutildb::AtualizarDM(u"TTesteDMItem"_s, QString(), 2);  // another company: nothing
    EXPECT_EQ(modulos[0]->nClientDataSet().RecordCount(), 2);
    Nutildb::AtualizarDM(u"TTesteDMItem"_s, QString(), 1);
    for (TnDMClientDataSet* modulo : modulos) EXPECT_EQ(modulo->nClientDataSet().RecordCount(), 3);
}

}  // namespace
