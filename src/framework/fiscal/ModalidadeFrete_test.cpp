#include "framework/fiscal/ModalidadeFrete.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<int> valores(const TVorbListaModalidadeFrete& lista) {
    QList<int> v;
    for (const TVorbModalidadeFrete& m : lista) v << m.valor;
    return v;
}

// The layout changes on 01/01/2012 and 01/01/2018; freight bills never offer own transport.
TEST(ModalidadeFrete, ModalitiesFollowTheLayoutOfTheDateAndTheModel) {
    struct Caso {
        QDate data;
        const char* modelo;
        QList<int> esperado;
    };
    const Caso casos[] = {
        {QDate(2011, 12, 31), "55", {0, 1, 2, 9}},
        {QDate(2012, 1, 1), "55", {1, 2, 0, 9}},
        {QDate(2017, 12, 31), "1", {1, 2, 0, 9}},
        {QDate(2018, 1, 1), "55", {1, 2, 0, 3, 4, 9}},
        {QDate(2018, 1, 1), "", {1, 2, 0, 3, 4, 9}},
        {QDate(2024, 5, 1), "57", {1, 2, 0, 9}},
        {QDate(2024, 5, 1), "67", {1, 2, 0, 9}},
        {QDate(2024, 5, 1), "08b", {1, 2, 0, 9}},
        {QDate(2024, 5, 1), "07", {1, 2, 0, 9}},
        {QDate(2024, 5, 1), "65", {1, 2, 0, 3, 4, 9}},
        {QDate(2010, 5, 1), "57", {0, 1, 2, 9}},
        {QDate(), "55", {1, 2, 0, 3, 4, 9}},  // no date yet: today's layout
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(
            valores(TVorbControleModalidadeFrete::GetListaModalidade(caso.data, QLatin1String(caso.modelo))),
            caso.esperado)
            << caso.data.toString(Qt::ISODate).toStdString() << " " << caso.modelo;
}

// A stored value keeps its meaning across layouts: 1 is always the sender's hire (CIF).
TEST(ModalidadeFrete, CaptionsNameTheMeaningOfTheStoredValue) {
    const auto legenda = [](const QDate& data, int valor) {
        for (const TVorbModalidadeFrete& m : TVorbControleModalidadeFrete::GetListaModalidade(data, {}))
            if (m.valor == valor) return m.descricao;
        return QString();
    };
    EXPECT_EQ(legenda(QDate(2011, 1, 1), 0), u"Por conta de terceiros"_s);
    EXPECT_EQ(legenda(QDate(2011, 1, 1), 1), u"CIF"_s);
    EXPECT_EQ(legenda(QDate(2015, 1, 1), 1), u"Por conta do emitente"_s);
    EXPECT_EQ(legenda(QDate(2015, 1, 1), 2), u"Por conta do destinatário/remetente"_s);
    EXPECT_EQ(legenda(QDate(2020, 1, 1), 1), u"Contratação do Frete por conta do Remetente (CIF)"_s);
    EXPECT_EQ(legenda(QDate(2020, 1, 1), 3), u"Transporte Próprio por conta do Remetente"_s);
    EXPECT_EQ(legenda(QDate(2020, 1, 1), 4), u"Transporte Próprio por conta do Destinatário"_s);
}

}  // namespace
