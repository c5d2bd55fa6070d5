#pragma once

// What the tests of the data modules share: a database with the test tables TESTEITEM and
// TESTEFILHO, company 1 selected, and every shared module freed at the end. The modules they
// use are declared in TnDMClientDataSet_test.cpp ("TTesteDMItem", its lookup twin
// "TTesteDCItem" and the detail "TTesteDMFilho") and reached by name.

#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

class TesteModulos : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        criarTabelasDeTeste();
        nDMSelecao().DesfazerSelecao();
        nDMSelecao().DefinirEmpresa(1);
    }
    void TearDown() override {
        Nutilform::DestruirTodosDM();
        nDMSelecao().DesfazerSelecao();
        TestDatabase::TearDown();
    }

    static int itensGravados(const QString& condicao = QString()) {
        return TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("TESTEITEM"), QStringLiteral("CODIGO"),
                                                condicao);
    }
    static QVariant valorGravado(const QString& coluna, int codigo, int empresa = 1) {
        return TnDMSQLDataSet::PegarValorCampo(
            QStringLiteral("TESTEITEM"), coluna,
            QStringLiteral("CODIGOEMPRESA = %1 and CODIGO = %2").arg(empresa).arg(codigo));
    }
    static void gravarItem(int codigo, const QString& nome, int empresa = 1) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into TESTEITEM (CODIGOEMPRESA, CODIGO, NOME) values (:pEmpresa, :pCodigo, :pNome)"),
            {empresa, codigo, nome});
    }
};
