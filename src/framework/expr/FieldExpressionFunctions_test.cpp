#include "framework/expr/FieldExpressionFunctions.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "framework/core/Log.h"
#include "framework/core/Pastas.h"
#include "framework/expr/Expressao.h"

namespace {

using Nfieldexpressions_u::ComLogDeChamada;
using Nfieldexpressions_u::TextoLogChamada;

TEST(FieldExpressionFunctions, NamesIgnoreCaseAndTheFirstRegistrationStays) {
    TnFieldExpressionFunctions tabela;
    EXPECT_TRUE(tabela.RegisterFunction(QStringLiteral("PEGARCONFIGCFOP"), [](const QStringList& argumentos) {
        return QVariant(argumentos.value(3));
    }));
    EXPECT_FALSE(tabela.RegisterFunction(QStringLiteral("PegarConfigCFOP"), [](const QStringList&) {
        return QVariant(QStringLiteral("outra"));
    }));
    EXPECT_EQ(tabela.registros(QStringLiteral("pegarconfigcfop")), 2);
    EXPECT_EQ(tabela.nomes(), QStringList{QStringLiteral("PEGARCONFIGCFOP")});

    // A missing argument reads as empty text.
    EXPECT_EQ(tabela.chamar(QStringLiteral("PegarConfigCFOP"), {QStringLiteral("1"), QStringLiteral("2")}),
              QVariant(QString()));
    EXPECT_EQ(tabela.chamar(QStringLiteral("pegarconfigcfop"),
                            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5102"),
                             QStringLiteral("ApuraICMS")}),
              QVariant(QStringLiteral("ApuraICMS")));
    EXPECT_FALSE(tabela.chamar(QStringLiteral("PEGARNADA"), {}).has_value());
    EXPECT_FALSE(tabela.existe(QStringLiteral("PEGARNADA")));
}

class FuncoesDeTeste : public TnBaseFieldExpressions {
  public:
    FuncoesDeTeste() { registrar(QStringLiteral("DOBRARPARATESTE"), &FuncoesDeTeste::dobrar); }
    QVariant dobrar(const QStringList& argumentos) { return argumentos.value(0).repeated(2); }
};

TEST(FieldExpressionFunctions, LibraryOperationsReachExpressionsThroughTheProcessTable) {
    static FuncoesDeTeste funcoes;
    EXPECT_EQ(AvaliarExpressao(QStringLiteral("EXTERNO(\"DobrarParaTeste\", [CODIGO])"),
                               ContextoValores{{QStringLiteral("Codigo"), 12}}),
              QVariant(QStringLiteral("1212")));
}

TEST(FieldExpressionFunctions, CallLogLine) {
    const QStringList argumentos{QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_EQ(TextoLogChamada(QStringLiteral("PEGARESTADOESTAB"), argumentos, QStringLiteral("SC")),
              QStringLiteral("PEGARESTADOESTAB(1,2):SC"));
    EXPECT_EQ(TextoLogChamada(QStringLiteral("HABILITAROBRIGACAOICMS"), {}, true),
              QStringLiteral("HABILITAROBRIGACAOICMS():true"));
    EXPECT_EQ(TextoLogChamada(QStringLiteral("PEGARDIREITO"), argumentos, QDate(2024, 2, 29)),
              QStringLiteral("PEGARDIREITO(1,2):29/02/2024"));
    EXPECT_EQ(TextoLogChamada(QStringLiteral("PEGARVALORLCTOFISSAI"), argumentos, QVariant()),
              QStringLiteral("PEGARVALORLCTOFISSAI(1,2):"));
    EXPECT_EQ(TextoLogChamada(QStringLiteral("PEGARVALORLCTOFISSAI"), argumentos, QVariantList{1, 2}),
              QStringLiteral("PEGARVALORLCTOFISSAI(1,2):erroConversao"));
}

TEST(FieldExpressionFunctions, LoggedFunctionWritesItsLineUnderItsLogName) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    Nutil::setFolderRoot(raiz.path());
    Nutil::setLogDebug(true);

    TnFieldExpressionFunctions tabela;
    tabela.RegisterFunction(QStringLiteral("UNIDADEMEDIDAPRODUTO"),
                            ComLogDeChamada(QStringLiteral("UnidadeMedidaProduto"),
                                            [](const QStringList&) { return QVariant(QString()); }));
    EXPECT_EQ(
        tabela.chamar(QStringLiteral("UNIDADEMEDIDAPRODUTO"), {QStringLiteral("1"), QStringLiteral("7")}),
        QVariant(QString()));

    Nutil::setLogDebug(false);
    QFile log(Nutil::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(log.readAll()).trimmed();
    Nutil::setFolderRoot(QString());
    EXPECT_TRUE(conteudo.endsWith(QStringLiteral("UnidadeMedidaProduto(1,7):"))) << conteudo.toStdString();
}

}  // namespace
