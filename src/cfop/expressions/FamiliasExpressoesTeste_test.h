#pragma once

// What the tests of the option, calculation, total, classification and counter functions share:
// a company with establishments of a few states, rows written by SQL, and a runner that evaluates
// a table of expressions through the engine and compares each answer with the expected one.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/Esquema.h"
#include "framework/db/TnDMConexao.h"
#include "framework/expr/ContextoExpressao.h"
#include "framework/expr/Expressao.h"
#include "framework/expr/ValoresExpressao.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/OpcaoVigente.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"
#include "testing/TestDatabase.h"

// One call and its answer. A null `esperado` asks for a null answer; otherwise the answer's
// argument text ("true", "12,5", "31/01/2024", "") must equal it.
struct CasoExpressao {
    const char* expressao;
    QVariant esperado;
};

class FamiliasExpressoesTeste : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        limparEstadoCompartilhado();
        inserir("EMPRESA", {{"CODIGOEMPRESA", 1}, {"NOMEEMPRESA", QStringLiteral("Empresa 1")}});
        inserirEstab(1, QStringLiteral("SC"));
        inserirEstab(2, QStringLiteral("DF"));
        inserirEstab(3, QStringLiteral("MG"));
        inserirEstab(4, QStringLiteral("PE"));
    }
    void TearDown() override {
        limparEstadoCompartilhado();
        TestDatabase::TearDown();
    }

    static void limparEstadoCompartilhado() {
        VariaveisExternas().Limpar();
        nDMSelecao().DesfazerSelecao();
        ControleEstab().LimparChave();
        UtilCfgEmpresaFis().LimparChaveConfig();
        vorb::fiscal::AvisarOpcaoAlterada();
    }

    static void inserirEstab(int estab, const QString& estado) {
        inserir("ESTAB", {{"CODIGOEMPRESA", 1},
                          {"CODIGOESTAB", estab},
                          {"NOMEESTAB", QStringLiteral("Filial %1").arg(estab)},
                          {"SIGLAESTADO", estado}});
    }

    using Colunas = std::initializer_list<std::pair<const char*, QVariant>>;
    // One row of `tabela` with the given columns; the names are the test's own constants.
    // Required columns the test does not name and the schema gives no default get a plain value
    // of their type, so a fixture row stays valid when the table's owner adds such columns.
    static void inserir(const char* tabela, Colunas colunas) {
        QStringList nomes;
        QVariantList valores;
        for (const auto& [nome, valor] : colunas) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        if (const auto definicao = EsquemaRegistrado().definicao(QLatin1String(tabela))) {
            for (const DefinicaoColuna& coluna : definicao->colunas()) {
                if (!coluna.obrigatoria || coluna.padrao.isValid() ||
                    nomes.contains(coluna.nome, Qt::CaseInsensitive))
                    continue;
                nomes << coluna.nome;
                valores << valorDeExemplo(coluna);
            }
        }
        QStringList parametros;
        for (int i = 0; i < nomes.size(); ++i) parametros << QStringLiteral(":p%1").arg(i);
        nDMConexao().ExecuteCommand(QStringLiteral("insert into %1 (%2) values (%3)")
                                        .arg(QLatin1String(tabela), nomes.join(QStringLiteral(", ")),
                                             parametros.join(QStringLiteral(", "))),
                                    valores);
        vorb::fiscal::AvisarOpcaoAlterada();
    }

    static QVariant valorDeExemplo(const DefinicaoColuna& coluna) {
        switch (coluna.tipo) {
            case TipoCampo::Texto:
            case TipoCampo::Memo:
                return QStringLiteral("X");
            case TipoCampo::Char:
                return coluna.tamanho == 1 ? QStringLiteral("0") : QStringLiteral("X");
            case TipoCampo::Data:
                return QDate(2000, 1, 1);
            case TipoCampo::TimeStamp:
                return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
            default:
                return 0;
        }
    }

    static QVariant avaliar(const QString& expressao) {
        ContextoValores contexto;
        return AvaliarExpressao(expressao, contexto);
    }

    static void verificar(const std::vector<CasoExpressao>& casos) {
        for (const CasoExpressao& caso : casos) {
            SCOPED_TRACE(caso.expressao);
            const QVariant resposta = avaliar(QString::fromUtf8(caso.expressao));
            if (caso.esperado.isNull()) {
                EXPECT_TRUE(resposta.isNull()) << Nfieldexpressions_u::TextoArgumento(resposta).toStdString();
            } else {
                EXPECT_FALSE(resposta.isNull());
                EXPECT_EQ(Nfieldexpressions_u::TextoArgumento(resposta).toStdString(),
                          caso.esperado.toString().toStdString());
            }
        }
    }
};
