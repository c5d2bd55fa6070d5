#include "framework/dataset/TnField.h"

#include <gtest/gtest.h>

#include <QDate>

#include "framework/core/Errors.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// What a value becomes in a field of each type: the canonical value's type and its AsString,
// or "erro" for a value the field refuses.
struct Conversao {
    TFieldType tipo;
    int tamanho;
    QVariant entrada;
    const char* texto;  // AsString of the stored value; "erro": EnField; "nulo": null
};

const QVariant kNulo;

}  // namespace

TEST(TnFieldConversion, WhatEachTypeAcceptsAndHowItReadsBack) {
    const std::vector<Conversao> casos = {
        {ftSmallint, 0, 12, "12"},
        {ftSmallint, 0, -32768, "-32768"},
        {ftSmallint, 0, 32768, "erro"},
        {ftSmallint, 0, u"7"_s, "7"},
        {ftInteger, 0, 2.5, "3"},
        {ftInteger, 0, -2.5, "-3"},
        {ftInteger, 0, u"1.234,00"_s, "1234"},
        {ftInteger, 0, u"12,5"_s, "erro"},
        {ftInteger, 0, u"abc"_s, "erro"},
        {ftInteger, 0, u"  "_s, "nulo"},
        {ftInteger, 0, true, "1"},
        {ftInteger, 0, QDate(2024, 1, 1), "erro"},
        {ftInteger, 0, 3000000000LL, "erro"},
        {ftInteger, 0, QVariant::fromValue(Currency::fromString(u"2.5")), "3"},
        {ftLargeint, 0, 3000000000LL, "3000000000"},
        {ftLargeint, 0, u"-9000000000"_s, "-9000000000"},
        {ftFloat, 0, u"1.234,56"_s, "1234,56"},
        {ftFloat, 0, 0.1 + 0.2, "0,3"},
        {ftFloat, 0, QVariant::fromValue(Bcd::fromString(u"2.50")), "2,5"},
        {ftFloat, 0, u"x1"_s, "erro"},
        {ftCurrency, 0, 1.00005, "1,0001"},
        {ftCurrency, 0, u"-0,5"_s, "-0,5"},
        {ftCurrency, 0, u"9999999999999999999"_s, "erro"},
        {ftFMTBcd, 2, u"1,005"_s, "1,01"},
        {ftFMTBcd, 2, 7, "7"},
        {ftFMTBcd, 4, QVariant::fromValue(Currency::fromString(u"3.1415")), "3,1415"},
        {ftString, 5, 42, "42"},
        {ftString, 5, 1.5, "1,5"},
        {ftString, 5, true, "1"},
        {ftString, 10, QDate(2024, 1, 31), "31/01/2024"},
        {ftString, 5, u"123456"_s, "erro"},
        {ftString, 5, u""_s, ""},
        {ftFixedChar, 2, u"ABC"_s, "erro"},
        {ftMemo, 0, QString(5000, u'x'), nullptr},
        {ftDate, 0, u"31/01/24"_s, "31/01/2024"},
        {ftDate, 0, u"2024-01-31"_s, "31/01/2024"},
        {ftDate, 0, QDateTime(QDate(2024, 1, 31), QTime(10, 0)), "31/01/2024"},
        {ftDate, 0, 45322, "31/01/2024"},
        {ftDate, 0, 0, "nulo"},
        {ftDate, 0, u"amanhã"_s, "erro"},
        {ftDate, 0, 1.5, "31/12/1899"},
        {ftTimeStamp, 0, u"2024-01-31 13:05:09"_s, "31/01/2024 13:05:09"},
        {ftTimeStamp, 0, u"31/01/2024 13:05"_s, "31/01/2024 13:05:00"},
        {ftTimeStamp, 0, QDate(2024, 1, 31), "31/01/2024"},
        {ftTimeStamp, 0, 45322.5, "31/01/2024 12:00:00"},
        {ftTime, 0, u"13:05"_s, "13:05:00"},
        {ftTime, 0, 0.25, "06:00:00"},
        {ftBoolean, 0, u"S"_s, "True"},
        {ftBoolean, 0, u"0"_s, "False"},
        {ftBoolean, 0, 2, "True"},
        {ftBoolean, 0, u"talvez"_s, "erro"},
        {ftInteger, 0, kNulo, "nulo"},
        {ftString, 5, QVariant(QMetaType::fromType<QString>()), "nulo"},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        const Conversao& caso = casos[i];
        SCOPED_TRACE(testing::Message() << "caso " << i << ": " << FieldTypeName(caso.tipo).toStdString()
                                        << " <- " << caso.entrada.toString().left(40).toStdString());
        TnClientDataSet ds;
        TnField& campo = ds.AddField("C", caso.tipo, caso.tamanho);
        ds.CreateDataSet();
        ds.Append();
        const QString esperado = caso.texto ? QString::fromUtf8(caso.texto) : QString();
        if (esperado == u"erro"_s) {
            EXPECT_THROW(campo.SetValue(caso.entrada), EnField);
            continue;
        }
        campo.SetValue(caso.entrada);
        if (esperado == u"nulo"_s) {
            EXPECT_TRUE(campo.IsNull());
            continue;
        }
        ASSERT_FALSE(campo.IsNull());
        if (caso.texto) {
            EXPECT_EQ(campo.AsString().toStdString(), esperado.toStdString());
        }
        // The canonical value is what vorb::field_value gives, and converting it again changes nothing.
        const auto canonico = vorb::field_value::converter(campo.Value(), caso.tipo);
        ASSERT_TRUE(canonico.has_value());
        EXPECT_EQ(canonico->metaType(), campo.Value().metaType());
    }
}

TEST(TnFieldConversion, ReadingAsOtherTypes) {
    TnClientDataSet ds;
    TnField& texto = ds.AddField("TEXTO", ftString, 20);
    TnField& data = ds.AddField("DATA", ftTimeStamp);
    TnField& valor = ds.AddBcdField("VALOR", 15, 2);
    TnField& flag = ds.AddField("FLAG", ftString, 1);
    ds.CreateDataSet();
    ds.Append();
    texto.SetAsString("1.234,5");
    EXPECT_DOUBLE_EQ(texto.AsFloat(), 1234.5);
    EXPECT_EQ(texto.AsCurrency(), Currency::fromString(u"1234.5"));
    EXPECT_THROW(texto.AsInteger(), EnField);
    texto.SetAsString("");
    EXPECT_EQ(texto.AsInteger(), 0);
    texto.SetAsString("31/01/2024");
    EXPECT_EQ(texto.AsDate(), QDate(2024, 1, 31));
    data.SetAsDateTime(QDateTime(QDate(2024, 1, 31), QTime(18, 0)));
    EXPECT_DOUBLE_EQ(data.AsFloat(), 45322.75);
    EXPECT_EQ(data.AsInteger(), 45322);
    EXPECT_EQ(data.AsDate(), QDate(2024, 1, 31));
    valor.SetAsCurrency(Currency::fromString(u"2.555"));
    EXPECT_EQ(valor.AsBCD(), Bcd::fromString(u"2.56"));
    EXPECT_EQ(valor.AsInteger(), 3);
    EXPECT_EQ(valor.Text(), u"2,56"_s);
    flag.SetAsBoolean(true);
    EXPECT_EQ(flag.AsString(), u"1"_s);
    EXPECT_TRUE(flag.AsBoolean());
    flag.SetAsString("N");
    EXPECT_FALSE(flag.AsBoolean());
}

TEST(TnFieldConversion, LimitsOfNumbersAndPrecisionOfDecimals) {
    TnClientDataSet ds;
    TnField& quantidade = ds.AddField("QTD", ftInteger);
    quantidade.SetMinValue(0);
    quantidade.SetMaxValue(100);
    TnField& taxa = ds.AddBcdField("TAXA", 5, 2);
    ds.CreateDataSet();
    ds.Append();
    quantidade.SetAsInteger(100);
    EXPECT_THROW(quantidade.SetAsInteger(101), EnField);
    EXPECT_THROW(quantidade.SetAsInteger(-1), EnField);
    taxa.SetAsString("999,99");
    EXPECT_THROW(taxa.SetAsString("1000"), EnField);
    EXPECT_THROW(taxa.SetAsString("999,995"), EnField);  // rounds to 1000.00
    EXPECT_EQ(taxa.AsString(), u"999,99"_s);
}
