#include "framework/expr/FieldExpressionFunctions.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "framework/core/Log.h"
#include "framework/core/Pastas.h"
#include "framework/expr/Expressao.h"

using namespace Qt::StringLiterals;

namespace {

using Nfieldexpressions_u::ComLogDeChamada;
using Nfieldexpressions_u::TextoLogChamada;

TEST(FieldExpressionFunctions, NamesIgnoreCaseAndTheFirstRegistrationStays) {
    TnFieldExpressionFunctions tabela;
    EXPECT_TRUE(tabela.RegisterFunction(
        u"PEGARCONFIGCFOP"_s, [](const QStringList& argumentos) { return QVariant(argumentos.value(3)); }));
    EXPECT_FALSE(tabela.RegisterFunction(u"PegarConfigCFOP"_s,
                                         [](const QStringList&) { return QVariant(u"outra"_s); }));
    EXPECT_EQ(tabela.registros(u"pegarconfigcfop"_s), 2);
    EXPECT_EQ(tabela.nomes(), QStringList{u"PEGARCONFIGCFOP"_s});

    // A missing argument reads as empty text.
    EXPECT_EQ(tabela.chamar(u"PegarConfigCFOP"_s, {u"1"_s, u"2"_s}), QVariant(QString()));
    EXPECT_EQ(tabela.chamar(u"pegarconfigcfop"_s, {u"1"_s, u"2"_s, u"5102"_s, u"ApuraICMS"_s}),
              QVariant(u"ApuraICMS"_s));
    EXPECT_FALSE(tabela.chamar(u"PEGARNADA"_s, {}).has_value());
    EXPECT_FALSE(tabela.existe(u"PEGARNADA"_s));
}

class FuncoesDeTeste : public TnBaseFieldExpressions {
  public:
    FuncoesDeTeste() { registrar(u"DOBRARPARATESTE"_s, &FuncoesDeTeste::dobrar); }
    QVariant dobrar(const QStringList& argumentos) { return argumentos.value(0).repeated(2); }
};

TEST(FieldExpressionFunctions, LibraryOperationsReachExpressionsThroughTheProcessTable) {
    static FuncoesDeTeste funcoes;
    EXPECT_EQ(
        AvaliarExpressao(u"EXTERNO(\"DobrarParaTeste\", [CODIGO])"_s, ContextoValores{{u"Codigo"_s, 12}}),
        QVariant(u"1212"_s));
}

TEST(FieldExpressionFunctions, CallLogLine) {
    const QStringList argumentos{u"1"_s, u"2"_s};
    EXPECT_EQ(TextoLogChamada(u"PEGARESTADOESTAB"_s, argumentos, u"SC"_s), u"PEGARESTADOESTAB(1,2):SC"_s);
    EXPECT_EQ(TextoLogChamada(u"HABILITAROBRIGACAOICMS"_s, {}, true), u"HABILITAROBRIGACAOICMS():true"_s);
    EXPECT_EQ(TextoLogChamada(u"PEGARDIREITO"_s, argumentos, QDate(2024, 2, 29)),
              u"PEGARDIREITO(1,2):29/02/2024"_s);
    EXPECT_EQ(TextoLogChamada(u"PEGARVALORLCTOFISSAI"_s, argumentos, QVariant()),
              u"PEGARVALORLCTOFISSAI(1,2):"_s);
    EXPECT_EQ(TextoLogChamada(u"PEGARVALORLCTOFISSAI"_s, argumentos, QVariantList{1, 2}),
              u"PEGARVALORLCTOFISSAI(1,2):erroConversao"_s);
}

TEST(FieldExpressionFunctions, LoggedFunctionWritesItsLineUnderItsLogName) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    Nutil::setFolderRoot(raiz.path());
    Nutil::setLogDebug(true);

    TnFieldExpressionFunctions tabela;
    tabela.RegisterFunction(
        u"UNIDADEMEDIDAPRODUTO"_s,
        ComLogDeChamada(u"UnidadeMedidaProduto"_s, [](const QStringList&) { return QVariant(QString()); }));
    EXPECT_EQ(tabela.chamar(u"UNIDADEMEDIDAPRODUTO"_s, {u"1"_s, u"7"_s}), QVariant(QString()));

    Nutil::setLogDebug(false);
    QFile log(Nutil::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(log.readAll()).trimmed();
    Nutil::setFolderRoot(QString());
    EXPECT_TRUE(conteudo.endsWith(u"UnidadeMedidaProduto(1,7):"_s)) << conteudo.toStdString();
}

}  // namespace
