#pragma once

// What the tests of the general registers share: modules opened by name and freed at the end,
// no selection left behind, rows written by SQL for the links, and the field an error names.

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <functional>

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/EmpresaTeste.h"
#include "testing/TestDatabase.h"

class CadastroTeste : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        nDMSelecao().DesfazerSelecao();
    }
    void TearDown() override {
        Nutilform::DestruirTodosDM();
        nDMSelecao().DesfazerSelecao();
        TestDatabase::TearDown();
    }

    static TnDMClientDataSet& abrir(const QString& classe) {
        auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(classe);
        if (!modulo) throw std::runtime_error("módulo não criado");
        modulo->Configurar();
        return *modulo;
    }
    static QVariant gravado(const QString& tabela, const QString& colunas, const QString& condicao) {
        return TnDMSQLDataSet::PegarValorCampo(tabela, colunas, condicao);
    }
    static int quantos(const QString& tabela, const QString& coluna) {
        return TnDMSQLDataSet::PegarQtdRegistro(tabela, coluna, QString());
    }

    struct Erro {
        QString campo;  // empty: not an EnField
        QString mensagem;
    };
    // What `acao` raised; an empty message when it raised nothing.
    static Erro erroDe(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const EnField& erro) {
            return {erro.fieldName(), erro.message()};
        } catch (const EnError& erro) {
            return {QString(), erro.message()};
        }
        return {};
    }

    static void inserirEmpresa(int codigo, const QString& nome, const QString& cnpj = QString()) {
        vorb::test_company::inserirEmpresa(codigo, nome, cnpj);
    }
    static void inserirEstab(int empresa, int estab, const QString& nome,
                             const QString& estado = QStringLiteral("SC")) {
        vorb::test_company::inserirEstab(empresa, estab, estado, nome);
    }
    static void inserirMunicipio(const QString& estado, int codigo, const QString& nome) {
        vorb::test_company::inserirMunicipio(estado, codigo, nome);
    }
};
