#include "cfop/expressoes/ExpressoesTeste_test.h"

namespace {

class ExpressoesDuplicatas : public ExpressoesTeste {
  protected:
    void SetUp() override {
        ExpressoesTeste::SetUp();
        sql(QStringLiteral(
                "insert into DUPLICATASAI (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, CODIGOPESSOA, "
                "NUMERODUPLICATASAI, DATALCTOFIS) values (1, 1, 5, 1, '123', :pData)"),
            {QDate(2024, 2, 1)});
        sql(QStringLiteral(
                "insert into DUPLICATASAIPARCELA (CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, "
                "NUMEROPARCELA, NUMERODUPLICATASAI, DATALCTOFIS, DATAVENCIMENTO, VALORPARCELA) values "
                "(1, 1, 5, '1', '123', :pData, :pVencimento, 300)"),
            {QDate(2024, 2, 1), QDate(2024, 3, 1)});
        sql(QStringLiteral(
                "insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, CODIGOESTAB, "
                "NUMERODUPLICATAENT, DATALCTOFIS) values (1, 1, 7, 2, '456', :pData)"),
            {QDate(2024, 1, 20)});
        sql(QStringLiteral(
                "insert into DUPLICATAENTPARCELA (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, "
                "NUMEROPARCELA, NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB, DATAVENCIMENTO, VALORPARCELA) "
                "values (1, 1, 7, '2', '456', :pData, 2, :pVencimento, 150.5)"),
            {QDate(2024, 1, 20), QDate(2024, 2, 20)});
        sql(QStringLiteral(
            "insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, VALORTARIFA) values (1, 1, 3.5)"));
    }
};

TEST_F(ExpressoesDuplicatas, TitleAndInstalmentValuesBySelector) {
    conferir({
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIENUM", [1, 1, 5, 0]))", QDate(2024, 2, 1)},
        {R"(EXTERNO("PEGARDADOSDUPLICATASAIENUM", [1, 1, 5, 1]))", QStringLiteral("123")},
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
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTENUM", [1, 1, 7, 3]))", QStringLiteral("456")},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTENUM", [1, 2, 7, 3]))", QString()},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTPARCELAENUM", [1, 1, 7, 2, 0]))", QDate(2024, 2, 20)},
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTPARCELAENUM", [1, 1, 7, 2, 1]))", QStringLiteral("150,5"), false},
        // the selector left out
        {R"(EXTERNO("PEGARDADOSDUPLICATAENTPARCELAENUM", [1, 1, 7, 2]))", QString()},
        {R"(EXTERNO("PEGARVALORTARIFAESTAB", [1, 1]))", 3.5},
        {R"(EXTERNO("PEGARVALORTARIFAESTAB", [1, 2]))", 0.0},
    });
}

}  // namespace
