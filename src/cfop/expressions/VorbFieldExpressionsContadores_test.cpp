#include <QDate>

#include "cfop/expressions/FamiliasExpressoesTeste_test.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

QVariant t(const char* texto) {
    return QString::fromUtf8(texto);
}

class ContadoresExpressoesTest : public FamiliasExpressoesTeste {
  protected:
    static void reducao(int impressora, int codigo, const QDate& dia, int contador, int reinicio,
                        int cupomFinal) {
        inserir("LCTOFISSAIREDUCAOZ", {{"CODIGOEMPRESA", 1},
                                       {"CODIGOESTAB", 1},
                                       {"CODIGOIMPRESSORAFISCAL", impressora},
                                       {"CODIGOREDUCAOZ", codigo},
                                       {"DATALCTOFIS", dia},
                                       {"CONTADORREDUCAOZ", contador},
                                       {"CONTADORREINICIOOPERACAO", reinicio},
                                       {"CUPOMFINAL", cupomFinal}});
    }
};

TEST_F(ContadoresExpressoesTest, ProximosContadoresDaImpressoraFiscal) {
    // The restart counter comes from the latest date, not from the highest counter.
    reducao(1, 1, QDate(2024, 3, 2), 41, 3, 180);
    reducao(1, 2, QDate(2024, 3, 1), 40, 2, 100);
    reducao(3, 3, QDate(2024, 3, 5), 7, 0, 0);
    verificar({
        {R"(EXTERNO("PEGARCONTADORREDUCAOZ", [1, 1, 1]))", t("42")},
        {R"(EXTERNO("PEGARCONTADORREDUCAOZ", [1, 2, 1]))", t("1")},
        {R"(EXTERNO("PEGARCONTADORREINICIOOPERACAO", [1, 1, 1]))", t("3")},
        {R"(EXTERNO("PEGARCONTADORREINICIOOPERACAO", [1, 3, 1]))", t("1")},
        {R"(EXTERNO("PEGARCONTADORREINICIOOPERACAO", [1, 2, 1]))", t("1")},
        {R"(EXTERNO("PEGARCUPOMINICIAL", [1, 1, 1]))", t("181")},
        {R"(EXTERNO("PEGARCUPOMINICIAL", [1, 3, 1]))", t("1")},
    });
}

TEST_F(ContadoresExpressoesTest, UnidadesImobiliariasEEmpreendimentos) {
    inserir("EFDUNIDIMOBILIARIA", {{"CODIGOEMPRESA", 1},
                                   {"CODIGOESTAB", 1},
                                   {"NUMCADIMOB", 7},
                                   {"IDENTEMP", u"Residencial Azul"_s},
                                   {"CPFCNPJADQU", u"123.456.789-09"_s},
                                   {"DTOPER", QDate(2023, 12, 10)},
                                   {"VLCUSTOORC", 40000}});
    for (const auto& [mes, acumulado, recebido] :
         {std::tuple{QDate(2024, 1, 1), 10000, 10000}, std::tuple{QDate(2024, 2, 1), 20000, 1500}})
        inserir("EFDUNIDIMOBVENDIDA", {{"CODIGOEMPRESA", 1},
                                       {"CODIGOESTAB", 1},
                                       {"NUMCADIMOB", 7},
                                       {"COMPRECEB", mes},
                                       {"VLTOTVEND", 60000},
                                       {"VLRECACUM", acumulado},
                                       {"VLTOTREC", recebido},
                                       {"APURAECF", u"0"_s}});
    inserir("EFDF100DEMAISDOC",
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"SEQ", 3}, {"DATALCTOFIS", QDate(2024, 5, 10)}});
    inserir("EFDRETINCORPIMOBIEMP", {{"CODIGOEMPRESA", 1},
                                     {"CODIGOEMPREENDIMENTO", 2},
                                     {"INSCRINCIMOB", u"11.222.333/0001-81"_s},
                                     {"INCIMOB", u"Residencial Azul"_s},
                                     {"ALIQRET", 4}});
    verificar({
        {R"(EXTERNO("CALCULARVLRECACUM", [1, 1, 7]))", t("21500")},
        {R"(EXTERNO("CALCULARVLRECACUM", [1, 1, 8]))", t("0")},
        {R"(EXTERNO("CALCULARPERCRECRECEB", [10000, 5000, 60000]))", t("25")},
        {R"(EXTERNO("CALCULARPERCRECRECEB", [1, 1, 3]))", t("66,67")},
        {R"(EXTERNO("CALCULARPERCRECRECEB", ["", 5000, 60000]))", t("0")},
        {R"(EXTERNO("CALCULARPERCRECRECEB", [10000, 5000, 0]))", t("0")},
        {R"(EXTERNO("PEGARUNIDIMOBILIARIA", [7, "01/02/2024", 1, 1, "VLTOTREC"]))", t("1500")},
        {R"(EXTERNO("PEGARUNIDIMOBILIARIA", [7, "01/02/2024", 1, 1, "DTOPER"]))", t("10/12/2023")},
        {R"(EXTERNO("PEGARUNIDIMOBILIARIA", [7, "01/03/2024", 1, 1, "DTOPER"]))", t("")},
        {R"(EXTERNO("PEGARUNIDIMOBILIARIA", [7, "", 1, 1, "DTOPER"]))", t("")},
        {R"(EXTERNO("PEGARDATADEMAISDOC", [3, 1]))", t("10/05/2024")},
        {R"(EXTERNO("PEGARDATADEMAISDOC", [3, 1, 1]))", t("10/05/2024")},
        {R"(EXTERNO("PEGARDATADEMAISDOC", [3, 1, 2]))", t("30/12/1899")},
        {R"(EXTERNO("PEGARDATADEMAISDOC", ["", 1]))", t("")},
        {R"(EXTERNO("PEGARALIQUOTAEMPREENDIMENTO", [1, 2]))", t("4")},
        {R"(EXTERNO("PEGARALIQUOTAEMPREENDIMENTO", [1, 9]))", t("0")},
    });
    // A column name never carries SQL into the statement.
    EXPECT_THROW(
        avaliar(uR"(EXTERNO("PEGARUNIDIMOBILIARIA", [7, "01/02/2024", 1, 1, "1) from ESTAB --"]))"_s),
        EnError);
}

TEST_F(ContadoresExpressoesTest, DimobEBaseINSSRetida) {
    inserir(
        "PESSOA",
        {{"CODIGOPESSOA", 20}, {"NOMEPESSOA", u"Construtora"_s}, {"TIPOINSCR", 2}, {"SIGLAESTADO", u"SC"_s}});
    inserir("PESSOA",
            {{"CODIGOPESSOA", 21}, {"NOMEPESSOA", u"Maria"_s}, {"TIPOINSCR", 1}, {"SIGLAESTADO", u"SC"_s}});
    for (const auto& [chave, pessoa] : {std::pair{55, 20}, std::pair{56, 21}}) {
        inserir("LCTOFISSAI", {{"CODIGOEMPRESA", 1},
                               {"CODIGOESTAB", 1},
                               {"CHAVELCTOFISSAI", chave},
                               {"CODIGOPESSOA", pessoa},
                               {"DATALCTOFIS", QDate(2024, 5, 10)},
                               {"VALORCONTABIL", 1000}});
        inserir("LCTOFISSAIRETIDO",
                {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CHAVELCTOFISSAI", chave}, {"VALORIRRF", 15}});
    }
    inserir("LCTOFISENTRETIDO", {{"CODIGOEMPRESA", 1}, {"CHAVELCTOFISENT", 77}, {"BASECALCULOINSS", 3000.5}});
    verificar({
        {R"(EXTERNO("PEGARVALORLCTOFISSAIDIMOB", [1, 1, 55, "VALORCONTABIL"]))", t("1000")},
        {R"(EXTERNO("PEGARVALORLCTOFISSAIDIMOB", [1, 1, 55, "CODIGOPESSOA"]))", t("20")},
        {R"(EXTERNO("PEGARVALORLCTOFISSAIDIMOB", [1, 1, 99, "VALORCONTABIL"]))", t("0")},
        {R"(EXTERNO("PEGARVALORLCTOFISSAIDIMOB", [1, 1, "", "VALORCONTABIL"]))", t("")},
        {R"(EXTERNO("PEGARVALORIRRFPJDIMOB", [1, 1, 55]))", t("15")},
        {R"(EXTERNO("PEGARVALORIRRFPJDIMOB", [1, 1, 56]))", t("0")},  // withheld by a natural person
        {R"(EXTERNO("PEGARVALORIRRFPJDIMOB", [1, "", 55]))", t("")},
        {R"(EXTERNO("PEGARTIPOINSCRPESSOA", [20]))", t("2")},
        {R"(EXTERNO("PEGARTIPOINSCRPESSOA", [999]))", t("0")},
        {R"(EXTERNO("PEGARTIPOINSCRPESSOA", [""]))", t("")},
        {R"(EXTERNO("PEGARBASEINSS", [1, 77]))", t("3000,5")},
        {R"(EXTERNO("PEGARBASEINSS", [1, 78]))", t("0")},
        {R"(EXTERNO("PEGARBASEINSS", ["", 77]))", t("0")},
    });
}

}  // namespace
