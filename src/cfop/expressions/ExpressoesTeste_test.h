#pragma once

// What the tests of the expression functions share: the books' fixture (company 1 with
// establishments 1 and 2, person 1), documents written by SQL, and a runner that evaluates a
// table of expression texts with the engine and compares each answer with the expected value.

#include <QDate>
#include <QVariant>
#include <vector>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/expr/ContextoExpressao.h"
#include "framework/expr/Expressao.h"
#include "framework/expr/ValoresExpressao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/DigitacaoCFOP.h"

class ExpressoesTeste : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        ControleCFOP().Refresh();
        ControleEstab().LimparChave();
    }

    // One row of a table: the expression and its expected answer. Null expects nothing; with
    // `mesmoTipo` false only the answer's text is compared (values as the engine reads them).
    struct Caso {
        const char* expressao;
        QVariant esperado;
        bool mesmoTipo = true;
    };

    static QVariant avaliar(const QString& texto, const ContextoExpressao& contexto = ContextoValores()) {
        return Expressao::compilarSemCache(texto)->avaliar(contexto);
    }

    static void conferir(const std::vector<Caso>& casos,
                         const ContextoExpressao& contexto = ContextoValores()) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.expressao);
            const QVariant resultado = avaliar(QString::fromUtf8(caso.expressao), contexto);
            EXPECT_EQ(Nfieldexpressions_u::TextoArgumento(resultado).toStdString(),
                      Nfieldexpressions_u::TextoArgumento(caso.esperado).toStdString());
            if (!caso.esperado.isValid()) {
                EXPECT_FALSE(resultado.isValid());
            } else if (caso.mesmoTipo) {
                EXPECT_STREQ(resultado.typeName(), caso.esperado.typeName());
            }
        }
    }

    static void sql(const QString& comando, const ValoresSql& valores = {}) {
        nDMConexao().ExecuteCommand(comando, valores);
    }

    // A document of the book with more header columns: "SERIENF = :p1, CDMODELO = :p2".
    static void documentoCom(Livro livro, qint64 chave, const QDate& data, const QString& colunas,
                             const QVariantList& valores, int estabDocumento = estab) {
        documento(livro, chave, data, estabDocumento);
        QVariantList todos = valores;
        todos << empresa << chave;
        sql(QStringLiteral(
                "update LCTOFIS%1 set %2 where CODIGOEMPRESA = :pEmpresa and CHAVELCTOFIS%1 = :pChave")
                .arg(sufixo(livro), colunas),
            todos);
    }
};
