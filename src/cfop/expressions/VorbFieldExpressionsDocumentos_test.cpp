#include "cfop/expressions/ExpressoesTeste_test.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

class ExpressoesDocumentos : public ExpressoesTeste {
  protected:
    void SetUp() override {
        ExpressoesTeste::SetUp();
        for (int cfop : {1101, 1102, 1403}) natureza({cfop});
        sql(u"update CFOP set DETALHARITEMNF = '1' where CODIGOCFOP in (1102, 1403)"_s);
        produto(400);
        produto(500);
        sql(u"update PRODUTO set UNIDADEMEDIDA = 'KG' where CODIGOPRODUTO = 400"_s);

        documentoCom(Livro::Entrada, 10, QDate(2024, 1, 15),
                     u"SERIENF = :p1, SUBSERIENF = :p2, CDMODELO = :p3, DATAEMISSAO = :p4, "
                     "CHAVENFEENT = :p5"_s,
                     {u"7"_s, u"A"_s, u"55"_s, QDate(2024, 1, 10), u"4224"_s});
        documentoCom(Livro::Entrada, 11, QDate(2020, 1, 1), u"CDMODELO = :p1, SERIENF = :p2"_s,
                     {u"66"_s, u"AB"_s});
        documentoCom(Livro::Entrada, 12, QDate(2019, 12, 31), u"CDMODELO = :p1"_s, {u"66"_s});
        documento(Livro::Entrada, 13, QDate(2021, 5, 5));  // without a model
        documentoCom(Livro::Saida, 20, QDate(2024, 2, 1), u"SERIENF = :p1, CDMODELO = :p2"_s,
                     {u"U"_s, u"55"_s});
        documentoCom(Livro::Saida, 21, QDate(2020, 1, 1), u"CDMODELO = :p1"_s, {u"66"_s});

        // Items out of SEQ order, so "the first item" must be read by SEQ.
        itemSimples(Livro::Entrada, 10, 2, 500);
        itemSimples(Livro::Entrada, 10, 1, 400);
        itemSimples(Livro::Saida, 20, 1, 400);
        for (int cfop : {1101, 1102, 1403}) linhaCFOP(10, cfop);
    }

    static void itemSimples(Livro livro, qint64 chave, int seq, qint64 produto) {
        sql(u"insert into LCTOFIS%1PRODUTO (CODIGOEMPRESA, CHAVELCTOFIS%1, SEQ, CODIGOESTAB, DATALCTOFIS, "
            "CODIGOPRODUTO, CODIGOCFOP) values (:pEmpresa, :pChave, :pSeq, :pEstab, :pData, :pProduto, "
            "1102)"_s.arg(sufixo(livro)),
            {empresa, chave, seq, estab, QDate(2024, 1, 15), produto});
    }
    static void linhaCFOP(qint64 chave, int cfop) {
        sql(u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB) values (:pEmpresa, :pChave, :pCfop, 1, 0, :pData, "
            ":pEstab)"_s,
            {empresa, chave, cfop, QDate(2024, 1, 15), estab});
    }
};

TEST_F(ExpressoesDocumentos, DocumentColumnsByName) {
    conferir({
        // text columns as text, the person as an integer, any other column as read
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 20, "NUMERONF"]))", u"20"_s},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 20, "DATALCTOFIS"]))", u"01/02/2024"_s},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 20, "CODIGOPESSOA"]))", 1},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 20, "VALORCONTABIL"]))", 1000, false},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 99, "CODIGOPESSOA"]))", 0},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 99, "NUMERONF"]))", QString()},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 99, "VALORCONTABIL"]))", QVariant()},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 2, 20, "NUMERONF"]))", QString()},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, "", "CODIGOPESSOA"]))", QString()},
        {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 20]))", QString()},
        {R"(EXTERNO("PEGARVALORLCTOFISENTREF", [1, 1, 10, "CHAVENFEENT"]))", u"4224"_s},
        {R"(EXTERNO("PEGARVALORLCTOFISENTREF", [1, 1, 10, "CODIGOPESSOA"]))", 1},
        // dates as dates, anything else as a number
        {R"(EXTERNO("PEGARVALORLCTOFISENT", [1, 1, 10, "DATALCTOFIS"]))", QDate(2024, 1, 15)},
        {R"(EXTERNO("PEGARVALORLCTOFISENT", [1, 1, 99, "DATALCTOFIS"]))", QDate(1899, 12, 30)},
        {R"(EXTERNO("PEGARVALORLCTOFISENT", [1, 1, 10, "VALORCONTABIL"]))", 1000.0},
        {R"(EXTERNO("PEGARVALORLCTOFISENT", [1, 1, 10, "SUBSERIENF"]))", 0.0},
        {R"(EXTERNO("PEGARVALORLCTOFISENT", [1, "", 10, "VALORCONTABIL"]))", QString()},
        // by index: only values above zero
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 10, 0]))", 1.0},
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 10, 2]))", 1000.0},
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 10, 3]))", 10.0},
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 10, 4]))", 7.0},
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 11, 4]))", QString()},
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 99, 0]))", QString()},
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 10, 5]))", QString()},
        {R"(EXTERNO("PEGARVALORLCTOFISENTENUM", [1, 1, 10]))", QString()},
        // "CAMPO" + column; one blank when nothing is found
        {R"(EXTERNO("PEGARVALORCAMPOLCTOFISENT", [1, 1, 10, "CAMPONUMERONF"]))", 10, false},
        {R"(EXTERNO("PEGARVALORCAMPOLCTOFISENT", [1, 1, 10, "CAMPOSERIENF"]))", u"7"_s},
        {R"(EXTERNO("PEGARVALORCAMPOLCTOFISENT", [1, 1, 13, "CAMPOSUBSERIENF"]))", u" "_s},
        {R"(EXTERNO("PEGARVALORCAMPOLCTOFISENT", [1, 1, 99, "CAMPONUMERONF"]))", u" "_s},
        {R"(EXTERNO("PEGARVALORCAMPOLCTOFISENT", [1, 1, "", "CAMPONUMERONF"]))", QString()},
    });
}

TEST_F(ExpressoesDocumentos, NumberSeriesAndItemsOfADocument) {
    conferir({
        {R"(EXTERNO("PEGARNUMEROENTDOCUMENTO", [10, 1]))", 10},
        {R"(EXTERNO("PEGARNUMEROENTDOCUMENTO", [10, 1, 1]))", 10},
        {R"(EXTERNO("PEGARNUMEROENTDOCUMENTO", [10, 1, 2]))", 0},
        {R"(EXTERNO("PEGARNUMEROENTDOCUMENTO", [10, 1, "  "]))", 10},
        {R"(EXTERNO("PEGARNUMEROENTDOCUMENTO", [99, 1]))", 0},
        {R"(EXTERNO("PEGARNUMEROSAIDOCUMENTO", [20, 1, 1]))", qint64(20)},
        {R"(EXTERNO("PEGARNUMEROSAIDOCUMENTO", [99, 1]))", qint64(0)},
        {R"(EXTERNO("PEGARSERIEENTDOCUMENTO", [10, 1]))", u"7"_s},
        {R"(EXTERNO("PEGARSERIEENTDOCUMENTO", [10, 1, 2]))", QString()},
        {R"(EXTERNO("PEGARSEQPRODUTOENTDOCUMENTO", [1, 10, 500]))", u"2"_s},
        {R"(EXTERNO("PEGARSEQPRODUTOENTDOCUMENTO", [1, 10, 999]))", QString()},
        {R"(EXTERNO("PEGARCODIGOPRODUTOENTDOCUMENTO", [1, 10]))", 400.0},
        {R"(EXTERNO("PEGARCODIGOPRODUTOENTDOCUMENTO", [1, 11]))", -1.0},
        {R"(EXTERNO("PEGARCODIGOPRODUTOLCTOENT", [1, 10, 2]))", 500, false},
        {R"(EXTERNO("PEGARCODIGOPRODUTOLCTOENT", [1, 10, 9]))", QVariant()},
        {R"(EXTERNO("PEGARCODIGOPRODUTOLCTOENT", [1, 10, ""]))", QString()},
        {R"(EXTERNO("PEGARCODIGOPRODUTOLCTOSAI", [1, 20, 1]))", 400, false},
        {R"(EXTERNO("UNIDADEMEDIDAPRODUTO", [1, 400]))", u"KG"_s},
        {R"(EXTERNO("UNIDADEMEDIDAPRODUTO", [1, 999]))", QString()},
        {R"(EXTERNO("UNIDADEMEDIDAPRODUTO", [1, ""]))", QString()},
        // the lowest CFOP among those that detail items
        {R"(EXTERNO("GETMINCODIGOCFOP", [10, 1, 1, "ENT"]))", u"1102"_s},
        {R"(EXTERNO("GETMINCODIGOCFOP", [10, 1, 2, "ENT"]))", u"0"_s},
        {R"(EXTERNO("GETMINCODIGOCFOP", [10, 1, 1, "SAI"]))", u"0"_s},
        {R"(EXTERNO("BUSCARPESSOAPRODUTORRURAL", [1, 0]))", QString()},
        {R"(EXTERNO("BUSCARPESSOAPRODUTORRURAL", [1]))", QString()},
        // only the web edition reports the posting status
        {R"(EXTERNO("VERIFICALCTONAOINTEGRADO", [1, 10, "ENT"]))", QString()},
    });
}

TEST_F(ExpressoesDocumentos, RuralProducerBehindTheSupplierOfAnEntry) {
    sql(u"insert into PESSOAPRODUTORRURAL (CODIGOPESSOA, CODIGOPESSOAJURIDICA) values (77, :pPessoa)"_s,
        {pessoa});
    conferir({
        {R"(EXTERNO("BUSCARPESSOAPRODUTORRURAL", [1, 10]))", 77},
        {R"(EXTERNO("BUSCARPESSOAPRODUTORRURAL", [2, 10]))", QString()},
        {R"(EXTERNO("BUSCARPESSOAPRODUTORRURAL", [1, 99]))", QString()},
    });
    sql(u"delete from PESSOAPRODUTORRURAL"_s);
    conferir({{R"(EXTERNO("BUSCARPESSOAPRODUTORRURAL", [1, 10]))", QString()}});
}

TEST_F(ExpressoesDocumentos, OtherCompanyOfTheSupplierIsInsertedOnce) {
    sql(u"update PESSOA set INSCRFEDERAL = '12.345.678/0001-90' where CODIGOPESSOA = :pPessoa"_s, {pessoa});
    sql(u"insert into OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) values (4, 'Outra', "
        "'99.999.999/0001-99')"_s);
    conferir({
        // no document: no supplier, nothing written
        {R"(EXTERNO("PEGARCODIGOOUTEMP", [99, 1]))", QString()},
        {R"(EXTERNO("PEGARCODIGOOUTEMP", [10, 2]))", QString()},
        {R"(EXTERNO("PEGARCODIGOOUTEMP", [10]))", QString()},
    });
    EXPECT_EQ(quantos(u"OUTRAEMPRESA"_s, QString()), 1);
    conferir({
        {R"(EXTERNO("PEGARCODIGOOUTEMP", [10, 1]))", u"5"_s},
        {R"(EXTERNO("PEGARCODIGOOUTEMP", [11, 1]))", u"5"_s},
    });
    EXPECT_EQ(quantos(u"OUTRAEMPRESA"_s, QString()), 2);
    EXPECT_EQ(quantos(u"OUTRAEMPEMP"_s, QString()), 1);
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"OUTRAEMPRESA"_s, u"NOMEOUTEMP"_s, u"CODIGOOUTEMP = 5"_s),
              QVariant(u"Fornecedor"_s));
}

TEST_F(ExpressoesDocumentos, EnergyBillModelCountsFrom2020) {
    conferir({
        {R"(EXTERNO("EHMODELONOTAENERGIAELETRICAENT", [1, 11]))", true},
        {R"(EXTERNO("EHMODELONOTAENERGIAELETRICAENT", [1, 12]))", false},
        {R"(EXTERNO("EHMODELONOTAENERGIAELETRICAENT", [1, 13]))", false},
        {R"(EXTERNO("EHMODELONOTAENERGIAELETRICAENT", [1, 10]))", false},
        {R"(EXTERNO("EHMODELONOTAENERGIAELETRICAENT", [1, 99]))", false},
        {R"(EXTERNO("EHMODELONOTAENERGIAELETRICASAI", [1, 21]))", true},
        {R"(EXTERNO("EHMODELONOTAENERGIAELETRICASAI", [1, 20]))", false},
    });
}

TEST_F(ExpressoesDocumentos, ColumnAndBookArgumentsNeverChangeTheStatement) {
    // A column that is not a plain name, or a movement other than ENT/SAI, fails before any SQL.
    for (const char* texto : {R"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 20, "NUMERONF from LCTOFISENT --"]))",
                              R"(EXTERNO("PEGARVALORCAMPOLCTOFISENT", [1, 1, 10, "CAMPO1;drop table X"]))",
                              R"(EXTERNO("GETMINCODIGOCFOP", [10, 1, 1, "ENT; delete from CFOP"]))"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(avaliar(QString::fromUtf8(texto)), EnError);
    }
    EXPECT_EQ(quantos(u"CFOP"_s, QString()), 3);
    // A name that is no column of the book is the database's error.
    EXPECT_THROW(avaliar(uR"(EXTERNO("PEGARVALORLCTOFISSAI", [1, 1, 20, "NAOEXISTE"]))"_s), EnError);
}

}  // namespace
