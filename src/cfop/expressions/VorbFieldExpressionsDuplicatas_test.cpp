#include "cfop/expressions/ExpressoesTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ExpressoesDuplicatas : public ExpressoesTeste {
  protected:
    void SetUp() override {
        ExpressoesTeste::SetUp();
        sql(u"insert into DUPLICATASAI (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, CODIGOPESSOA, "
            "NUMERODUPLICATASAI, DATALCTOFIS) values (1, 1, 5, 1, '123', :pData)"_s,
            {QDate(2024, 2, 1)});
        sql(u"insert into DUPLICATASAIPARCELA (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, "
            "NUMEROPARCELA, NUMERODUPLICATASAI, DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA) values "
            "(1, 1, 5, '1', '123', :pData, :pVencimento, 300)"_s,
            {QDate(2024, 2, 1), QDate(2024, 3, 1)});
        sql(u"insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, CODIGOESTAB, "
            "NUMERODUPLICATAENT, DATALCTOFIS) values (1, 1, 7, 2, '456', :pData)"_s,
            {QDate(2024, 1, 20)});
        sql(u"insert into DUPLICATAENTPARCELA (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, "
            "NUMEROPARCELA, NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB, DATAVENCIMENTO, VALORPARCELA) "
            "values (1, 1, 7, '2', '456', :pData, 2, :pVencimento, 150.5)"_s,
            {QDate(2024, 1, 20), QDate(2024, 2, 20)});
        sql(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, VALORTARIFA) values (1, 1, 3.5)"_s);
    }
};

TEST_F(ExpressoesDuplicatas, TitleAndInstalmentValuesBySelector) {
    conferir({
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIENUM", [1, 1, 5, 0]))", QDate(2024, 2, 1)},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIENUM", [1, 1, 5, 1]))", u"123"_s},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIENUM", [1, 1, 5, 2]))", QString()},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIENUM", [1, 2, 5, 0]))", QString()},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIENUM", [1, 1, "", 0]))", QString()},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIPARCELAENUM", [1, 1, 5, 1, 0]))", QDate(2024, 3, 1)},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIPARCELAENUM", [1, 1, 5, 1, 1]))", 300, false},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIPARCELAENUM", [1, 1, 5, 1, 2]))", QDate(2024, 2, 1)},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIPARCELAENUM", [1, 1, 5, 2, 0]))", QString()},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTENUM", [1, 1, 7, 0]))", 1, false},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTENUM", [1, 1, 7, 1]))", QDate(2024, 1, 20)},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTENUM", [1, 1, 7, 2]))", 2, false},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTENUM", [1, 1, 7, 3]))", u"456"_s},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTENUM", [1, 2, 7, 3]))", QString()},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTPARCELAENUM", [1, 1, 7, 2, 0]))", QDate(2024, 2, 20)},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTPARCELAENUM", [1, 1, 7, 2, 1]))", u"150,5"_s, false},
        // the selector left out
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTPARCELAENUM", [1, 1, 7, 2]))", QString()},
        {R"(EXTERNO("PEGARVALORTARIFAESTAB", [1, 1]))", 3.5},
        {R"(EXTERNO("PEGARVALORTARIFAESTAB", [1, 2]))", 0.0},
    });
}

class ExpressoesValorParcela : public ExpressoesDuplicatas {
  protected:
    void SetUp() override {
        ExpressoesDuplicatas::SetUp();
        // exit 20 of 1000.00 behind title 5, with two instalments of 300.00
        documento(Livro::Saida, 20, QDate(2024, 2, 1));
        sql(u"update DUPLICATASAI set CHAVELCTOFISSAI = 20"_s);
        sql(u"insert into DUPLICATASAIPARCELA (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, "
            "NUMEROPARCELA, NUMERODUPLICATASAI, DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA) values "
            "(1, 1, 5, '2', '123', :pData, :pVencimento, 300)"_s,
            {QDate(2024, 2, 1), QDate(2024, 4, 1)});
        // entry 10 of 1000.00 with 15.00 of Funrural behind title 7, one instalment of 150.50
        documento(Livro::Entrada, 10, QDate(2024, 1, 15), 2);
        sql(u"update LCTOFISENT set VALORFUNRURAL = 15 where CHAVELCTOFISENT = 10"_s);
        sql(u"update DUPLICATAENT set CHAVELCTOFISENT = 10"_s);
    }
    // An entry withholding with only the tax columns the test names; the others stay 0.
    static void retidoEntrada(qint64 chaveRetido, qint64 chaveLcto, const QString& colunas,
                              const QVariantList& valores) {
        QStringList parametros;
        for (int i = 0; i < valores.size(); ++i) parametros << u":pV%1"_s.arg(i);
        QVariantList todos{chaveRetido, chaveLcto, QDate(2024, 1, 15), QDate(2024, 1, 15),
                           QDateTime(QDate(2024, 1, 15), QTime(8, 0))};
        todos << valores;
        sql(u"insert into LCTOFISENTRETIDO (CODIGOEMPRESA, CHAVELCTOFISENTRETIDO, CHAVELCTOFISENT, "
            "CODIGOPESSOA, NUMERONF, ESPECIENF, DATALCTOFIS, DATAEMISSAO, VALORCONTABIL, CODIGOESTAB, "
            "CODIGOCFOP, DATAHORALCTOFIS, ORIGEMDADO, %1) values (1, :pChave, :pLcto, 1, 10, 'NF', "
            ":pData, :pEmissao, 1000, 1, 1102, :pHora, 2, %2)"_s.arg(colunas, parametros.join(u", "_s)),
            todos);
    }
    static void retidoSaida(const QVariant& variacaoIrrf) {
        sql(u"insert into LCTOFISSAIRETIDO (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS, "
            "DATAHORALCTOFIS, VALORINSS, VALORISSQN, VALORIRRF, CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF, "
            "VALORPIS, VALORCOFINS, VALORCSLL) values (1, 20, 1, :pData, :pHora, 110, 50, 15, 8045, "
            ":pVariacao, 6.5, 30, 10)"_s,
            {QDate(2024, 2, 1), QDateTime(QDate(2024, 2, 1), QTime(8, 0)), variacaoIrrf});
    }
};

TEST_F(ExpressoesValorParcela, WhatIsLeftForTheNextInstalment) {
    conferir({
        {R"(EXTERNO("PEGARVALORPARCELADUPLICATASAI", [1, 1, 5]))", 400.0},
        {R"(EXTERNO("PEGARVALORPARCELADUPLICATAENT", [1, 2, 7, 1]))", 834.5},
        // a title that does not exist has nothing open
        {R"(EXTERNO("PEGARVALORPARCELADUPLICATASAI", [1, 1, 99]))", 0.0},
        {R"(EXTERNO("PEGARVALORPARCELADUPLICATAENT", [1, 1, 7, 1]))", 0.0},
        // empty arguments
        {R"(EXTERNO("PEGARVALORPARCELADUPLICATASAI", [1, "", 5]))", QString()},
        {R"(EXTERNO("PEGARVALORPARCELADUPLICATAENT", [1, 2, 7]))", QString()},
    });
}

TEST_F(ExpressoesValorParcela, WithheldTaxesReduceTheTitle) {
    // IRRF 8045 of variation 99 is kept back by the customer like the others: 221.50 in all
    retidoSaida(99);
    conferir({{R"(EXTERNO("PEGARVALORPARCELADUPLICATASAI", [1, 1, 5]))", 178.5}});
    // any other variation: the company collects that IRRF itself and receives it in full
    sql(u"update LCTOFISSAIRETIDO set VARIACAOIMPOSTOIRRF = 1"_s);
    conferir({{R"(EXTERNO("PEGARVALORPARCELADUPLICATASAI", [1, 1, 5]))", 193.5}});
    sql(u"update LCTOFISSAIRETIDO set VARIACAOIMPOSTOIRRF = null"_s);
    conferir({{R"(EXTERNO("PEGARVALORPARCELADUPLICATASAI", [1, 1, 5]))", 193.5}});
    sql(u"update LCTOFISSAIRETIDO set CODIGOIMPOSTOIRRF = 1708"_s);
    conferir({{R"(EXTERNO("PEGARVALORPARCELADUPLICATASAI", [1, 1, 5]))", 178.5}});

    // every withheld record of the entry counts, the informative PIS/COFINS/CSLL excepted
    retidoEntrada(1, 10, u"VALORIRRF, VALORPIS, VALORCOFINS, VALORCSLL, TIPORETPISCOFINSCSLL"_s,
                  {15, 6.5, 30, 10, 1});
    retidoEntrada(2, 10, u"VALORINSS, VALORPIS, TIPORETPISCOFINSCSLL"_s, {110, 1, 2});
    retidoEntrada(3, 11, u"VALORINSS"_s, {500});
    conferir({{R"(EXTERNO("PEGARVALORPARCELADUPLICATAENT", [1, 2, 7, 1]))", 663.0}});
}

}  // namespace
