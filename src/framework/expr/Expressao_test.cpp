#include "framework/expr/Expressao.h"

#include <gtest/gtest.h>
#include <QDate>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"
#include "framework/expr/CacheExterno.h"
#include "framework/expr/FieldExpressionFunctions.h"
#include "framework/expr/ValoresExpressao.h"

using namespace Qt::StringLiterals;

namespace {

QVariant bcd(const char* texto) {
    return QVariant::fromValue(Bcd::fromString(QString::fromLatin1(texto)));
}

// A row of an entry document as a data module would offer it.
ContextoValores linha() {
    ContextoValores contexto{
        {u"CODIGOEMPRESA"_s, 1},
        {u"CODIGOESTAB"_s, 2},
        {u"APURAIPI"_s, 1},
        {u"TIPOCREDSPED"_s, QVariant()},
        {u"ZERO"_s, 0},
        {u"VALORTOTAL"_s, bcd("100.50")},
        {u"VALORPAGO"_s, QVariant::fromValue(Currency::fromString(u"40.25"))},
        {u"ALIQPIS"_s, 1.65},
        {u"BASECALCULOPISCOFINS"_s, bcd("1000.00")},
        {u"DATACONFIGURACAO"_s, QDate(2023, 5, 10)},
        {u"DATALCTOFIS"_s, QVariant(QDate())},
        {u"CDMODELO"_s, u"55"_s},
        {u"UNIDADEMEDIDA"_s, u""_s},
        {u"BRANCOS"_s, u"   "_s},
        {u"CODIGOCFOPDESTINO"_s, 5102},
        {u"TIPOINSCR"_s, 2},
        {u"LOGICO"_s, true},
        {u"PALAVRA"_s, u"abc"_s},
    };
    contexto.definirEstado(u"TVorbDMLctoFisEnt"_s, u"dsInsert"_s);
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
         u"AA.AAA.AAA/AAAA-99"_s},
        {"CASE(\"10\", [ \"9\" \"10\" ], [ \"2\" , \"3\" ], \"1\" )", u"3"_s},
        {"CASE(\"8\", [ \"9\" \"10\" ], [ \"2\" , \"3\" ], \"1\" )", u"1"_s},
        {"CASE(8, [9], [2])", QVariant()},
        {"CASE(2029,[2027,2028,2029],[0.10,0.10,1.85],0)", bcd("1.85")},
        {"[1, 'a']", QVariantList{qlonglong(1), u"a"_s}},
        // conditions, emptiness, text
        {"IF(VAZIO(UNIDADEMEDIDA),\"UN\",UNIDADEMEDIDA )", u"UN"_s},
        {"VAZIO(BRANCOS)", true},
        {"VAZIO(ZERO)", false},
        {"IF(IGUAL(APURAIPI, 0), 0)", QVariant()},
        {"IF(IGUAL(APURAIPI, 1), 'x', )", u"x"_s},
        {"IF(IGUAL(APURAIPI, 0), 'x', )", QVariant()},
        {"IF( IGUAL ( APURAIPI , 1) , true , false )", true},
        {"OR([IGUAL(APURAIPI, 0), \"true\"])", true},
        {"AND([])", true},
        {"OR([])", false},
        {"AND(LOGICO, APURAIPI)", true},
        {"NOT(false)", true},
        {"COPY(CODIGOCFOPDESTINO,1,1)", u"5"_s},
        {"IF(IN(COPY(CODIGOCFOPDESTINO,1,1),[1,2,3]),1,2)", qlonglong(2)},
        {"COPY(\"abcdef\", 3)", u"cdef"_s},
        {"COPY(\"abc\", 0, 2)", u"ab"_s},
        {"COPY(\"abc\", 5, 1)", u""_s},
        {"COPY(\"abc\", 2, -1)", u""_s},
        {"VAZIO(TRIM(BRANCOS))", true},
        {"TRIM(\"  a b \")", u"a b"_s},
        {"DIFERENTE(FORMSTATE(\"TVorbDMLctoFisEnt\"),\"dsInsert\")", false},
        {"FORMSTATE(\"TVorbDMOutro\")", u"dsInactive"_s},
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
        {"\"dsInsert\"", u"dsInsert"_s},
        {"'it\"s'", u"it\"s"_s},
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
        {u"IGUAL(A, 1"_s, 6, "não tem \")\""},
        {u"IGUAL(A 1)"_s, 9, "esperado \",\" ou \")\""},
        {u"IGUAL(A, 1))"_s, 12, "sem \"(\""},
        {u"IN(A, [1, 2)"_s, 12, "feche-a com \"]\""},
        {u"IN(A, [1, 2"_s, 7, "não tem \"]\""},
        {u"[1,,2]"_s, 4, "falta um item"},
        {u"[1,]"_s, 4, "falta um item"},
        {u"FOO(1)"_s, 1, "função desconhecida: FOO"},
        {u"IF(A)"_s, 1, "IF recebe de 2 a 3 argumentos, não 1"},
        {u"NOT(A, B)"_s, 1, "NOT recebe 1 argumento, não 2"},
        {u"NOT()"_s, 1, "NOT recebe 1 argumento, não 0"},
        {u"DIVIDIR( 1 )"_s, 1, "DIVIDIR recebe 2 argumentos"},
        {u"IN(A)"_s, 1, "IN recebe ao menos 2 argumentos"},
        {u"IGUAL(A, \"abc)"_s, 10, "aspas de fechamento"},
        {u"IN(A, [8B])"_s, 8, "número inválido"},
        {u"IGUAL(A, 1.2.3)"_s, 10, "número inválido"},
        {u"A B"_s, 3, "a expressão já terminou"},
        {u"IGUAL(A, 1) #"_s, 13, "a expressão já terminou"},
        {u"#"_s, 1, "caractere inesperado \"#\""},
        {u"IGUAL(A, @)"_s, 10, "caractere inesperado \"@\""},
        {u"IF(A,\r\n B C)"_s, 11, "esperado \",\" ou \")\""},
        {u"NOT("_s.repeated(250) + u"true"_s + u")"_s.repeated(250), 805, "aninhada demais"},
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
                u"Erro na expressão \"%1\", coluna %2: "_s.arg(caso.texto).arg(caso.coluna)))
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
    const auto expressao = Expressao::compilar(
        u"IF(VAZIO(unidadeMedida), EXTERNO(\"UNIDADEMEDIDAPRODUTO\" , [CODIGOEMPRESA,CodigoProduto, true]), "
        "UNIDADEMEDIDA)"_s);
    EXPECT_EQ(expressao->nomesLidos(),
              QStringList({u"UNIDADEMEDIDA"_s, u"CODIGOEMPRESA"_s, u"CODIGOPRODUTO"_s}));
    EXPECT_TRUE(expressao->leNome(u"CodigoEmpresa"_s));
    EXPECT_FALSE(expressao->leNome(u"CODIGOESTAB"_s));
    EXPECT_TRUE(expressao->chamaFuncoesExternas());
    EXPECT_FALSE(expressao->leEstadoFormulario());

    const auto estado = Expressao::compilar(u"DIFERENTE(FORMSTATE(\"TVorbDMLctoFisSai\"),\"dsInsert\")"_s);
    EXPECT_TRUE(estado->nomesLidos().isEmpty());
    EXPECT_TRUE(estado->leEstadoFormulario());
    EXPECT_FALSE(estado->chamaFuncoesExternas());

    EXPECT_TRUE(Expressao::compilar(u"  "_s)->vazia());
    EXPECT_EQ(Expressao::compilar(u"IGUAL(A, 1)"_s), Expressao::compilar(u"IGUAL(A, 1)"_s));
}

// A function table that counts its calls, for the EXTERNO tests.
class Externo : public testing::Test {
  protected:
    void SetUp() override {
        funcoes_.RegisterFunction(u"ECO"_s, [this](const QStringList& argumentos) {
            ++chamadas_;
            return QVariant(argumentos.join(u'|'));
        });
        funcoes_.RegisterFunction(u"PEGARCONFIGCFOP"_s, [this](const QStringList&) {
            ++chamadas_;
            return QVariant(u"1"_s);
        });
        funcoes_.RegisterFunction(u"FALHAR"_s, [this](const QStringList&) -> QVariant {
            ++chamadas_;
            throw EnField(u"CODIGOCFOP"_s, u"CFOP inexistente."_s);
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
    EXPECT_EQ(avaliar("EXTERNO(\"ECO\", 1, [2, [3]])").toString(), u"1|2|3"_s);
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
            EXPECT_EQ(erro.fieldName(), u"CODIGOCFOP"_s);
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
              QVariant(u"b"_s));
    EXPECT_EQ(chamadas_, 0);
}

TEST(CacheExterno, KeyKeepsArgumentsApart) {
    CacheExterno cache;
    cache.guardar(u"F"_s, {u"a,b"_s}, 1);
    cache.guardar(u"f"_s, {u"a"_s, u"b"_s}, 2);
    cache.guardar(u"F"_s, {u"1|1:a"_s}, 3);
    EXPECT_EQ(cache.procurar(u"F"_s, {u"a,b"_s}), QVariant(1));
    EXPECT_EQ(cache.procurar(u"F"_s, {u"a"_s, u"b"_s}), QVariant(2));
    EXPECT_EQ(cache.procurar(u"F"_s, {u"1|1:a"_s}), QVariant(3));
    EXPECT_FALSE(cache.procurar(u"F"_s, {u"1"_s}).has_value());
    EXPECT_FALSE(cache.procurar(u"G"_s, {u"a,b"_s}).has_value());
}

}  // namespace
