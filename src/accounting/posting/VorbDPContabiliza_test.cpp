#include "accounting/posting/VorbDPContabiliza.h"

#include <gtest/gtest.h>

#include "accounting/posting/ContabilizacaoTeste_test.h"
#include "accounting/posting/VorbDMLctoFisCtb.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class Contabiliza : public ContabilizacaoTeste {
  protected:
    void TearDown() override {
        TnDPContabiliza::RegistrarTelaLancamentos({});
        ContabilizacaoTeste::TearDown();
    }
    static QString errosDaLista() {
        TnClientDataSet& d = motor().GetDMErro().nClientDataSet();
        QStringList erros;
        for (d.First(); !d.Eof(); d.Next()) erros << d.FieldByName(u"Message").AsString();
        return erros.join(u'|');
    }
};

// An entry and an exit with three tax lines post one row per table line, the values by rule
// over the lines, the history complement with its placeholders, and balance.
TEST_F(Contabiliza, PostsAnEntryAndAnExitThroughTheirAccountingTable) {
    tabelaPadrao();
    struct Caso {
        const char* livro;
        const char* origem;
        const char* chaveOrigem;
    };
    for (const Caso& c : {Caso{"ENT", "A", "ME0000000007"}, Caso{"SAI", "B", "MS0000000007"}}) {
        SCOPED_TRACE(c.livro);
        const QString livro = QString::fromLatin1(c.livro);
        const int cfop = livro == u"ENT"_s ? 1102 : 5102;
        documento(livro, 7, QDate(2024, 3, 10),
                  {{1, cfop, 1000, 170}, {1, cfop + 831, 500.55, 60.10}, {2, cfop, 200, 10}});
        postar({.origem = QString::fromLatin1(c.origem), .chave = 7});
        EXPECT_EQ(motor().GetDMErro().Quantidade(), 0) << errosDaLista().toStdString();

        const auto cursor = nDMConexao().ExecuteQuery(
            u"select CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, CODIGOHISTCTB, COMPLHIST, CODIGOORIGLCTOCTB, "
            "NUMERODCTO, DATALCTOCTB, CODIGOESTAB from LCTOCTB where CHAVEORIGEM = :pChave order by CHAVELCTOCTB"_s,
            {QString::fromLatin1(c.chaveOrigem)});
        QStringList linhas;
        while (cursor->next())
            linhas << u"%1/%2/%3/%4/%5/%6/%7/%8/%9"_s.arg(
                cursor->value(0).toString(), cursor->value(1).toString(),
                QString::number(cursor->value(2).toDouble(), 'f', 2), cursor->value(3).toString(),
                cursor->value(4).toString(), cursor->value(5).toString(), cursor->value(6).toString(),
                cursor->value(7).toDate().toString(Qt::ISODate), cursor->value(8).toString());
        EXPECT_EQ(
            linhas.join(u'\n').toStdString(),
            QStringList({u"1101//1700.55/10/NF 7 de Fornecedor Beta [NUMACORDO]/FI/T5/2024-03-10/1"_s,
                         u"/2101/1700.55///FI/T5/2024-03-10/1"_s, u"1150//240.10///FI/T5/2024-03-10/1"_s,
                         u"/1101/240.10///FI/T5/2024-03-10/1"_s})
                .join(u'\n')
                .toStdString());
    }
    conferirPartidas();
}

// Posting again deletes the record's earlier postings: a document posted twice has its rows once,
// with the new values.
TEST_F(Contabiliza, PostingAgainReplacesTheEarlierPostings) {
    tabelaPadrao();
    documento(u"ENT"_s, 1, QDate(2024, 3, 10), {{1, 1102, 100, 17}});
    postar({});
    executar("update LCTOFISENTCFOP set VALORCONTABILIMPOSTO = 300, VALORIMPOSTO = 51");
    postar({});
    const Saldo s = saldo(u"ME0000000001"_s);
    EXPECT_EQ(s.linhas, 4);
    EXPECT_EQ(s.debitos, 35100);
    conferirPartidas();
}

// A batch run writes nothing for a record whose rows do not pass, and lists why.
TEST_F(Contabiliza, ABatchRunListsTheRecordsThatDoNotPassAndWritesNothingForThem) {
    struct Caso {
        const char* nome;
        std::vector<LinhaTeste> linhas;
        const char* erro;
    };
    const std::vector<Caso> casos = {
        {"unbalanced",
         {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrContabil/2"}},
         "Lançamentos com diferenças entre débito e crédito."},
        {"synthetic account",
         {{1, 1199, "vlrContabil"}, {-1, 2101, "vlrContabil"}},
         "Lançamento com conta contábil de tipo inválido ou conta inexistente (1199)."},
        {"unknown account",
         {{1, 1101, "vlrContabil"}, {-1, 4444, "vlrContabil"}},
         "Lançamento com conta contábil de tipo inválido ou conta inexistente (4444)."},
        {"unknown history",
         {{1, 1101, "vlrContabil", 99}, {-1, 2101, "vlrContabil"}},
         "Lançamentos com históricos contábeis inexistentes."},
        {"account to type",
         {{1, 0, "vlrContabil"}, {-1, 2101, "vlrContabil"}},
         "Lançamentos incompletos ou com campos a informar conforme tabela contábil."},
    };
    int codigo = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tabela(++codigo, c.linhas);
        documento(u"ENT"_s, codigo, QDate(2024, 3, 5), {{1, 1102, 100, 0, codigo}});
        motor().GetDMErro().Limpar();
        postar({.chave = codigo, .tabela = codigo});
        EXPECT_EQ(errosDaLista().toStdString(), c.erro);
        EXPECT_EQ(saldo(TVorbFuncoes::PegarChaveOrigem(u"ME"_s, codigo)).linhas, 0);
    }
}

// The interactive path refuses rows that do not balance with the cancellation, and a failure
// while writing leaves the earlier postings as they were.
TEST_F(Contabiliza, AFailedPostingLeavesTheEarlierPostingsAsTheyWere) {
    tabela(5, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrContabil"}});
    tabela(6, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrICMS"}});
    documento(u"ENT"_s, 1, QDate(2024, 3, 10), {{1, 1102, 100, 17}});
    postar({.individual = true});
    ASSERT_EQ(saldo(u"ME0000000001"_s).linhas, 2);

    const Erro diferenca = erroDe([] { postar({.tabela = 6, .individual = true}); });
    EXPECT_EQ(diferenca.mensagem.toStdString(),
              "Contabilização Cancelada! Diferença nos lançamentos contábeis.");
    // No posting date: the insert fails after the earlier rows were deleted.
    const Erro semData = erroDe([] { postar({.data = QDate(), .individual = true}); });
    EXPECT_EQ(semData.mensagem.toStdString(),
              "Lançamento contábil sem data (ME0000000001). Informe a data do lançamento fiscal.");
    const Saldo s = saldo(u"ME0000000001"_s);
    EXPECT_EQ(s.linhas, 2);
    EXPECT_EQ(s.debitos, 10000);
    EXPECT_FALSE(nDMConexao().InTransaction());
}

// Rows the table leaves open are typed on the postings screen; the typed rows are kept in
// LCTOTMPCTB and a later batch run posts the record from them without asking.
TEST_F(Contabiliza, TypedRowsAreKeptAndPostedAgainFromTheTemporaryPostings) {
    tabela(5, {{1, 0, "vlrContabil", 0, "", "0"}, {-1, 2101, "vlrContabil"}});
    documento(u"ENT"_s, 1, QDate(2024, 3, 10), {{1, 1102, 250, 0}});
    RespostasDialogo respostas;
    int exibicoes = 0;
    TnDPContabiliza::RegistrarTelaLancamentos([&exibicoes](TnDMLctoCtb& linhas, bool) {
        ++exibicoes;
        TnClientDataSet& d = linhas.nClientDataSet();
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(u"Informar").AsInteger() == 1) {
                d.Edit();
                d.FieldByName(u"ContaCtbDeb").SetValue(3101);
                d.Post();
            }
        return true;
    });
    postar({.individual = true});
    EXPECT_EQ(exibicoes, 1);
    EXPECT_EQ(saldo(u"ME0000000001"_s).linhas, 2);
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"LCTOTMPCTB"_s, u"SEQ"_s, u"CHAVEORIGEM = 'ME0000000001'"_s),
              2);

    TnDPContabiliza::RegistrarTelaLancamentos({});
    motor().GetDMErro().Limpar();
    postar({});
    EXPECT_EQ(motor().GetDMErro().Quantidade(), 0) << errosDaLista().toStdString();
    const Saldo s = saldo(u"ME0000000001"_s);
    EXPECT_EQ(s.linhas, 2);
    EXPECT_EQ(s.debitos, 25000);
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(u"LCTOCTB"_s, u"CHAVELCTOCTB"_s, u"CONTACTBDEB = 3101"_s));
    conferirPartidas();
}

// A line that apportions to cost centres splits each side by the document's percentages; the
// cents that rounding leaves go to the last centre, so the managerial entries add up.
TEST_F(Contabiliza, AnApportionedPostingSplitsEachSideAmongTheCostCentresWithTheCentsBalanced) {
    executar("update CFGESTABFIS set FORMACONTABILIZAGER = 1");
    ControleEstab().LimparChave();
    tabela(5, {{1, 1101, "vlrContabil", 0, "", "1", true}, {-1, 2101, "vlrContabil"}});
    documento(u"ENT"_s, 1, QDate(2024, 3, 10), {{1, 1102, 1000.01, 0}});
    for (const auto& [centro, percentual] :
         {std::pair{11, 33.33}, std::pair{12, 33.33}, std::pair{13, 33.34}})
        executar(
            u"insert into LCTOFISENTCCUSTO (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCENTROCUSTO, PERCENTUAL) "
            "values (1, 1, :pCentro, :pPercentual)"_s,
            {centro, percentual});
    postar({});
    EXPECT_TRUE(motor().LancaGerencialGeral());
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select G.CODIGOCENTROCUSTO, G.VALORLCTOGER, G.NATURLCTOCTB from LCTOCTBGER G order by 1"_s);
    QStringList partes;
    qint64 total = 0;
    while (cursor->next()) {
        partes << cursor->value(0).toString() + u'=' + QString::number(cursor->value(1).toDouble(), 'f', 2);
        total += std::llround(cursor->value(1).toDouble() * 100);
        EXPECT_EQ(cursor->value(2).toInt(), 1);
    }
    EXPECT_EQ(partes.join(u' ').toStdString(), "11=333.30 12=333.30 13=333.41");
    EXPECT_EQ(total, 100001);
    // Posting again replaces the managerial entries with the postings.
    postar({});
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"LCTOCTBGER"_s, u"CHAVELCTOCTB"_s, QString()), 3);
}

// A payment of a title payable posts under its own origin key and origin code, with the value
// paid; "pSomentePartidasMensais" dates the postings on the last day of the month.
TEST_F(Contabiliza, ATitlePaymentPostsUnderItsKeyAndMonthlyPostingsFallOnTheLastDay) {
    tabela(8, {{1, 2101, "vlrContabil", 0, "Parcela [NUMPARCELA] paga em [DATAPGTO]"},
               {-1, 1101, "vlrContabil"}});
    executar(
        "insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, NUMERODUPLICATAENT, "
        "CODIGOESTAB, DATALCTOFIS) values (1, 7, 40, 'D40', 1, '2024-02-01')");
    executar(
        "insert into DUPLICATAENTPGTO (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, NUMEROPARCELA, SEQ, "
        "NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB, DATAPGTO, VALORPAGO, DATAHORALCTOFIS, ORIGEMDADO) "
        "values (1, 7, 40, '001', 1, 'D40', '2024-02-10', 1, '2024-02-10', 321.45, '2024-02-10 10:00:00', "
        "2)");
    TVorbDPContabiliza& m = motor();
    m.Inicializar();
    m.LimparParamsINI();
    for (const auto& [nome, valor] :
         {std::pair{"pCodigoEmpresa", "1"}, std::pair{"pCodigoEstab", "1"}, std::pair{"pOrigem", "E"},
          std::pair{"pCodigoTabCtbFis", "8"}, std::pair{"pGravarLctoCtb", "1"},
          std::pair{"pCodigoPessoa", "7"}, std::pair{"pChaveDuplicata", "40"},
          std::pair{"pNumeroParcela", "1"}, std::pair{"pSeqPgto", "1"},
          std::pair{"pDataLctoFis", "10/02/2024"}, std::pair{"pDataPgto", "10/02/2024"},
          std::pair{"pSomentePartidasMensais", "1"}})
        m.Param(QString::fromLatin1(nome)).SetAsString(QString::fromLatin1(valor));
    m.Executar();
    EXPECT_EQ(m.GetDMErro().Quantidade(), 0) << errosDaLista().toStdString();
    const QString chave = u"DP000000070000000040"_s + u"0011"_s;
    EXPECT_EQ(m.GetChaveOrigem(), chave);
    const Saldo s = saldo(chave);
    EXPECT_EQ(s.linhas, 2);
    EXPECT_EQ(s.debitos, 32145);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(u"LCTOCTB"_s, u"DATALCTOCTB"_s, u"CONTACTBDEB = 2101"_s).toDate(),
        QDate(2024, 2, 29));
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"LCTOCTB"_s, u"CODIGOORIGLCTOCTB"_s, u"CONTACTBDEB = 2101"_s)
                  .toString()
                  .toStdString(),
              "CP");
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"LCTOCTB"_s, u"COMPLHIST"_s, u"CONTACTBDEB = 2101"_s)
                  .toString()
                  .toStdString(),
              "Parcela 001 paga em 10/02/2024");
}

// The engine needs a company: without the parameter it takes the selection's, and without either
// it refuses.
TEST_F(Contabiliza, WithoutACompanyTheRunIsRefused) {
    TVorbDPContabiliza& m = motor();
    m.LimparParamsINI();
    m.Param(u"pOrigem"_s).SetAsString(u"A"_s);
    EXPECT_EQ(erroDe([&m] { m.Executar(); }).mensagem.toStdString(),
              "Não foi possível identificar o Código da Empresa.");
}

}  // namespace
