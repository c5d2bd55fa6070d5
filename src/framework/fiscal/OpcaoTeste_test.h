#pragma once

// What the tests of the option readers share: a company with establishments of a few states and
// option rows written by SQL, each call telling the readers that option rows changed.

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/OpcaoVigente.h"
#include "testing/TestDatabase.h"

class OpcaoTeste : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        inserirEmpresa(1);
        inserirEmpresa(2);
        inserirEstab(1, 1, QStringLiteral("SC"));
        inserirEstab(1, 2, QStringLiteral("MG"));
        inserirEstab(1, 3, QStringLiteral("TO"));
        inserirEstab(2, 1, QStringLiteral("SP"));
    }

    static void inserirEmpresa(int empresa) {
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (:pEmpresa, :pNome)"),
            {empresa, QStringLiteral("Empresa %1").arg(empresa)});
    }
    static void inserirEstab(int empresa, int estab, const QString& estado) {
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, SIGLAESTADO) "
                           "values (:pEmpresa, :pEstab, :pNome, :pEstado)"),
            {empresa, estab, QStringLiteral("Filial %1").arg(estab), estado});
    }

    using Colunas = std::initializer_list<std::pair<const char*, QVariant>>;
    // One row of `tabela` with the given columns; the names are the test's own constants.
    static void inserir(const QString& tabela, Colunas colunas) {
        QStringList nomes;
        QStringList parametros;
        QVariantList valores;
        for (const auto& [nome, valor] : colunas) {
            nomes << QLatin1String(nome);
            parametros << QStringLiteral(":p%1").arg(parametros.size());
            valores << valor;
        }
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(tabela, nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))),
            valores);
        vorb::fiscal::AvisarOpcaoAlterada();
    }
    // An establishment's ICMS option row of state `uf`, dated `data`, with further columns.
    static void inserirOpcaoICMS(const QString& uf, int empresa, int estab, const QDate& data, bool apura,
                                 Colunas outras = {}) {
        QStringList nomes{QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                          QStringLiteral("DATAICMS") + uf, QStringLiteral("APURAICMS") + uf};
        QVariantList valores{empresa, estab, data, apura ? QStringLiteral("1") : QStringLiteral("0")};
        QStringList parametros{QStringLiteral(":p0"), QStringLiteral(":p1"), QStringLiteral(":p2"),
                               QStringLiteral(":p3")};
        for (const auto& [nome, valor] : outras) {
            nomes << QLatin1String(nome);
            parametros << QStringLiteral(":p%1").arg(parametros.size());
            valores << valor;
        }
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into OPCAOICMS%1 (%2) values (%3)")
                .arg(uf, nomes.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))),
            valores);
        vorb::fiscal::AvisarOpcaoAlterada();
    }
};
