#include "framework/db/SqlLiteral.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <limits>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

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
        {"text", QVariant(u"SP"_s), "'SP'"},
        {"empty text", QVariant(QString("")), "''"},
        {"digits text", QVariant(u"0042"_s), "'0042'"},
        {"accents", QVariant(u"Ação São João"_s), "'Ação São João'"},
        {"char", QVariant(QChar(u'x')), "'x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ValorParaSQL(c.value), QString::fromUtf8(c.literal));
        EXPECT_EQ(Nutil::ValorParaFiltro(c.value), QString::fromUtf8(c.literal));
    }
    EXPECT_EQ(ValorParaSQL(Currency::fromRaw(-1)), u"-0.0001"_s);
    EXPECT_EQ(ValorParaSQL(Bcd::fromString(u"-0.10")), u"-0.10"_s);
}

TEST(SqlLiteral, TextsCannotChangeTheStatement) {
    const LiteralCase cases[] = {
        {"quote", QVariant(u"O'Brien"_s), "'O''Brien'"},
        {"injection", QVariant(u"'; drop table x; --"_s), "'''; drop table x; --'"},
        {"two quotes", QVariant(u"''"_s), "''''''"},
        {"backslash", QVariant(u"C:\\temp\\'x"_s), "'C:\\temp\\''x'"},
        {"trailing backslash", QVariant(u"a\\"_s), "'a\\'"},
        {"comment", QVariant(u"/* x */ 1"_s), "'/* x */ 1'"},
        {"parameter-like", QVariant(u":pCodigoEmpresa"_s), "':pCodigoEmpresa'"},
        {"escape-like", QVariant(u"{LIMIT (1)}"_s), "'{LIMIT (1)}'"},
        {"line breaks", QVariant(u"a\r\nb"_s), "'a\r\nb'"},
        {"double quotes", QVariant(u"say \"hi\""_s), "'say \"hi\"'"},
        {"bytes", QVariant(QByteArray("it's")), "'it''s'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString literal = ValorParaSQL(c.value);
        EXPECT_EQ(literal, QString::fromUtf8(c.literal));
        // Read back as the server reads it: one literal whose content is the original text.
        ASSERT_TRUE(literal.startsWith(u'\'') && literal.endsWith(u'\''));
        QString inner = literal.mid(1, literal.size() - 2);
        EXPECT_FALSE(inner.replace(u"''"_s, QString()).contains(u'\''));
        EXPECT_EQ(literal.mid(1, literal.size() - 2).replace(u"''"_s, u"'"_s), c.value.toString());
    }
    EXPECT_THROW(ValorParaSQL(QVariant(QString(QChar(u'\0')) + u"x"_s)), EnError);
    EXPECT_THROW(ValorParaSQL(QVariant(std::numeric_limits<double>::quiet_NaN())), EnError);
    EXPECT_THROW(ValorParaSQL(QVariant(std::numeric_limits<double>::infinity())), EnError);
    EXPECT_THROW(ValorParaSQL(QVariant(QStringList{u"a"_s})), EnError);
}

TEST(SqlLiteral, KindsConvertTheValueFirst) {
    struct Case {
        const char* what;
        QVariant value;
        SqlLiteralKind kind;
        const char* literal;  // nullptr: EnError
    };
    const Case cases[] = {
        {"integer from text", QVariant(u"42"_s), SqlLiteralKind::Integer, "42"},
        {"integer from double", QVariant(12.5), SqlLiteralKind::Integer, "13"},
        {"integer from negative", QVariant(-12.5), SqlLiteralKind::Integer, "-13"},
        {"integer from currency", Currency::fromString(u"7,4999").toVariant(), SqlLiteralKind::Integer, "7"},
        {"integer from bool", QVariant(true), SqlLiteralKind::Integer, "1"},
        {"integer from empty text", QVariant(QString()), SqlLiteralKind::Integer, "NULL"},
        {"integer from words", QVariant(u"1; drop table x"_s), SqlLiteralKind::Integer, nullptr},
        {"float from comma text", QVariant(u"1.234,56"_s), SqlLiteralKind::Float, "1234.56"},
        {"float from int", QVariant(3), SqlLiteralKind::Float, "3"},
        {"float from double", QVariant(0.1 + 0.2), SqlLiteralKind::Float, "0.3"},
        {"float from words", QVariant(u"abc"_s), SqlLiteralKind::Float, nullptr},
        {"decimal from text", QVariant(u"12,50"_s), SqlLiteralKind::Decimal, "12.5"},
        {"date from text", QVariant(u"31/01/2024"_s), SqlLiteralKind::Date, "'2024-01-31'"},
        {"date from ISO", QVariant(u"2024-01-31"_s), SqlLiteralKind::Date, "'2024-01-31'"},
        {"date from date-time", QVariant(QDateTime(QDate(2024, 1, 31), QTime(23, 59))), SqlLiteralKind::Date,
         "'2024-01-31'"},
        {"date from words", QVariant(u"ontem"_s), SqlLiteralKind::Date, nullptr},
        {"date from number", QVariant(5), SqlLiteralKind::Date, nullptr},
        {"date-time from date", QVariant(QDate(2024, 1, 31)), SqlLiteralKind::DateTime,
         "'2024-01-31 00:00:00'"},
        {"date-time from text", QVariant(u"31/01/2024 10:20"_s), SqlLiteralKind::DateTime,
         "'2024-01-31 10:20:00'"},
        {"text from int", QVariant(5102), SqlLiteralKind::Text, "'5102'"},
        {"text from double", QVariant(2.5), SqlLiteralKind::Text, "'2.5'"},
        {"text from date", QVariant(QDate(2024, 1, 31)), SqlLiteralKind::Text, "'2024-01-31'"},
        {"text keeps empty", QVariant(QString("")), SqlLiteralKind::Text, "''"},
        {"flag from bool", QVariant(true), SqlLiteralKind::Flag, "'1'"},
        {"flag from int", QVariant(0), SqlLiteralKind::Flag, "'0'"},
        {"flag from S", QVariant(u"S"_s), SqlLiteralKind::Flag, "'1'"},
        {"flag from text 0", QVariant(u"0"_s), SqlLiteralKind::Flag, "'0'"},
        {"flag from words", QVariant(u"talvez"_s), SqlLiteralKind::Flag, nullptr},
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
    EXPECT_EQ(ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, 1), u"CODIGOEMPRESA = 1"_s);
    EXPECT_EQ(ValorParaSQL(u"L.SERIENF"_s, u"="_s, u"A'1"_s), u"L.SERIENF = 'A''1'"_s);
    EXPECT_EQ(ValorParaSQL(u"SERIENF"_s, u"="_s, QVariant()), u"SERIENF is null"_s);
    EXPECT_EQ(ValorParaSQL(u"SERIENF"_s, u"<>"_s, QVariant()), u"SERIENF is not null"_s);
    EXPECT_EQ(ValorParaSQL(u"SERIENF"_s, u"!="_s, QVariant()), u"SERIENF is not null"_s);
    EXPECT_EQ(ValorParaSQL(u"DATALCTOFIS"_s, u">="_s, QDate(2024, 1, 1)), u"DATALCTOFIS >= '2024-01-01'"_s);
    EXPECT_EQ(ValorParaSQL(u"CHAVEORIGEM"_s, u"LIKE"_s, u"ME%"_s), u"CHAVEORIGEM like 'ME%'"_s);
    EXPECT_EQ(ValorParaSQL(u"CHAVELCTOFISENT"_s, u"="_s, 12345.0, SqlLiteralKind::Float),
              u"CHAVELCTOFISENT = 12345"_s);
    EXPECT_EQ(Nutil::ValorParaFiltro(u"CODIGOESTAB"_s, u"="_s, 2), u"CODIGOESTAB = 2"_s);
    EXPECT_THROW(ValorParaSQL(u"A"_s, u"= 1 or 1 ="_s, 1), EnError);
    EXPECT_THROW(ValorParaSQL(u"A"_s, u"in"_s, 1), EnError);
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
            EXPECT_EQ(Nutilinclusao::FilterInterval(u"C"_s, selection), QString::fromUtf8(c.condition));
        } else {
            EXPECT_THROW(Nutilinclusao::FilterInterval(u"C"_s, selection), EnError);
        }
    }
}

TEST(SqlLiteralInterval, ErrorNamesTheBadPiece) {
    try {
        Nutilinclusao::FilterInterval(u"CODIGOESTAB"_s, u"1;dois"_s);
        FAIL() << "no exception";
    } catch (const EnError& error) {
        EXPECT_EQ(error.message(), u"Seleção inválida: \"dois\" não é um número (em \"1;dois\")."_s);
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
            EXPECT_EQ(Nutilinclusao::FilterInterval(u"C"_s, selection, TipoInclusao::Texto),
                      QString::fromUtf8(c.condition));
        } else {
            EXPECT_THROW(Nutilinclusao::FilterInterval(u"C"_s, selection, TipoInclusao::Texto), EnError);
        }
    }
    EXPECT_THROW(Nutilinclusao::FilterInterval(u"C"_s, QString(QChar(u'\0')), TipoInclusao::Texto), EnError);
}

TEST(SqlLiteralInterval, WithoutAndAndLongLists) {
    EXPECT_EQ(Nutilinclusao::FilterInterval(u"LR.CODIGOESTAB"_s, u"1;2"_s, TipoInclusao::Numerico, false),
              u"(LR.CODIGOESTAB in (1, 2))"_s);
    QStringList codes;
    for (int i = 1; i <= 2500; ++i) codes.append(QString::number(i));
    const QString condition = Nutilinclusao::FilterInterval(u"C"_s, codes.join(u';'));
    EXPECT_EQ(condition.count(u"C in ("_s), 3);  // at most 1000 values per list
    EXPECT_TRUE(condition.startsWith(u" and (C in (1, 2, "_s));
    EXPECT_TRUE(condition.contains(u"1000) or C in (1001, "_s));
    EXPECT_TRUE(condition.endsWith(u"2500))"_s));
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
        {u"8"_s, "7..11", true},  // a text holding a number against numbers
        {u"SP"_s, "SP;RJ", true},
        {u"MG"_s, "SP;RJ", false},
        {u"B"_s, "A..C", true},
        {u"sp"_s, "SP", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selection) + " / " + c.value.toString().toStdString());
        EXPECT_EQ(Nutilinclusao::CheckInInclusion(c.value, QString::fromUtf8(c.selection)), c.inside);
    }
    EXPECT_THROW(Nutilinclusao::CheckInInclusion(1, u"um"_s), EnError);
}

TEST(SqlLiteralFiltro, SingleConditions) {
    using namespace Nutilfiltro_u;
    EXPECT_EQ(FiltroIgual(u"CODIGOEMPRESA"_s, 1), u" and CODIGOEMPRESA = 1"_s);
    EXPECT_EQ(FiltroIgual(u"E.CODIGOEMPRESA"_s, 1, false), u"E.CODIGOEMPRESA = 1"_s);
    EXPECT_EQ(FiltroIgual(u"LANCACFOP"_s, u"1"_s), u" and LANCACFOP = '1'"_s);
    EXPECT_EQ(FiltroIgual(u"CODIGOEMPRESA"_s, u"12"_s, true, SqlLiteralKind::Integer),
              u" and CODIGOEMPRESA = 12"_s);
    EXPECT_EQ(FiltroIgual(u"LC.ALIQIMPOSTO"_s, 17.5), u" and LC.ALIQIMPOSTO = 17.5"_s);
    EXPECT_EQ(FiltroIgual(u"X"_s, QVariant()), QString());
    EXPECT_EQ(FiltroIgual(u"X"_s, QString()), QString());
    EXPECT_EQ(FiltroDiferente(u"SEQ"_s, 3), u" and SEQ <> 3"_s);
    EXPECT_EQ(FiltroMaior(u"VALORICMS"_s, 0), u" and VALORICMS > 0"_s);
    EXPECT_EQ(FiltroMaiorIgual(u"D"_s, QDate(2024, 1, 1)), u" and D >= '2024-01-01'"_s);
    EXPECT_EQ(FiltroMenor(u"N"_s, 5, false), u"N < 5"_s);
    EXPECT_EQ(FiltroMenorIgual(u"N"_s, 5), u" and N <= 5"_s);
    EXPECT_EQ(FiltroIgual(u"NOME"_s, u"O'Brien"_s), u" and NOME = 'O''Brien'"_s);
}

TEST(SqlLiteralFiltro, RangesAndInclusion) {
    using namespace Nutilfiltro_u;
    const QDate first(2024, 1, 1);
    const QDate last(2024, 1, 31);
    EXPECT_EQ(FiltroEntre(u"O.COMPETENCIA"_s, first, last),
              u" and O.COMPETENCIA between '2024-01-01' and '2024-01-31'"_s);
    EXPECT_EQ(FiltroEntre(u"DATALCTOFIS"_s, u"01/01/2024"_s, u"31/01/2024"_s, false, SqlLiteralKind::Date),
              u"DATALCTOFIS between '2024-01-01' and '2024-01-31'"_s);
    EXPECT_EQ(FiltroEntre(u"D"_s, first, QDate()), u" and D >= '2024-01-01'"_s);
    EXPECT_EQ(FiltroEntre(u"D"_s, QVariant(), last), u" and D <= '2024-01-31'"_s);
    EXPECT_EQ(FiltroEntre(u"D"_s, QVariant(), QVariant()), QString());
    EXPECT_EQ(FiltroInclusion(u"O.CODIGOEMPRESA"_s, u"1;3..4"_s),
              u" and (O.CODIGOEMPRESA = 1 or O.CODIGOEMPRESA between 3 and 4)"_s);
    EXPECT_EQ(FiltroInclusion(u"LS.CDMODELO"_s, u"55;65"_s, true, TipoInclusao::Texto),
              u" and (LS.CDMODELO in ('55', '65'))"_s);
    EXPECT_EQ(FiltroInclusion(u"X"_s, QString()), QString());
}

}  // namespace
