#include <gtest/gtest.h>

#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class DadosReferenciaCfop : public TestDatabase {
  protected:
    static QString valor(const QString& tabela, const QString& coluna, const QString& condicao) {
        return TnDMSQLDataSet::PegarValorCampo(tabela, coluna, condicao).toString();
    }
};

TEST_F(DadosReferenciaCfop, OfficialCfopListIsLoadedWithItsDescriptions) {
    struct Caso {
        int cfop;
        const char* descricao;
    } casos[] = {
        {1102, "Compra para comercialização"},
        {2102, "Compra para comercialização"},
        {3102, "Compra para comercialização"},
        {5102, "Venda de mercadoria adquirida ou recebida de terceiros"},
        {5405,
         "Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao "
         "regime de substituição tributária, na condição de contribuinte substituído"},
        {6108, "Venda de mercadoria adquirida ou recebida de terceiros, destinada a não contribuinte"},
        {7949, "Outra saída de mercadoria ou prestação de serviço não especificado"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(valor(u"CFOPOFICIAL"_s, u"DESCRCFOP"_s, u"CODIGOCFOP = %1"_s.arg(caso.cfop)),
                  QString::fromUtf8(caso.descricao))
            << caso.cfop;
    // Credit transfers happen only within a state; sales to non-taxpayers only across states.
    for (int ausente : {2601, 6601, 5107, 4102, 8102})
        EXPECT_FALSE(TnDMSQLDataSet::PegarTemRegistro(u"CFOPOFICIAL"_s, u"CODIGOCFOP"_s,
                                                      u"CODIGOCFOP = %1"_s.arg(ausente)))
            << ausente;
    EXPECT_GT(TnDMSQLDataSet::PegarQtdRegistro(u"CFOPOFICIAL"_s, u"CODIGOCFOP"_s, QString()), 500);
}

TEST_F(DadosReferenciaCfop, TaxSituationListsAreLoadedPerTax) {
    struct Caso {
        const char* imposto;
        int quantidade;
        int codigo;
        const char* descricao;
    } casos[] = {
        {"ORIGEM", 9, 8, "Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%"},
        {"ICMS", 15, 60, "ICMS cobrado anteriormente por substituição tributária"},
        {"CSOSN", 10, 500,
         "ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"},
        {"IPI", 14, 49, "Outras entradas"},
        {"PISCOFINS", 33, 1, "Operação Tributável com Alíquota Básica"},
    };
    for (const Caso& caso : casos) {
        const QString doImposto = u"IMPOSTOCST = '%1'"_s.arg(QLatin1String(caso.imposto));
        EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"CODIGOCST"_s, u"CODIGOCST"_s, doImposto),
                  caso.quantidade)
            << caso.imposto;
        EXPECT_EQ(
            valor(u"CODIGOCST"_s, u"DESCRICAOCST"_s, doImposto + u" and CODIGOCST = %1"_s.arg(caso.codigo)),
            QString::fromUtf8(caso.descricao))
            << caso.imposto;
    }
    EXPECT_EQ(valor(u"CODIGOCST"_s, u"INDOPER"_s, u"IMPOSTOCST = 'PISCOFINS' and CODIGOCST = 50"_s), u"0"_s);
}

}  // namespace
