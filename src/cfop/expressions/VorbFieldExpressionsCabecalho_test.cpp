#include "cfop/expressions/ExpressoesTeste_test.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

class ExpressoesCabecalho : public ExpressoesTeste {
  protected:
    void SetUp() override {
        ExpressoesTeste::SetUp();
        documentoCom(Livro::Entrada, 10, QDate(2024, 1, 15),
                     u"SERIENF = :p1, SUBSERIENF = :p2, CDMODELO = :p3, DATAEMISSAO = :p4"_s,
                     {u"7"_s, u"A"_s, u"62"_s, QDate(2024, 1, 10)});
        documentoCom(Livro::Entrada, 11, QDate(2025, 1, 1), u"CDMODELO = :p1"_s, {u"62"_s});
        documento(Livro::Entrada, 12, QDate(2018, 12, 31));
        documentoCom(Livro::Entrada, 13, QDate(2019, 1, 1), u"CDMODELO = :p1"_s, {u"55"_s});
        documentoCom(Livro::Saida, 20, QDate(2025, 1, 1),
                     u"SERIENF = :p1, CDMODELO = :p2, NUMERONFFINAL = :p3, DATAPRESTACAOSERVICO = :p4"_s,
                     {u"U"_s, u"62"_s, 25, QDate(2024, 12, 20)}, 2);
    }
};

TEST_F(ExpressoesCabecalho, SeriesDatesPersonsAndModels) {
    nDMSelecao().DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    conferir({
        {R"(EXTERNO("PEGARSUBSERIEENTDOCUMENTO", [1, 10]))", u"A"_s},
        {R"(EXTERNO("PEGARSUBSERIEENTDOCUMENTO", [1, 99]))", QString()},
        // the establishment filters only when a third argument is there and not blank
        {R"(EXTERNO("PEGARSERIESAIDOCUMENTO", [20, 1]))", u"U"_s},
        {R"(EXTERNO("PEGARSERIESAIDOCUMENTO", [20, 1, "  "]))", u"U"_s},
        {R"(EXTERNO("PEGARSERIESAIDOCUMENTO", [20, 1, 2]))", u"U"_s},
        {R"(EXTERNO("PEGARSERIESAIDOCUMENTO", [20, 1, 1]))", QString()},
        {R"(EXTERNO("PEGARDATAENTDOCUMENTO", [10, 1]))", QDate(2024, 1, 15)},
        {R"(EXTERNO("PEGARDATAENTDOCUMENTO", ["", 1]))", QString()},
        {R"(EXTERNO("PEGARDATAENTDOCUMENTO", [99, 1]))", QDate(1899, 12, 30)},
        {R"(EXTERNO("PEGARDATASAIDOCUMENTO", [20, 1, 2]))", QDate(2025, 1, 1)},
        {R"(EXTERNO("PEGARDATASAIDOCUMENTO", [99, 1]))", QDate(1899, 12, 30)},
        {R"(EXTERNO("PEGARFORNECEDORDOCUMENTO", [10, 1]))", 1},
        {R"(EXTERNO("PEGARFORNECEDORDOCUMENTO", [99, 1]))", 0},
        {R"(EXTERNO("PEGARCLIENTEDOCUMENTO", [20, 1]))", 1},
        {R"(EXTERNO("PEGARDATALCTOFISMAIOR", []))", QDate(2024, 1, 1)},
        {R"(EXTERNO("PEGARCDMODELO", [1, 1, 1, 10]))", u"62"_s},
        {R"(EXTERNO("PEGARCDMODELO", [2, 1, 2, 20]))", u"62"_s},
        {R"(EXTERNO("PEGARCDMODELO", [1, 1, "", 10]))", 0},
        {R"(EXTERNO("PEGARCDMODELO", [1, 1, 1, 99]))", QString()},
        {R"(EXTERNO("PEGARCDMODELOENT", [10, 1, 1]))", 1},
        {R"(EXTERNO("PEGARCDMODELOENT", [13, 1, 1]))", 0},
        {R"(EXTERNO("PEGARCDMODELOENT", [99, 1, 1]))", 0},
        {R"(EXTERNO("PEGARCDMODELOSAI", [20, 1, 2]))", 1},
        // model 62 is validated from 2025 on
        {R"(EXTERNO("VALIDARCDMODELOFISCAL62ENT", [10, 1, 1]))", false},
        {R"(EXTERNO("VALIDARCDMODELOFISCAL62ENT", [11, 1, 1]))", true},
        {R"(EXTERNO("VALIDARCDMODELOFISCAL62SAI", [20, 1, 2]))", true},
        {R"(EXTERNO("VALIDADATAVENDAINTERNASIMPLESNACIONAL", [1, 12]))", false},
        {R"(EXTERNO("VALIDADATAVENDAINTERNASIMPLESNACIONAL", [1, 13]))", true},
        {R"(EXTERNO("VALIDADATAVENDAINTERNASIMPLESNACIONAL", [1, 99]))", false},
        {R"(EXTERNO("CARREGARCAPANOTAISS", [1, 10, "SERIENF", "ENT"]))", u"7"_s},
        {R"(EXTERNO("CARREGARCAPANOTAISS", [1, 20, "NUMERONFFINAL", "SAI"]))", u"25"_s},
        {R"(EXTERNO("CARREGARCAPANOTAISS", [1, 99, "SERIENF", "ENT"]))", QString()},
    });
}

TEST_F(ExpressoesCabecalho, HeaderColumnsBySelector) {
    conferir({
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 0, 1]))", qint64(1)},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 1, 1]))", qint64(10)},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 2, 1]))", u"NF"_s},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 4, 1]))", u"A"_s},
        // dates come as their text
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 5, 1]))", u"15/01/2024"_s},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 6, 1]))", u"10/01/2024"_s},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 7, 1]))", 1000.0},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 8, 1]))", QString()},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 2, 20, 6, 2]))", u"20/12/2024"_s},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 2, 20, 8, 2]))", qint64(25)},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 2, 20, 9, 2]))", QString()},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 99, 0, 1]))", QString()},
        {R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, "", 10, 0, 1]))", QString()},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "'ENT'", 9]))", QString()},
    });
}

TEST_F(ExpressoesCabecalho, AdvanceValuesComeFromTheDocumentAndItsItemDetail) {
    sql(u"update LCTOFISENT set CHAVENFEENT = :pChave, POSSUIANTECIPACAO = 1 "
        "where CODIGOEMPRESA = 1 and CHAVELCTOFISENT = 10"_s,
        {u"42240112345678000195550010000000101000000109"_s});
    for (const qint64 chave : {10, 13})
        sql(u"insert into LCTOFISENTPRODUTOIVA (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, "
            "CODIGOPRODUTO, UNIDADEMEDIDA, CSTIBSCBS, CLASSIFICACAOTRIBIBSCBS, VALORIBS, VALORCBS, "
            "VALORIMPSEL) values (1, 1, :pChave, 1, 400, 'UN', '000', '000001', 10.5, 20.25, 3)"_s,
            {chave});
    conferir({
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "'ENT'", 0]))",
         u"42240112345678000195550010000000101000000109"_s},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "'ENT'", 1]))", 1000.0},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "ENT", 2]))", 10.5},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "'ENT'", 3]))", 20.25},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "'ENT'", 4]))", 3.0},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "'ENT'", 5]))", 1},
        // a document not marked as paid in advance
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 13, "'ENT'", 5]))", 0},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 13, "'ENT'", 0]))", QString()},
        // without item detail the document gives nothing
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 12, "'ENT'", 1]))", QString()},
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 2, 10, "'ENT'", 1]))", QString()},
        // an exit without item detail
        {R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 2, 20, "'SAI'", 0]))", QString()},
    });
}

TEST_F(ExpressoesCabecalho, StrictDirectionAndNamedBooksFailTheCall) {
    for (const char* texto : {R"(EXTERNO("PEGARCDMODELO", ["E", 1, 1, 10]))",
                              R"(EXTERNO("PEGARCAMPOSCABECALHO", [1, 1, 10, 0, ""]))",
                              R"(EXTERNO("PEGARCAMPOSADIANTAMENTO", [1, 1, 10, "'XYZ'", 0]))",
                              R"(EXTERNO("CARREGARCAPANOTAISS", [1, 10, "SERIENF, NUMERONF", "ENT"]))"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(avaliar(QString::fromUtf8(texto)), EnError);
    }
}

}  // namespace
