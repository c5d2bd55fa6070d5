#include <QDate>

#include "cfop/expressions/FamiliasExpressoesTeste_test.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

QVariant t(const char* texto) {
    return QString::fromUtf8(texto);
}

class ClassificacaoExpressoesTest : public FamiliasExpressoesTeste {};

TEST_F(ClassificacaoExpressoesTest, RelacaoIBSCBSDoNCMOuNBS) {
    const auto relacao = [](const char* tabela, const char* colunaCodigo, const char* codigo, const char* cst,
                            const char* classificacao, int sequencia, const QVariant& fim) {
        inserir(tabela, {{"CODIGOEMPRESA", 1},
                         {colunaCodigo, QString::fromLatin1(codigo)},
                         {"CODIGOCST", QString::fromLatin1(cst)},
                         {"CODIGOCLASSTRIB", QString::fromLatin1(classificacao)},
                         {"SEQUENCIA", sequencia},
                         {"DATAFIM", fim}});
    };
    relacao("NCMRELACIBSCBS", "CODIGONCM", "1234.56.78", "000", "000001", 1, QVariant());
    relacao("NCMRELACIBSCBS", "CODIGONCM", "1234.56.78", "200", "200001", 2, QDate(2026, 12, 31));
    relacao("NBSRELACIBSCBS", "CODIGONBS", "1.0101.11.00", "010", "010001", 1, QVariant());
    verificar({
        // Only the open relation applies on a date that is not the end of the other.
        {R"(EXTERNO("PEGARCSTPORNCMNBS", [1, "1234.56.78", "", "15/06/2026", "999"]))", t("000")},
        {R"(EXTERNO("PEGARCLASTRIBIBSCBSPORNCMNBS", [1, "1234.56.78", "", "15/06/2026", ""]))", t("000001")},
        {R"(EXTERNO("PEGARCLASTRIBIBSCBSPORNCMNBS", [1, "1234.56.78", "", "31/12/2026", "200"]))",
         t("200001")},
        {R"(EXTERNO("PEGARCLASTRIBIBSCBSPORNCMNBS", [1, "1234.56.78", "", "15/06/2026", "200"]))", t("")},
        {R"(EXTERNO("PEGARCSTPORNCMNBS", [1, "", "1.0101.11.00", "15/06/2026"]))", t("010")},
        // The NCM wins: an NCM without relation gives nothing even when the NBS has one.
        {R"(EXTERNO("PEGARCSTPORNCMNBS", [1, "9999.99.99", "1.0101.11.00", "15/06/2026"]))", t("")},
        {R"(EXTERNO("PEGARCSTPORNCMNBS", [1, "", "", "15/06/2026"]))", t("")},
        {R"(EXTERNO("PEGARCSTPORNCMNBS", [2, "1234.56.78", "", "15/06/2026"]))", t("")},
    });
}

TEST_F(ClassificacaoExpressoesTest, AjustesTTDCESTEGrupoDaOperacao) {
    // two internal keys of one number: the lowest answers
    inserir("CEST", {{"CODIGOCEST", 17}, {"NUMEROCEST", u"01.001.00"_s}});
    inserir("CEST", {{"CODIGOCEST", 12}, {"NUMEROCEST", u"01.001.00"_s}});
    inserir("CEST", {{"CODIGOCEST", 5}, {"NUMEROCEST", u"01.002.00"_s}});
    inserir("EFDAJUSTEPISCOFINS", {{"CODIGOEMPRESA", 1},
                                   {"CODIGOESTAB", 1},
                                   {"SEQ", 5},
                                   {"DATALCTOFIS", QDate(2024, 5, 1)},
                                   {"NATAJUSTE", u"4.3.05.03"_s},
                                   {"CODIGOAJUSTE", u"01"_s},
                                   {"TIPOAPURACAO", 1},
                                   {"ALIQAJUSTEPIS", 1.65},
                                   {"ALIQAJUSTECOFINS", 7.6}});
    inserir("EFDAJUSTEPISCOFINS", {{"CODIGOEMPRESA", 1},
                                   {"CODIGOESTAB", 1},
                                   {"SEQ", 6},
                                   {"DATALCTOFIS", QDate(2024, 5, 1)},
                                   {"NATAJUSTE", u"4.3.06.101"_s},
                                   {"CODIGOAJUSTE", u"01"_s},
                                   {"TIPOAPURACAO", 1}});
    inserir("CFGCREDPRESUMIDOTTDSC", {{"CODIGOEMPRESA", 1},
                                      {"CODIGOESTAB", 1},
                                      {"CODIGOTTDSC", 3},
                                      {"DESCRICAO", u"TTD 409"_s},
                                      {"CODIGOTIPOTTDSC", 409},
                                      {"DATAINICIO", QDate(2024, 1, 1)},
                                      {"CODIGOOPERACAOCRED", 1956},
                                      {"CODIGOAJUSTEVALORDECL", u"SC10000001"_s},
                                      {"GERARE115", u"1"_s}});
    if (!TnDMSQLDataSet::PegarTemRegistro(u"GRUOPERACAOFIS"_s, u"CODIGOGRUOPERACAOFIS"_s,
                                          u"CODIGOGRUOPERACAOFIS = 10"_s))
        inserir("GRUOPERACAOFIS", {{"CODIGOGRUOPERACAOFIS", 10}, {"DESCRGRUOPERACAOFIS", u"Grupo 10"_s}});
    inserir("OPERACAOFIS", {{"CODIGOOPERACAOFIS", 9999001},
                            {"DESCROPERACAOFIS", u"Operação de teste"_s},
                            {"CODIGOGRUOPERACAOFIS", 10}});
    verificar({
        {R"(EXTERNO("PEGARCODIGOCEST", ["01.001.00"]))", t("12")},
        {R"(EXTERNO("PEGARCODIGOCEST", ["01.001.99"]))", t("")},
        {R"(EXTERNO("PEGARALIQAJUSTEPIS", [1, 1, 5]))", t("1,65")},
        {R"(EXTERNO("PEGARALIQAJUSTECOFINS", [1, 1, 5]))", t("7,6")},
        {R"(EXTERNO("PEGARALIQAJUSTEPIS", [1, 1, 6]))", t("")},
        {R"(EXTERNO("PEGARALIQAJUSTEPIS", [1, 1, 7]))", t("")},
        // The nature's code part: 3 marks an adjustment measured by quantity.
        {R"(EXTERNO("PEGARNATUREZA", [1, 1, 5]))", t("3")},
        {R"(EXTERNO("PEGARNATUREZA", [1, 1, 6]))", t("101")},
        {R"(EXTERNO("PEGARNATUREZA", [1, 1, 7]))", t("0")},
        {R"(EXTERNO("CALCULARPISCOFINS", [1000, "1,65"]))", t("16,5")},
        {R"(EXTERNO("CALCULARPISCOFINS", [1000, "7,6"]))", t("76")},
        {R"(EXTERNO("CALCULARPISCOFINS", ["", "7,6"]))", t("0")},
        {R"(EXTERNO("PEGARTIPOTTDSC", [1, 1, 3]))", t("409")},
        {R"(EXTERNO("PEGARTIPOTTDSC", [1, 1, 4]))", t("0")},
        {R"(EXTERNO("PEGARGRUPOOPERACAOFISCAL", [9999001]))", t("10")},
        {R"(EXTERNO("PEGARGRUPOOPERACAOFISCAL", [9999002]))", t("0")},
    });
}

}  // namespace
