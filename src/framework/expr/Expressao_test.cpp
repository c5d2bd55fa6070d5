#include "framework/expr/Expressao.h"

#include <gtest/gtest.h>
#include <QDate>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"
#include "framework/expr/CacheExterno.h"
#include "framework/expr/FieldExpressionFunctions.h"
#include "framework/expr/ValoresExpressao.h"

namespace {

QVariant bcd(const char* texto) {
    return QVariant::fromValue(Bcd::fromString(QString::fromLatin1(texto)));
}

// A row of an entry document as a data module would offer it.
ContextoValores linha() {
    ContextoValores contexto{
        {QStringLiteral("CODIGOEMPRESA"), 1},
        {QStringLiteral("CODIGOESTAB"), 2},
        {QStringLiteral("APURAIPI"), 1},
        {QStringLiteral("TIPOCREDSPED"), QVariant()},
        {QStringLiteral("ZERO"), 0},
        {QStringLiteral("VALORTOTAL"), bcd("100.50")},
        {QStringLiteral("VALORPAGO"), QVariant::fromValue(Currency::fromString(u"40.25"))},
        {QStringLiteral("ALIQPIS"), 1.65},
        {QStringLiteral("BASECALCULOPISCOFINS"), bcd("1000.00")},
        {QStringLiteral("DATACONFIGURACAO"), QDate(2023, 5, 10)},
        {QStringLiteral("DATALCTOFIS"), QVariant(QDate())},
        {QStringLiteral("CDMODELO"), QStringLiteral("55")},
        {QStringLiteral("UNIDADEMEDIDA"), QStringLiteral("")},
        {QStringLiteral("BRANCOS"), QStringLiteral("   ")},
        {QStringLiteral("CODIGOCFOPDESTINO"), 5102},
        {QStringLiteral("TIPOINSCR"), 2},
        {QStringLiteral("LOGICO"), true},
        {QStringLiteral("PALAVRA"), QStringLiteral("abc")},
    };
    contexto.definirEstado(QStringLiteral("TVorbDMLctoFisEnt"), QStringLiteral("dsInsert"));
    return contexto;
}

// Same kind and same value (null only for null).
::testing::AssertionResult mesmoValor(const QVariant& obtido, const QVariant& esperado) {
    const bool nulos = !obtido.isValid() && !esperado.isValid();
    if (nulos ||
        (obtido.typeId() == esperado.typeId() && Nfieldexpressions_u::CompararValores(obtido, esperado) == 0))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "obtido " << obtido.typeName() << " \""
                                         << Nfieldexpressions_u::TextoArgumento(obtido).toStdString() << "\"";
}

TEST(Expressao, EvaluatesTheLanguage) {
    const struct {
        const char* texto;
        QVariant esperado;
    } casos[] = {
        // comparisons, names in any case, quoted numbers, empty as 0
        {"IGUAL(APURAIPI, 1)", true},
        {"igual ( apuraipi , \"1\" )", true},
        {"IGUAL(TIPOCREDSPED, 0)", true},
        {"AND([ IGUAL ( TIPOCREDSPED, 0),NOT(VAZIO(TIPOCREDSPED))])", false},
        {"IGUAL(ZERO)", true},
        {"DIFERENTE(PALAVRA)", true},
        {"MAIORQUE(VALORTOTAL, VALORPAGO)", true},
        {"MENORIGUAL(VALORPAGO, \"40,25\")", true},
        {"MENORQUE(-1, 0)", true},
        {"IGUAL(3.5, \"3,5\")", true},
        {"MAIORQUE(\"10\", \"9\")", false},  // two texts compare as texts
        {"IGUAL(LOGICO, \"true\")", true},
        // dates and date texts
        {"DIFERENTE(DATALCTOFIS, 0)", false},
        {"DIFERENTE(DATACONFIGURACAO, 0)", true},
        {"MENORQUE( DATACONFIGURACAO , \"01/01/2023\" )", false},
        {"MAIORIGUAL(DATACONFIGURACAO,\"01/01/2023\" )", true},
        {"ENTRE (DATACONFIGURACAO, \"01/01/1900\", \"31/12/2021\")", false},
        {"ENTRE(DATACONFIGURACAO, \"10/05/2023\", \"10/05/2023\")", true},
        {"MAIORQUE(\"02/01/2023\", \"31/12/2022\")", true},
        // lists, IN and CASE
        {"IN(CDMODELO, [55,59,65,99])", true},
        {"IN(CDMODELO, [ \"7\" \"8\" \"8B\" ])", false},
        {"IN(\"8B\", [ \"7\" \"8\" \"8B\" ])", true},
        {"IN(1, 2, 3, 1)", true},
        {"CASE( TIPOINSCR , [ 1 , 2, 3  ], [ \"999.999.999-99\" , \"AA.AAA.AAA/AAAA-99\", "
         "\"99.999.999.999-9\"  ])",
         QStringLiteral("AA.AAA.AAA/AAAA-99")},
        {"CASE(\"10\", [ \"9\" \"10\" ], [ \"2\" , \"3\" ], \"1\" )", QStringLiteral("3")},
        {"CASE(\"8\", [ \"9\" \"10\" ], [ \"2\" , \"3\" ], \"1\" )", QStringLiteral("1")},
        {"CASE(8, [9], [2])", QVariant()},
        {"CASE(2029,[2027,2028,2029],[0.10,0.10,1.85],0)", bcd("1.85")},
        {"[1, 'a']", QVariantList{qlonglong(1), QStringLiteral("a")}},
        // conditions, emptiness, text
        {"IF(VAZIO(UNIDADEMEDIDA),\"UN\",UNIDADEMEDIDA )", QStringLiteral("UN")},
        {"VAZIO(BRANCOS)", true},
        {"VAZIO(ZERO)", false},
        {"IF(IGUAL(APURAIPI, 0), 0)", QVariant()},
        {"IF(IGUAL(APURAIPI, 1), 'x', )", QStringLiteral("x")},
        {"IF(IGUAL(APURAIPI, 0), 'x', )", QVariant()},
        {"IF( IGUAL ( APURAIPI , 1) , true , false )", true},
        {"OR([IGUAL(APURAIPI, 0), \"true\"])", true},
        {"AND([])", true},
        {"OR([])", false},
        {"AND(LOGICO, APURAIPI)", true},
        {"NOT(false)", true},
        {"COPY(CODIGOCFOPDESTINO,1,1)", QStringLiteral("5")},
        {"IF(IN(COPY(CODIGOCFOPDESTINO,1,1),[1,2,3]),1,2)", qlonglong(2)},
        {"COPY(\"abcdef\", 3)", QStringLiteral("cdef")},
        {"COPY(\"abc\", 0, 2)", QStringLiteral("ab")},
        {"COPY(\"abc\", 5, 1)", QStringLiteral("")},
        {"COPY(\"abc\", 2, -1)", QStringLiteral("")},
        {"VAZIO(TRIM(BRANCOS))", true},
        {"TRIM(\"  a b \")", QStringLiteral("a b")},
        {"DIFERENTE(FORMSTATE(\"TVorbDMLctoFisEnt\"),\"dsInsert\")", false},
        {"FORMSTATE(\"TVorbDMOutro\")", QStringLiteral("dsInactive")},
        // arithmetic, exact
        {"ROUNDVALOR(MULTIPLICAR(BASECALCULOPISCOFINS, DIVIDIR(ALIQPIS, 100)), 2)", bcd("16.50")},
        {"SUBTRAIR( VALORTOTAL, [VALORPAGO])", bcd("60.25")},
        {"SOMAR( VALORTOTAL , [VALORPAGO, 1])", bcd("141.75")},
        {"SUBTRAIR([10, 1, 2])", bcd("7")},
        {"IGUAL(SOMAR(0.1, 0.2), 0.3)", true},
        {"DIVIDIR(10, 0)", bcd("0")},
        {"DIVIDIR(1, 3)", bcd("0.333333333333333333")},
        {"DIVIDIR(MULTIPLICAR( 3, 3.5) , 100)", bcd("0.105")},
        {"ROUNDVALOR(1.005, 2)", bcd("1.01")},
        {"ROUNDVALOR(-1.005)", bcd("-1.01")},
        {"ROUNDVALOR(2.5, 0)", bcd("3")},
        {"ROUNDVALOR(1234.5, -1)", bcd("1230")},
        {"MULTIPLICAR(\"1.234,5\", 2)", bcd("2469")},
        {"SOMAR(\"abc\", 1, TIPOCREDSPED)", bcd("1")},
        // literals and blank texts
        {"True", true},
        {"99", qlonglong(99)},
        {"99999999999999999999", bcd("99999999999999999999")},
        {"\"dsInsert\"", QStringLiteral("dsInsert")},
        {"'it\"s'", QStringLiteral("it\"s")},
        {"", QVariant()},
        {" \r\n ", QVariant()},
        {"IF( AND([ IGUAL(APURAIPI, 0), IGUAL(ZERO, 0) ]), 0,\r\nIF( AND([ IGUAL(APURAIPI, 1) ]), 2, \r\n1))",
         qlonglong(2)},
    };
    const ContextoValores contexto = linha();
    for (const auto& caso : casos) {
        const QString texto = QString::fromUtf8(caso.texto);
        try {
            EXPECT_TRUE(mesmoValor(AvaliarExpressao(texto, contexto), caso.esperado)) << caso.texto;
        } catch (const EnError& erro) {
            ADD_FAILURE() << caso.texto << ": " << erro.what();
        }
    }
}

TEST(Expressao, FaultsNameTheTextAndColumn) {
    const struct {
        QString texto;
        int coluna;
        const char* motivo;
    } casos[] = {
        {QStringLiteral("IGUAL(A, 1"), 6, "não tem \")\""},
        {QStringLiteral("IGUAL(A 1)"), 9, "esperado \",\" ou \")\""},
        {QStringLiteral("IGUAL(A, 1))"), 12, "sem \"(\""},
        {QStringLiteral("IN(A, [1, 2)"), 12, "feche-a com \"]\""},
        {QStringLiteral("IN(A, [1, 2"), 7, "não tem \"]\""},
        {QStringLiteral("[1,,2]"), 4, "falta um item"},
        {QStringLiteral("[1,]"), 4, "falta um item"},
        {QStringLiteral("FOO(1)"), 1, "função desconhecida: FOO"},
        {QStringLiteral("IF(A)"), 1, "IF recebe de 2 a 3 argumentos, não 1"},
        {QStringLiteral("NOT(A, B)"), 1, "NOT recebe 1 argumento, não 2"},
        {QStringLiteral("NOT()"), 1, "NOT recebe 1 argumento, não 0"},
        {QStringLiteral("DIVIDIR( 1 )"), 1, "DIVIDIR recebe 2 argumentos"},
        {QStringLiteral("IN(A)"), 1, "IN recebe ao menos 2 argumentos"},
        {QStringLiteral("IGUAL(A, \"abc)"), 10, "aspas de fechamento"},
        {QStringLiteral("IN(A, [8B])"), 8, "número inválido"},
        {QStringLiteral("IGUAL(A, 1.2.3)"), 10, "número inválido"},
        {QStringLiteral("A B"), 3, "a expressão já terminou"},
        {QStringLiteral("IGUAL(A, 1) #"), 13, "a expressão já terminou"},
        {QStringLiteral("#"), 1, "caractere inesperado \"#\""},
        {QStringLiteral("IGUAL(A, @)"), 10, "caractere inesperado \"@\""},
        {QStringLiteral("IF(A,\r\n B C)"), 11, "esperado \",\" ou \")\""},
        {QStringLiteral("NOT(").repeated(250) + QStringLiteral("true") + QStringLiteral(")").repeated(250),
         805, "aninhada demais"},
    };
    for (const auto& caso : casos) {
        try {
            Expressao::compilar(caso.texto);
            ADD_FAILURE() << "aceitou " << caso.texto.toStdString();
        } catch (const EnErroExpressao& erro) {
            EXPECT_EQ(erro.coluna(), caso.coluna) << erro.what();
            EXPECT_EQ(erro.texto(), caso.texto);
            EXPECT_TRUE(erro.motivo().contains(QString::fromUtf8(caso.motivo))) << erro.what();
            EXPECT_TRUE(erro.message().startsWith(
                QStringLiteral("Erro na expressão \"%1\", coluna %2: ").arg(caso.texto).arg(caso.coluna)))
                << erro.what();
        }
    }
}

TEST(Expressao, FaultsFoundWhileEvaluating) {
    TnFieldExpressionFunctions vazia;
    ContextoValores contexto = linha();
    contexto.usarFuncoes(&vazia);
    const struct {
        const char* texto;
        int coluna;
        const char* motivo;
    } casos[] = {
        {"IGUAL(NAOEXISTE, 1)", 7, "\"NAOEXISTE\" não é um campo nem um parâmetro"},
        {"IF(PALAVRA, 1, 2)", 4, "o valor \"abc\" não é verdadeiro nem falso"},
        {"AND([true, PALAVRA])", 12, "o valor \"abc\" não é verdadeiro nem falso"},
        {"NOT( EXTERNO(\"PegarNada\", []))", 6, "a função \"PegarNada\" não está registrada"},
        {"EXTERNO('', [1])", 1, "EXTERNO precisa do nome"},
        {"MULTIPLICAR(99999999999999999999, 99999999999999999999)", 1, "MULTIPLICAR não pôde ser calculado"},
    };
    for (const auto& caso : casos) {
        try {
            AvaliarExpressao(QString::fromUtf8(caso.texto), contexto);
            ADD_FAILURE() << "avaliou " << caso.texto;
        } catch (const EnErroExpressao& erro) {
            EXPECT_EQ(erro.coluna(), caso.coluna) << erro.what();
            EXPECT_TRUE(erro.motivo().contains(QString::fromUtf8(caso.motivo))) << erro.what();
        }
    }
}

TEST(Expressao, TellsWhatItReads) {
    const auto expressao = Expressao::compilar(QStringLiteral(
        "IF(VAZIO(unidadeMedida), EXTERNO(\"UNIDADEMEDIDAPRODUTO\" , [CODIGOEMPRESA,CodigoProduto, true]), "
        "UNIDADEMEDIDA)"));
    EXPECT_EQ(expressao->nomesLidos(),
              QStringList({QStringLiteral("UNIDADEMEDIDA"), QStringLiteral("CODIGOEMPRESA"),
                           QStringLiteral("CODIGOPRODUTO")}));
    EXPECT_TRUE(expressao->leNome(QStringLiteral("CodigoEmpresa")));
    EXPECT_FALSE(expressao->leNome(QStringLiteral("CODIGOESTAB")));
    EXPECT_TRUE(expressao->chamaFuncoesExternas());
    EXPECT_FALSE(expressao->leEstadoFormulario());

    const auto estado =
        Expressao::compilar(QStringLiteral("DIFERENTE(FORMSTATE(\"TVorbDMLctoFisSai\"),\"dsInsert\")"));
    EXPECT_TRUE(estado->nomesLidos().isEmpty());
    EXPECT_TRUE(estado->leEstadoFormulario());
    EXPECT_FALSE(estado->chamaFuncoesExternas());

    EXPECT_TRUE(Expressao::compilar(QStringLiteral("  "))->vazia());
    EXPECT_EQ(Expressao::compilar(QStringLiteral("IGUAL(A, 1)")),
              Expressao::compilar(QStringLiteral("IGUAL(A, 1)")));
}

// A function table that counts its calls, for the EXTERNO tests.
class Externo : public testing::Test {
  protected:
    void SetUp() override {
        funcoes_.RegisterFunction(QStringLiteral("ECO"), [this](const QStringList& argumentos) {
            ++chamadas_;
            return QVariant(argumentos.join(QLatin1Char('|')));
        });
        funcoes_.RegisterFunction(QStringLiteral("PEGARCONFIGCFOP"), [this](const QStringList&) {
            ++chamadas_;
            return QVariant(QStringLiteral("1"));
        });
        funcoes_.RegisterFunction(QStringLiteral("FALHAR"), [this](const QStringList&) -> QVariant {
            ++chamadas_;
            throw EnField(QStringLiteral("CODIGOCFOP"), QStringLiteral("CFOP inexistente."));
        });
        contexto_ = linha();
        contexto_.usarFuncoes(&funcoes_);
        contexto_.usarCache(&cache_);
    }

    QVariant avaliar(const char* texto) { return AvaliarExpressao(QString::fromUtf8(texto), contexto_); }

    TnFieldExpressionFunctions funcoes_;
    CacheExterno cache_;
    ContextoValores contexto_;
    int chamadas_ = 0;
};

TEST_F(Externo, ArgumentsArriveAsTexts) {
    EXPECT_EQ(avaliar("EXTERNO(\"eco\", [CODIGOEMPRESA, VALORTOTAL, ALIQPIS, VALORPAGO, DATACONFIGURACAO, "
                      "DATALCTOFIS, \"ENT\", 'SAI', LOGICO, 7, 3.50, VAZIO(ZERO), TIPOCREDSPED], )")
                  .toString()
                  .toStdString(),
              "1|100,5|1,65|40,25|10/05/2023||ENT|SAI|true|7|3,5|false||");
    EXPECT_EQ(avaliar("EXTERNO(\"ECO\")").toString(), QString());
    EXPECT_EQ(avaliar("EXTERNO(\"ECO\", [ ])").toString(), QString());
    EXPECT_EQ(avaliar("EXTERNO(\"ECO\", 1, [2, [3]])").toString(), QStringLiteral("1|2|3"));
    EXPECT_EQ(avaliar("IGUAL (  EXTERNO (\"PegarConfigCFOP\", [CODIGOEMPRESA, CODIGOESTAB, "
                      "5102,\"ApuraICMS\" ]) , 1 )"),
              QVariant(true));
}

TEST_F(Externo, CachedAnswersLastUntilTheOwnerClearsThem) {
    const char* texto = "EXTERNO(\"ECO\", [CODIGOEMPRESA, \"A\"])";
    avaliar(texto);
    avaliar("EXTERNO(\"eco\", [1, 'A'])");  // same name and argument texts
    EXPECT_EQ(chamadas_, 1);
    EXPECT_EQ(cache_.quantidade(), 1);

    avaliar("EXTERNO(\"ECO\", [CODIGOESTAB, \"A\"])");
    EXPECT_EQ(chamadas_, 2);

    avaliar("EXTERNOSEMCACHE(\"ECO\", [CODIGOEMPRESA, \"A\"])");
    avaliar("EXTERNOSEMCACHE(\"ECO\", [9])");
    EXPECT_EQ(chamadas_, 4);
    EXPECT_EQ(cache_.quantidade(), 2);

    cache_.limpar();  // the row changed
    avaliar(texto);
    EXPECT_EQ(chamadas_, 5);

    CacheExterno::invalidarTodos();  // option records changed somewhere
    EXPECT_EQ(cache_.quantidade(), 0);
    avaliar(texto);
    avaliar(texto);
    EXPECT_EQ(chamadas_, 6);

    contexto_.usarCache(nullptr);
    avaliar(texto);
    avaliar(texto);
    EXPECT_EQ(chamadas_, 8);
}

TEST_F(Externo, FailuresPassUnchangedAndAreNotKept) {
    for (int vez = 0; vez < 2; ++vez) {
        try {
            avaliar("IF(true, EXTERNO(\"FALHAR\", [CODIGOEMPRESA]), 0)");
            ADD_FAILURE() << "não falhou";
        } catch (const EnField& erro) {
            EXPECT_EQ(erro.fieldName(), QStringLiteral("CODIGOCFOP"));
        }
    }
    EXPECT_EQ(chamadas_, 2);
    EXPECT_EQ(cache_.quantidade(), 0);
}

TEST_F(Externo, OnlyTheNeededBranchesRun) {
    EXPECT_EQ(avaliar("IF(IGUAL(APURAIPI, 1), 0, EXTERNO(\"ECO\", [NAOEXISTE]))"), QVariant(qlonglong(0)));
    EXPECT_EQ(avaliar("AND([IGUAL(APURAIPI, 0), EXTERNO(\"ECO\", [1])])"), QVariant(false));
    EXPECT_EQ(avaliar("OR([LOGICO, EXTERNO(\"ECO\", [1])])"), QVariant(true));
    EXPECT_EQ(avaliar("IN(1, [1, EXTERNO(\"ECO\", [1])])"), QVariant(true));
    EXPECT_EQ(avaliar("CASE(2, [1, 2], [EXTERNO(\"ECO\", [1]), 'b', EXTERNO(\"ECO\", [2])])"),
              QVariant(QStringLiteral("b")));
    EXPECT_EQ(chamadas_, 0);
}

TEST(CacheExterno, KeyKeepsArgumentsApart) {
    CacheExterno cache;
    cache.guardar(QStringLiteral("F"), {QStringLiteral("a,b")}, 1);
    cache.guardar(QStringLiteral("f"), {QStringLiteral("a"), QStringLiteral("b")}, 2);
    cache.guardar(QStringLiteral("F"), {QStringLiteral("1|1:a")}, 3);
    EXPECT_EQ(cache.procurar(QStringLiteral("F"), {QStringLiteral("a,b")}), QVariant(1));
    EXPECT_EQ(cache.procurar(QStringLiteral("F"), {QStringLiteral("a"), QStringLiteral("b")}), QVariant(2));
    EXPECT_EQ(cache.procurar(QStringLiteral("F"), {QStringLiteral("1|1:a")}), QVariant(3));
    EXPECT_FALSE(cache.procurar(QStringLiteral("F"), {QStringLiteral("1")}).has_value());
    EXPECT_FALSE(cache.procurar(QStringLiteral("G"), {QStringLiteral("a,b")}).has_value());
}

}  // namespace
