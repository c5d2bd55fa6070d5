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
#include "testing/EmpresaTeste.h"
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
        vorb::test_company::inserirEmpresa(1);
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
        vorb::test_company::inserirEstab(1, estab, estado);
        vorb::fiscal::AvisarOpcaoAlterada();
    }

    using Colunas = vorb::test_company::Colunas;
    // One row of `tabela` with the given columns (see inserirLinha), telling the option readers.
    static void inserir(const char* tabela, Colunas colunas) {
        vorb::test_company::inserirLinha(QLatin1String(tabela), colunas);
        vorb::fiscal::AvisarOpcaoAlterada();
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
