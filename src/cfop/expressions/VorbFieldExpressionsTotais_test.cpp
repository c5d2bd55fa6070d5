#include <QDate>

#include "cfop/expressions/FamiliasExpressoesTeste_test.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

QVariant t(const char* texto) {
    return QString::fromUtf8(texto);
}

class TotaisExpressoesTest : public FamiliasExpressoesTeste {
  protected:
    void SetUp() override {
        FamiliasExpressoesTeste::SetUp();
        reducao(1, QDate(2024, 3, 1), 400, 10000, 380);
        reducao(2, QDate(2024, 3, 2), 500, 10500, 450);
        reducao(3, QDate(2024, 3, 3), 0, 10500, 0);
    }
    static void reducao(int codigo, const QDate& dia, double bruto, double geral, double liquida) {
        inserir("LCTOFISSAIREDUCAOZ", {{"CODIGOEMPRESA", 1},
                                       {"CODIGOESTAB", 1},
                                       {"CODIGOIMPRESSORAFISCAL", 1},
                                       {"CODIGOREDUCAOZ", codigo},
                                       {"DATALCTOFIS", dia},
                                       {"TOTALBRUTO", bruto},
                                       {"TOTALGERAL", geral},
                                       {"VENDALIQUIDA", liquida}});
    }
};

TEST_F(TotaisExpressoesTest, VendaLiquidaETotalGeralDaReducaoZ) {
    verificar({
        {R"(EXTERNO("PEGARVENDALIQUIDA", [1, 2, "999"]))", t("450")},
        {R"(EXTERNO("PEGARVENDALIQUIDA", [1, 3]))", t("0")},  // gross 0: the fallback, absent
        {R"(EXTERNO("PEGARVENDALIQUIDA", [1, 3, "77,5"]))", t("77,5")},
        {R"(EXTERNO("PEGARVENDALIQUIDA", [1, 99, "12"]))", t("12")},
        // A stored day: the grand total before it plus the gross typed now.
        {R"(EXTERNO("PEGARTOTALGERAL", [1, 1, 1, 2, "600"]))", t("10600")},
        // A day not stored yet: the printer's highest grand total plus the gross.
        {R"(EXTERNO("PEGARTOTALGERAL", [1, 1, 1, 9, "600"]))", t("11100")},
        {R"(EXTERNO("PEGARTOTALGERAL", [1, 2, 1, 9, "600"]))", t("0")},
    });
    EXPECT_THROW(avaliar(uR"(EXTERNO("PEGARTOTALGERAL", [1, 1, 1, 2, "abc"]))"_s), EnError);
}

TEST_F(TotaisExpressoesTest, ValorPagoDaParcelaDeDuplicata) {
    inserir("DUPLICATAENTPGTO", {{"CODIGOEMPRESA", 1},
                                 {"CODIGOPESSOA", 10},
                                 {"CHAVEDUPLICATAENT", 5},
                                 {"NUMEROPARCELA", 1},
                                 {"SEQ", 1},
                                 {"VALORPAGO", 100},
                                 {"VALORDESCONTO", 5}});
    inserir("DUPLICATAENTPGTO", {{"CODIGOEMPRESA", 1},
                                 {"CODIGOPESSOA", 10},
                                 {"CHAVEDUPLICATAENT", 5},
                                 {"NUMEROPARCELA", 1},
                                 {"SEQ", 2},
                                 {"VALORPAGO", 50.25},
                                 {"VALORDESCONTO", 0}});
    inserir("DUPLICATASAIPGTO", {{"CODIGOEMPRESA", 1},
                                 {"CODIGOESTAB", 1},
                                 {"CHAVEDUPLICATASAI", 8},
                                 {"NUMEROPARCELA", 2},
                                 {"SEQ", 1},
                                 {"VALORPAGO", 70},
                                 {"VALORDESCONTO", 1.5}});
    verificar({
        {R"(EXTERNO("PEGARTOTALVALORPAGODUPLICATAENTPGTO", [1, 10, 5, 1]))", t("155,25")},
        {R"(EXTERNO("PEGARTOTALVALORPAGODUPLICATAENTPGTO", [1, 10, 5, 2]))", t("0")},
        {R"(EXTERNO("PEGARTOTALVALORPAGODUPLICATAENTPGTO", [1, 10, "", 1]))", t("")},
        {R"(EXTERNO("PEGARTOTALVALORPAGODUPLICATASAIPGTO", [1, 1, 8, 2]))", t("71,5")},
        {R"(EXTERNO("PEGARTOTALVALORPAGODUPLICATASAIPGTO", [1, 2, 8, 2]))", t("0")},
        {R"(EXTERNO("PEGARTOTALVALORPAGODUPLICATASAIPGTO", [1, 1, 8]))", t("")},
    });
}

}  // namespace
