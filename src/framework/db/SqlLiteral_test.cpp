#include "framework/db/SqlLiteral.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <limits>

#include "framework/core/Errors.h"

namespace {

using Nutil::SqlLiteralKind;
using Nutil::ValorParaSQL;
using Nutilinclusao::TipoInclusao;

struct LiteralCase {
    const char* what;
    QVariant value;
    const char* literal;
};

TEST(SqlLiteral, LiteralOfEachType) {
    const LiteralCase cases[] = {
        {"null", QVariant(), "NULL"},
        {"typed null", QVariant(QMetaType::fromType<int>()), "NULL"},
        {"null date", QVariant(QDate()), "NULL"},
        {"true", QVariant(true), "'1'"},
        {"false", QVariant(false), "'0'"},
        {"int", QVariant(42), "42"},
        {"negative", QVariant(-7), "-7"},
        {"int64 max", QVariant(std::numeric_limits<qint64>::max()), "9223372036854775807"},
        {"int64 min", QVariant(std::numeric_limits<qint64>::min()), "-9223372036854775808"},
        {"uint64", QVariant(std::numeric_limits<quint64>::max()), "18446744073709551615"},
        {"double", QVariant(1234.5), "1234.5"},
        {"double noise", QVariant(0.1 + 0.2), "0.3"},
        {"double whole", QVariant(5102.0), "5102"},
        {"double small", QVariant(1e-7), "0.0000001"},
        {"double large", QVariant(1e20), "100000000000000000000"},
        {"double negative", QVariant(-0.5), "-0.5"},
        {"negative zero", QVariant(-0.0), "0"},
        {"currency", Currency::fromString(u"1.234,5").toVariant(), "1234.5"},
        {"bcd", Bcd::fromString(u"12.50").toVariant(), "12.50"},
        {"date", QVariant(QDate(2024, 1, 31)), "'2024-01-31'"},
        {"date-time", QVariant(QDateTime(QDate(2024, 1, 31), QTime(13, 5, 9))), "'2024-01-31 13:05:09'"},
        {"date-time ms", QVariant(QDateTime(QDate(2024, 1, 31), QTime(13, 5, 9, 250))),
         "'2024-01-31 13:05:09.250'"},
        {"time", QVariant(QTime(8, 0)), "'08:00:00'"},
        {"text", QVariant(QStringLiteral("SP")), "'SP'"},
        {"empty text", QVariant(QString("")), "''"},
        {"digits text", QVariant(QStringLiteral("0042")), "'0042'"},
        {"accents", QVariant(QStringLiteral("Ação São João")), "'Ação São João'"},
        {"char", QVariant(QChar(u'x')), "'x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ValorParaSQL(c.value), QString::fromUtf8(c.literal));
        EXPECT_EQ(Nutil::ValorParaFiltro(c.value), QString::fromUtf8(c.literal));
    }
    EXPECT_EQ(ValorParaSQL(Currency::fromRaw(-1)), QStringLiteral("-0.0001"));
    EXPECT_EQ(ValorParaSQL(Bcd::fromString(u"-0.10")), QStringLiteral("-0.10"));
}

TEST(SqlLiteral, TextsCannotChangeTheStatement) {
    const LiteralCase cases[] = {
        {"quote", QVariant(QStringLiteral("O'Brien")), "'O''Brien'"},
        {"injection", QVariant(QStringLiteral("'; drop table x; --")), "'''; drop table x; --'"},
        {"two quotes", QVariant(QStringLiteral("''")), "''''''"},
        {"backslash", QVariant(QStringLiteral("C:\\temp\\'x")), "'C:\\temp\\''x'"},
        {"trailing backslash", QVariant(QStringLiteral("a\\")), "'a\\'"},
        {"comment", QVariant(QStringLiteral("/* x */ 1")), "'/* x */ 1'"},
        {"parameter-like", QVariant(QStringLiteral(":pCodigoEmpresa")), "':pCodigoEmpresa'"},
        {"escape-like", QVariant(QStringLiteral("{LIMIT (1)}")), "'{LIMIT (1)}'"},
        {"line breaks", QVariant(QStringLiteral("a\r\nb")), "'a\r\nb'"},
        {"double quotes", QVariant(QStringLiteral("say \"hi\"")), "'say \"hi\"'"},
        {"bytes", QVariant(QByteArray("it's")), "'it''s'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString literal = ValorParaSQL(c.value);
        EXPECT_EQ(literal, QString::fromUtf8(c.literal));
        // Read back as the server reads it: one literal whose content is the original text.
        ASSERT_TRUE(literal.startsWith(QLatin1Char('\'')) && literal.endsWith(QLatin1Char('\'')));
        QString inner = literal.mid(1, literal.size() - 2);
        EXPECT_FALSE(inner.replace(QStringLiteral("''"), QString()).contains(QLatin1Char('\'')));
        EXPECT_EQ(literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")),
                  c.value.toString());
    }
    EXPECT_THROW(ValorParaSQL(QVariant(QString(QChar(u'\0')) + QStringLiteral("x"))), EnError);
    EXPECT_THROW(ValorParaSQL(QVariant(std::numeric_limits<double>::quiet_NaN())), EnError);
    EXPECT_THROW(ValorParaSQL(QVariant(std::numeric_limits<double>::infinity())), EnError);
    EXPECT_THROW(ValorParaSQL(QVariant(QStringList{QStringLiteral("a")})), EnError);
}

TEST(SqlLiteral, KindsConvertTheValueFirst) {
    struct Case {
        const char* what;
        QVariant value;
        SqlLiteralKind kind;
        const char* literal;  // nullptr: EnError
    };
    const Case cases[] = {
        {"integer from text", QVariant(QStringLiteral("42")), SqlLiteralKind::Integer, "42"},
        {"integer from double", QVariant(12.5), SqlLiteralKind::Integer, "13"},
        {"integer from negative", QVariant(-12.5), SqlLiteralKind::Integer, "-13"},
        {"integer from currency", Currency::fromString(u"7,4999").toVariant(), SqlLiteralKind::Integer, "7"},
        {"integer from bool", QVariant(true), SqlLiteralKind::Integer, "1"},
        {"integer from empty text", QVariant(QString()), SqlLiteralKind::Integer, "NULL"},
        {"integer from words", QVariant(QStringLiteral("1; drop table x")), SqlLiteralKind::Integer, nullptr},
        {"float from comma text", QVariant(QStringLiteral("1.234,56")), SqlLiteralKind::Float, "1234.56"},
        {"float from int", QVariant(3), SqlLiteralKind::Float, "3"},
        {"float from double", QVariant(0.1 + 0.2), SqlLiteralKind::Float, "0.3"},
        {"float from words", QVariant(QStringLiteral("abc")), SqlLiteralKind::Float, nullptr},
        {"decimal from text", QVariant(QStringLiteral("12,50")), SqlLiteralKind::Decimal, "12.5"},
        {"date from text", QVariant(QStringLiteral("31/01/2024")), SqlLiteralKind::Date, "'2024-01-31'"},
        {"date from ISO", QVariant(QStringLiteral("2024-01-31")), SqlLiteralKind::Date, "'2024-01-31'"},
        {"date from date-time", QVariant(QDateTime(QDate(2024, 1, 31), QTime(23, 59))), SqlLiteralKind::Date,
         "'2024-01-31'"},
        {"date from words", QVariant(QStringLiteral("ontem")), SqlLiteralKind::Date, nullptr},
        {"date from number", QVariant(5), SqlLiteralKind::Date, nullptr},
        {"date-time from date", QVariant(QDate(2024, 1, 31)), SqlLiteralKind::DateTime,
         "'2024-01-31 00:00:00'"},
        {"date-time from text", QVariant(QStringLiteral("31/01/2024 10:20")), SqlLiteralKind::DateTime,
         "'2024-01-31 10:20:00'"},
        {"text from int", QVariant(5102), SqlLiteralKind::Text, "'5102'"},
        {"text from double", QVariant(2.5), SqlLiteralKind::Text, "'2.5'"},
        {"text from date", QVariant(QDate(2024, 1, 31)), SqlLiteralKind::Text, "'2024-01-31'"},
        {"text keeps empty", QVariant(QString("")), SqlLiteralKind::Text, "''"},
        {"flag from bool", QVariant(true), SqlLiteralKind::Flag, "'1'"},
        {"flag from int", QVariant(0), SqlLiteralKind::Flag, "'0'"},
        {"flag from S", QVariant(QStringLiteral("S")), SqlLiteralKind::Flag, "'1'"},
        {"flag from text 0", QVariant(QStringLiteral("0")), SqlLiteralKind::Flag, "'0'"},
        {"flag from words", QVariant(QStringLiteral("talvez")), SqlLiteralKind::Flag, nullptr},
        {"null stays null", QVariant(), SqlLiteralKind::Integer, "NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.literal) {
            EXPECT_EQ(ValorParaSQL(c.value, c.kind), QString::fromUtf8(c.literal));
        } else {
            EXPECT_THROW(ValorParaSQL(c.value, c.kind), EnError);
        }
    }
}

TEST(SqlLiteral, ColumnConditions) {
    EXPECT_EQ(ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), 1),
              QStringLiteral("CODIGOEMPRESA = 1"));
    EXPECT_EQ(ValorParaSQL(QStringLiteral("L.SERIENF"), QStringLiteral("="), QStringLiteral("A'1")),
              QStringLiteral("L.SERIENF = 'A''1'"));
    EXPECT_EQ(ValorParaSQL(QStringLiteral("SERIENF"), QStringLiteral("="), QVariant()),
              QStringLiteral("SERIENF is null"));
    EXPECT_EQ(ValorParaSQL(QStringLiteral("SERIENF"), QStringLiteral("<>"), QVariant()),
              QStringLiteral("SERIENF is not null"));
    EXPECT_EQ(ValorParaSQL(QStringLiteral("SERIENF"), QStringLiteral("!="), QVariant()),
              QStringLiteral("SERIENF is not null"));
    EXPECT_EQ(ValorParaSQL(QStringLiteral("DATALCTOFIS"), QStringLiteral(">="), QDate(2024, 1, 1)),
              QStringLiteral("DATALCTOFIS >= '2024-01-01'"));
    EXPECT_EQ(ValorParaSQL(QStringLiteral("CHAVEORIGEM"), QStringLiteral("LIKE"), QStringLiteral("ME%")),
              QStringLiteral("CHAVEORIGEM like 'ME%'"));
    EXPECT_EQ(
        ValorParaSQL(QStringLiteral("CHAVELCTOFISENT"), QStringLiteral("="), 12345.0, SqlLiteralKind::Float),
        QStringLiteral("CHAVELCTOFISENT = 12345"));
    EXPECT_EQ(Nutil::ValorParaFiltro(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), 2),
              QStringLiteral("CODIGOESTAB = 2"));
    EXPECT_THROW(ValorParaSQL(QStringLiteral("A"), QStringLiteral("= 1 or 1 ="), 1), EnError);
    EXPECT_THROW(ValorParaSQL(QStringLiteral("A"), QStringLiteral("in"), 1), EnError);
}

struct IntervalCase {
    const char* selection;
    const char* condition;  // nullptr: EnError
};

TEST(SqlLiteralInterval, NumericSelections) {
    const IntervalCase cases[] = {
        {"", ""},
        {"   ", ""},
        {";;", ""},
        {"26", " and (C = 26)"},
        {"7..11;26;27", " and (C in (26, 27) or C between 7 and 11)"},
        {"1,3-5", " and (C = 1 or C between 3 and 5)"},
        {" 1 ; 3 .. 5 ; ", " and (C = 1 or C between 3 and 5)"},
        {"11..7", " and (C between 7 and 11)"},
        {"007", " and (C = 7)"},
        {"1;1;2", " and (C in (1, 2))"},
        {"1.5..2.25", " and (C between 1.5 and 2.25)"},
        {"-5..-1", " and (C between -5 and -1)"},
        {"-5", " and (C = -5)"},
        {"5102000..5102999;5403", " and (C = 5403 or C between 5102000 and 5102999)"},
        {"abc", nullptr},
        {"1;x", nullptr},
        {"1..", nullptr},
        {"..5", nullptr},
        {"1 2", nullptr},
        {"1..2..3", nullptr},
        {"1); drop table x; --", nullptr},
        {"1' or '1'='1", nullptr},
        {"1e3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        const QString selection = QString::fromUtf8(c.selection);
        if (c.condition) {
            EXPECT_EQ(Nutilinclusao::FilterInterval(QStringLiteral("C"), selection),
                      QString::fromUtf8(c.condition));
        } else {
            EXPECT_THROW(Nutilinclusao::FilterInterval(QStringLiteral("C"), selection), EnError);
        }
    }
}

TEST(SqlLiteralInterval, ErrorNamesTheBadPiece) {
    try {
        Nutilinclusao::FilterInterval(QStringLiteral("CODIGOESTAB"), QStringLiteral("1;dois"));
        FAIL() << "no exception";
    } catch (const EnError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Seleção inválida: \"dois\" não é um número (em \"1;dois\")."));
    }
}

TEST(SqlLiteralInterval, TextSelections) {
    const IntervalCase cases[] = {
        {"", ""},
        {"SP", " and (C = 'SP')"},
        {"SP;RJ", " and (C in ('SP', 'RJ'))"},
        {"A..C;X", " and (C = 'X' or C between 'A' and 'C')"},
        {"1,3-5", " and (C = '1,3-5')"},  // texts split at ';' only
        {"O'Brien;x", " and (C in ('O''Brien', 'x'))"},
        {"'); drop table x; --", " and (C in (''')', ' drop table x', ' --'))"},
        {"       123;   45", " and (C in ('       123', '   45'))"},  // padding is kept
        {"a;;  ;b", " and (C in ('a', 'b'))"},
        {"A..", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        const QString selection = QString::fromUtf8(c.selection);
        if (c.condition) {
            EXPECT_EQ(Nutilinclusao::FilterInterval(QStringLiteral("C"), selection, TipoInclusao::Texto),
                      QString::fromUtf8(c.condition));
        } else {
            EXPECT_THROW(Nutilinclusao::FilterInterval(QStringLiteral("C"), selection, TipoInclusao::Texto),
                         EnError);
        }
    }
    EXPECT_THROW(
        Nutilinclusao::FilterInterval(QStringLiteral("C"), QString(QChar(u'\0')), TipoInclusao::Texto),
        EnError);
}

TEST(SqlLiteralInterval, WithoutAndAndLongLists) {
    EXPECT_EQ(Nutilinclusao::FilterInterval(QStringLiteral("LR.CODIGOESTAB"), QStringLiteral("1;2"),
                                            TipoInclusao::Numerico, false),
              QStringLiteral("(LR.CODIGOESTAB in (1, 2))"));
    QStringList codes;
    for (int i = 1; i <= 2500; ++i) codes.append(QString::number(i));
    const QString condition =
        Nutilinclusao::FilterInterval(QStringLiteral("C"), codes.join(QLatin1Char(';')));
    EXPECT_EQ(condition.count(QStringLiteral("C in (")), 3);  // at most 1000 values per list
    EXPECT_TRUE(condition.startsWith(QStringLiteral(" and (C in (1, 2, ")));
    EXPECT_TRUE(condition.contains(QStringLiteral("1000) or C in (1001, ")));
    EXPECT_TRUE(condition.endsWith(QStringLiteral("2500))")));
}

TEST(SqlLiteralInterval, CheckInInclusion) {
    struct Case {
        QVariant value;
        const char* selection;
        bool inside;
    };
    const Case cases[] = {
        {1, "", true},
        {QVariant(), "1", false},
        {8, "7..11;26;27", true},
        {26, "7..11;26;27", true},
        {12, "7..11;26;27", false},
        {4, "1,3-5", true},
        {2, "1,3-5", false},
        {qint64(5102500), "5102000..5102999", true},
        {7.5, "7..8", true},
        {8.01, "7..8", false},
        {Currency::fromString(u"7,0").toVariant(), "7", true},
        {Bcd::fromString(u"3.50").toVariant(), "3.5", true},
        {QStringLiteral("8"), "7..11", true},  // a text holding a number against numbers
        {QStringLiteral("SP"), "SP;RJ", true},
        {QStringLiteral("MG"), "SP;RJ", false},
        {QStringLiteral("B"), "A..C", true},
        {QStringLiteral("sp"), "SP", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selection) + " / " + c.value.toString().toStdString());
        EXPECT_EQ(Nutilinclusao::CheckInInclusion(c.value, QString::fromUtf8(c.selection)), c.inside);
    }
    EXPECT_THROW(Nutilinclusao::CheckInInclusion(1, QStringLiteral("um")), EnError);
}

TEST(SqlLiteralFiltro, SingleConditions) {
    using namespace Nutilfiltro_u;
    EXPECT_EQ(FiltroIgual(QStringLiteral("CODIGOEMPRESA"), 1), QStringLiteral(" and CODIGOEMPRESA = 1"));
    EXPECT_EQ(FiltroIgual(QStringLiteral("E.CODIGOEMPRESA"), 1, false),
              QStringLiteral("E.CODIGOEMPRESA = 1"));
    EXPECT_EQ(FiltroIgual(QStringLiteral("LANCACFOP"), QStringLiteral("1")),
              QStringLiteral(" and LANCACFOP = '1'"));
    EXPECT_EQ(
        FiltroIgual(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("12"), true, SqlLiteralKind::Integer),
        QStringLiteral(" and CODIGOEMPRESA = 12"));
    EXPECT_EQ(FiltroIgual(QStringLiteral("LC.ALIQIMPOSTO"), 17.5),
              QStringLiteral(" and LC.ALIQIMPOSTO = 17.5"));
    EXPECT_EQ(FiltroIgual(QStringLiteral("X"), QVariant()), QString());
    EXPECT_EQ(FiltroIgual(QStringLiteral("X"), QString()), QString());
    EXPECT_EQ(FiltroDiferente(QStringLiteral("SEQ"), 3), QStringLiteral(" and SEQ <> 3"));
    EXPECT_EQ(FiltroMaior(QStringLiteral("VALORICMS"), 0), QStringLiteral(" and VALORICMS > 0"));
    EXPECT_EQ(FiltroMaiorIgual(QStringLiteral("D"), QDate(2024, 1, 1)),
              QStringLiteral(" and D >= '2024-01-01'"));
    EXPECT_EQ(FiltroMenor(QStringLiteral("N"), 5, false), QStringLiteral("N < 5"));
    EXPECT_EQ(FiltroMenorIgual(QStringLiteral("N"), 5), QStringLiteral(" and N <= 5"));
    EXPECT_EQ(FiltroIgual(QStringLiteral("NOME"), QStringLiteral("O'Brien")),
              QStringLiteral(" and NOME = 'O''Brien'"));
}

TEST(SqlLiteralFiltro, RangesAndInclusion) {
    using namespace Nutilfiltro_u;
    const QDate first(2024, 1, 1);
    const QDate last(2024, 1, 31);
    EXPECT_EQ(FiltroEntre(QStringLiteral("O.COMPETENCIA"), first, last),
              QStringLiteral(" and O.COMPETENCIA between '2024-01-01' and '2024-01-31'"));
    EXPECT_EQ(FiltroEntre(QStringLiteral("DATALCTOFIS"), QStringLiteral("01/01/2024"),
                          QStringLiteral("31/01/2024"), false, SqlLiteralKind::Date),
              QStringLiteral("DATALCTOFIS between '2024-01-01' and '2024-01-31'"));
    EXPECT_EQ(FiltroEntre(QStringLiteral("D"), first, QDate()), QStringLiteral(" and D >= '2024-01-01'"));
    EXPECT_EQ(FiltroEntre(QStringLiteral("D"), QVariant(), last), QStringLiteral(" and D <= '2024-01-31'"));
    EXPECT_EQ(FiltroEntre(QStringLiteral("D"), QVariant(), QVariant()), QString());
    EXPECT_EQ(FiltroInclusion(QStringLiteral("O.CODIGOEMPRESA"), QStringLiteral("1;3..4")),
              QStringLiteral(" and (O.CODIGOEMPRESA = 1 or O.CODIGOEMPRESA between 3 and 4)"));
    EXPECT_EQ(
        FiltroInclusion(QStringLiteral("LS.CDMODELO"), QStringLiteral("55;65"), true, TipoInclusao::Texto),
        QStringLiteral(" and (LS.CDMODELO in ('55', '65'))"));
    EXPECT_EQ(FiltroInclusion(QStringLiteral("X"), QString()), QString());
}

}  // namespace
