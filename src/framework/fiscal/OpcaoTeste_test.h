#pragma once

// What the tests of the option readers share: the tests' company (establishments of a few states)
// and option rows written by SQL, each call telling the readers that option rows changed.

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/OpcaoVigente.h"
#include "testing/EmpresaTeste.h"
#include "testing/TestDatabase.h"

class OpcaoTeste : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        vorb::test_company::criarEmpresaTeste();
    }

    using Colunas = vorb::test_company::Colunas;
    // One row of `tabela` with the given columns; the names are the test's own constants.
    static void inserir(const QString& tabela, Colunas colunas) {
        vorb::test_company::inserirLinha(tabela, colunas);
        vorb::fiscal::AvisarOpcaoAlterada();
    }
    // An establishment's ICMS option row of state `uf`, dated `data`, with further columns.
    static void inserirOpcaoICMS(const QString& uf, int empresa, int estab, const QDate& data, bool apura,
                                 Colunas outras = {}) {
        QStringList nomes{QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                          QStringLiteral("DATAICMS") + uf, QStringLiteral("APURAICMS") + uf};
        QVariantList valores{empresa, estab, data, apura ? QStringLiteral("1") : QStringLiteral("0")};
        for (const auto& [nome, valor] : outras) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        vorb::test_company::inserirLinha(QStringLiteral("OPCAOICMS") + uf, nomes, valores);
        vorb::fiscal::AvisarOpcaoAlterada();
    }
};
