#include <QDate>

#include "cfop/expressions/FamiliasExpressoesTeste_test.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

const QVariant Nulo;
QVariant t(const char* texto) {
    return QString::fromUtf8(texto);
}

class CalculosExpressoesTest : public FamiliasExpressoesTeste {};

TEST_F(CalculosExpressoesTest, ValoresBasesEDatasLimite) {
    verificar({
        {R"(EXTERNO("VALORPELABASEALIQUOTA", ["200,00", "1,5"]))", t("3")},
        {R"(EXTERNO("VALORPELABASEALIQUOTA", ["200,00", ""]))", t("0")},
        {R"(EXTERNO("VALORPELABASEALIQUOTA", ["0,5", "1"]))", t("0,01")},  // 0,005 rounds half up
        {R"(EXTERNO("LCTOFISSAIFUNRURALVALORFUNRURAL", ["333,33", "1,2"]))", t("4")},
        {R"(EXTERNO("CALCULARVALORPISFOLHA", ["1000", "1,65"]))", t("16,5")},
        {R"(EXTERNO("CALCULABASEDECALCULO", ["1000,50", "200,25"]))", t("800,25")},
        {R"(EXTERNO("CALCULABASEDECALCULO", ["", "200"]))", t("-200")},
        {R"(EXTERNO("CALCULABASEDECALCULOMENSAL", ["1000,00"]))", t("83,33")},
        {R"(EXTERNO("CALCULABASEDECALCULOMENSAL", ["abc"]))", t("0")},
        {R"(EXTERNO("CALCULARBASECALCULOPAGAMENTOBENEF", ["650,00"]))", t("1000")},
        {R"(EXTERNO("CALCULARBASECALCULOPAGAMENTOBENEF", ["100"]))", t("153,85")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["15/03/2020", 1]))", t("15/02/2025")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["15/03/2020", 5]))", t("15/08/2023")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["15/03/2020", 7]))", t("15/08/2022")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["15/03/2020", 8]))", t("15/03/2020")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["15/03/2020", 9]))", t("0")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["29/02/2020", 3]))", t("28/01/2021")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["31/03/2021", 6]))", t("28/02/2023")},
        {R"(EXTERNO("CALCULARDATALIMITE", ["15/03/2020 10:30:00", 3]))", t("15/02/2021 10:30:00")},
        {R"(EXTERNO("CALCULARVALORESDETALHAMENTORT", ["17,5", "60", 3]))", t("7")},
        {R"(EXTERNO("CALCULARVALORESDETALHAMENTORT", ["17,5", "0", 3]))", t("0")},
        {R"(EXTERNO("CALCULARVALORESDETALHAMENTORT", ["100", "2", 2]))", t("2")},
        {R"(EXTERNO("CALCULARVALORESDETALHAMENTORT", ["2", "3", 1]))", t("6")},
        {R"(EXTERNO("CALCULARVALORESDETALHAMENTORT", ["2", "3", 4]))", t("0")},
    });
    EXPECT_THROW(avaliar(uR"(EXTERNO("CALCULARVALORESDETALHAMENTORT", ["2", "3", "x"]))"_s), EnError);
}

TEST_F(CalculosExpressoesTest, ImpostoComplementarPorRegraTruncamentoOuArredondamento) {
    inserir("CFOPCOMPL",
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOCFOP", 5102}, {"CODIGOOPERACAOFIS", 100}});
    inserir("CFOPCOMPLREGRA", {{"CODIGOEMPRESA", 1},
                               {"CODIGOESTAB", 1},
                               {"CODIGOCFOP", 5102},
                               {"CODIGOOPERACAOFIS", 100},
                               {"SEQUENCIA", 1},
                               {"ALIQUOTA", 12},
                               {"REGRAVALORCOMPL", u"12,5"_s}});
    inserir("CFOPCOMPL",
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOCFOP", 5102}, {"CODIGOOPERACAOFIS", 101}});
    inserir("CFOPCOMPLREGRA", {{"CODIGOEMPRESA", 1},
                               {"CODIGOESTAB", 1},
                               {"CODIGOCFOP", 5102},
                               {"CODIGOOPERACAOFIS", 101},
                               {"SEQUENCIA", 1},
                               {"REGRAVALORCOMPL", u"0"_s}});
    verificar({
        // Operations 533 to 536 truncate; the others round half up.
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 1, 5102, 534, 0, "100,00", "01/01/2024", 0, "3,33"]))",
         t("3,33")},
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 1, 5102, 534, 0, "99,99", "01/01/2024", 0, "3,33"]))",
         t("3,32")},
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 1, 5102, 537, 0, "99,99", "01/01/2024", 0, "3,33"]))",
         t("3,33")},
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 1, 5102, 100, 7, "99,99", "01/01/2024", 0, "3,33"]))",
         t("3,33")},
        // The rule of the rate wins whatever the base; the rule for any rate serves every rate.
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 1, 5102, 100, 12, "99,99", "01/01/2024", 0, "3,33"]))",
         t("12,5")},
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 1, 5102, 101, 12, "99,99", "01/01/2024", 0, "3,33"]))",
         Nulo},
    });
    EXPECT_THROW(
        avaliar(uR"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 1, 5102, 534, 0, "100", "", 0, "3"]))"_s),
        EnError);
}

TEST_F(CalculosExpressoesTest, AntecipacaoParcialDaBahia) {
    if (nDMConexao().ExecuteCommand(
            u"update ESTADO set ALIQICMSINTERNA = 18, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'BA'"_s) == 0)
        inserir("ESTADO", {{"SIGLAESTADO", u"BA"_s},
                           {"NOMEESTADO", u"Bahia"_s},
                           {"ALIQICMSINTERNA", 18},
                           {"ALIQICMSEXTERNA", 12}});
    inserirEstab(5, u"BA"_s);
    inserirEstab(6, u"BA"_s);
    inserir("OPCAOICMSBA", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 5},
                            {"DATAICMSBA", QDate(2023, 1, 1)},
                            {"APURAICMSBA", u"1"_s},
                            {"ANTECIPACAOTRIB", 0}});
    inserir("OPCAOICMSBA", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 6},
                            {"DATAICMSBA", QDate(2023, 1, 1)},
                            {"APURAICMSBA", u"1"_s},
                            {"ANTECIPACAOTRIB", 2}});
    // Setting 1: the external rate applies to the accounting value of the entry's lines of the
    // CFOP and rate; the document's line of another rate does not count.
    inserirEstab(7, u"BA"_s);
    inserir("OPCAOICMSBA", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 7},
                            {"DATAICMSBA", QDate(2023, 1, 1)},
                            {"APURAICMSBA", u"1"_s},
                            {"ANTECIPACAOTRIB", 1}});
    inserir("PESSOA", {{"CODIGOPESSOA", 30}, {"NOMEPESSOA", u"Fornecedor"_s}, {"SIGLAESTADO", u"SC"_s}});
    inserir("CFOP",
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 7}, {"CODIGOCFOP", 1102}, {"DESCRCFOP", u"Compra"_s}});
    inserir("LCTOFISENT", {{"CODIGOEMPRESA", 1},
                           {"CHAVELCTOFISENT", 9},
                           {"CODIGOESTAB", 7},
                           {"CODIGOPESSOA", 30},
                           {"DATALCTOFIS", QDate(2024, 6, 1)}});
    for (const auto& [tipo, aliquota, valorContabil] : {std::tuple{1, 12, 80}, std::tuple{1, 7, 500}})
        inserir("LCTOFISENTCFOP", {{"CODIGOEMPRESA", 1},
                                   {"CHAVELCTOFISENT", 9},
                                   {"CODIGOCFOP", 1102},
                                   {"TIPOIMPOSTO", tipo},
                                   {"ALIQIMPOSTO", aliquota},
                                   {"CODIGOESTAB", 7},
                                   {"DATALCTOFIS", QDate(2024, 6, 1)},
                                   {"VALORCONTABILIMPOSTO", valorContabil}});
    verificar({
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 5, 1102, 30300, 12, "100", "01/06/2024", 0, "0"]))",
         t("6")},
        // 100 x 18 / 100 - 80 x 12 / 100
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 7, 1102, 30300, 12, "100", "01/06/2024", 9, "0"]))",
         t("8,4")},
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 7, 1102, 30300, 12, "100", "01/06/2024", 8, "0"]))",
         t("18")},
        {R"(EXTERNO("CALCULARVALORIMPOSTOCOMPLEMENTAR", [1, 6, 1102, 30300, 12, "100", "01/06/2024", 0, "0"]))",
         Nulo},
    });
}

TEST_F(CalculosExpressoesTest, BaseIBSCBSDoItemDoDocumento) {
    inserir("PESSOA", {{"CODIGOPESSOA", 30}, {"NOMEPESSOA", u"Fornecedor"_s}, {"SIGLAESTADO", u"SC"_s}});
    inserir("CFOP",
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOCFOP", 1102}, {"DESCRCFOP", u"Compra"_s}});
    inserir("PRODUTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPRODUTO", 7}, {"DESCRPRODUTO", u"Produto 7"_s}});
    inserir("LCTOFISENT", {{"CODIGOEMPRESA", 1},
                           {"CHAVELCTOFISENT", 5},
                           {"CODIGOESTAB", 1},
                           {"CODIGOPESSOA", 30},
                           {"DATALCTOFIS", QDate(2026, 1, 10)}});
    inserir("LCTOFISENTPRODUTO", {{"CODIGOEMPRESA", 1},
                                  {"CHAVELCTOFISENT", 5},
                                  {"SEQ", 1},
                                  {"CODIGOESTAB", 1},
                                  {"DATALCTOFIS", QDate(2026, 1, 10)},
                                  {"CODIGOPRODUTO", 7},
                                  {"CODIGOCFOP", 1102},
                                  {"VALORTOTAL", 100},
                                  {"VLRFRETE", 10},
                                  {"VLRSEGURO", 5},
                                  {"VALORDESPESA", 2},
                                  {"VALORICMS", 18},
                                  {"VALORISS", 0}});
    const auto item = [](const char* tabela, Colunas valores) {
        inserir(tabela, {{"CODIGOEMPRESA", 1}, {"CHAVELCTOFISENT", 5}, {"CODIGOPRODUTO", 7}, {"SEQ", 1}});
        QStringList atribuicoes;
        QVariantList parametros;
        for (const auto& [coluna, valor] : valores) {
            atribuicoes << u"%1 = :p%2"_s.arg(QLatin1String(coluna)).arg(parametros.size());
            parametros << valor;
        }
        nDMConexao().ExecuteCommand(
            u"update %1 set %2"_s.arg(QLatin1String(tabela), atribuicoes.join(u", "_s)), parametros);
    };
    item("LCTOFISENTPISCOFINS", {{"VALORPIS", 1.65}, {"VALORCOFINS", 7.6}});
    item("LCTOFISENTDIFAL", {{"VLRICMSINTUFDEST", 3}, {"VLRICMSFCPUFDEST", 1}});
    item("LCTOFISENTSPEDC191", {{"VALORFCPICMS", 0.5}});
    item("LCTOFISENTPRODUTOICMSMONO", {{"VALORICMSDIFERIDO", 0.25}});
    verificar({
        // 100 + 10 + 5 + 2 - 1,65 - 7,6 - 18 - 3 - 0,5 - 1 - 0,25
        {R"(EXTERNO("CALCULARBASEIBSCBSRT", [1, 5, 7, "ENT", "100"]))", t("85")},
        // A product that is not in the document: the item total unchanged.
        {R"(EXTERNO("CALCULARBASEIBSCBSRT", [1, 5, 8, "ENT", "150,50"]))", t("150,5")},
        {R"(EXTERNO("CALCULARBASEIBSCBSRT", [1, 5, 7, "sai", "150,50"]))", t("150,5")},
    });
    EXPECT_THROW(avaliar(uR"(EXTERNO("CALCULARBASEIBSCBSRT", [1, 5, 7, "PRODUTO", "1"]))"_s), EnError);
}

}  // namespace
