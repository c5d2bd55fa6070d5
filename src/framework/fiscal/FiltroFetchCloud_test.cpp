#include "framework/fiscal/FiltroFetchCloud.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FiltroFetchCloud, TheFilterIsCutIntoItsComparisonsOutsideQuotesAndParentheses) {
    const struct {
        QString filtro;
        QStringList comparacoes;
    } casos[] = {
        {u"CODIGOEMPRESA = 1 and (T_T.DATALCTOFIS = '2024-01-31') AND DESCRICAO like 'Sand and stone%'"_s,
         {u"CODIGOEMPRESA = 1"_s, u"T_T.DATALCTOFIS = '2024-01-31'"_s,
          u"DESCRICAO like 'Sand and stone%'"_s}},
        {u"((CODIGOESTAB = 2))"_s, {u"CODIGOESTAB = 2"_s}},
        {u"(A = 1 or B = 2) and C = 3"_s, {u"A = 1 or B = 2"_s, u"C = 3"_s}},
        {u"(A = 1) or (B = 2)"_s, {u"(A = 1) or (B = 2)"_s}},
        {u"BRANDAO = 1 and COMANDO = 2"_s, {u"BRANDAO = 1"_s, u"COMANDO = 2"_s}},
        {u"  "_s, {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Vorbsfuncoes_u::LimparFiltroFetchCloud(caso.filtro), caso.comparacoes)
            << caso.filtro.toStdString();
}

TEST(FiltroFetchCloud, AComparisonGivesItsColumnAndItsValue) {
    const struct {
        QString comparacao;
        QString coluna;
        QString valor;
    } casos[] = {
        {u"CODIGOEMPRESA = 1"_s, u"CODIGOEMPRESA"_s, u"1"_s},
        {u"(T_T.CODIGOESTAB>=2)"_s, u"T_T.CODIGOESTAB"_s, u"2"_s},
        {u"NOME = 'D''Avila = sim'"_s, u"NOME"_s, u"D'Avila = sim"_s},
        {u"DESCRICAO LIKE 'Ana%'"_s, u"DESCRICAO"_s, u"Ana%"_s},
        {u"CODIGOCFOP <> 5102"_s, u"CODIGOCFOP"_s, u"5102"_s},
        {u"CODIGOCFOP in (1, 2)"_s, u"CODIGOCFOP"_s, u"(1, 2)"_s},
        {u"INATIVO"_s, u"INATIVO"_s, QString()},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Vorbsfuncoes_u::IndexarFiltroCloud(caso.comparacao), (QStringList{caso.coluna, caso.valor}))
            << caso.comparacao.toStdString();
}

}  // namespace
