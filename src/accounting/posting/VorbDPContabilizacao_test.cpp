#include "accounting/posting/VorbDPContabilizacao.h"

#include <gtest/gtest.h>

#include "accounting/posting/ContabilizacaoTeste_test.h"
#include "framework/db/SqlCursor.h"
#include "framework/process/ExecucaoProcesso.h"
#include "framework/process/MsgTree.h"
#include "framework/process/Progresso.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class Contabilizacao : public ContabilizacaoTeste {
  protected:
    struct Periodo {
        const char* entradas = "1";
        const char* saidas = "1";
        const char* pagar = "1";
        const char* conferencia = "0";
        bool gravar = true;
        bool progresso = false;
        const char* chave = "";  // with it, the one record of that key (individual mode)
    };
    static vorb::process_run::ResultadoExecucao rodar(const Periodo& p) {
        auto processo = Nutilform::CriarDMNovo<TnDMPowerParam>(u"TVorbDPContabilizacao"_s);
        if (!processo) throw std::runtime_error("processo ausente");
        processo->LimparParamsINI();
        const auto set = [&](const char* nome, const QString& valor) {
            processo->Param(QString::fromLatin1(nome)).SetAsString(valor);
        };
        set("pCodigoEmpresa", u"1"_s);
        set("pCodigoEstab", u"1"_s);
        set("pDataInicial", u"01/03/2024"_s);
        set("pDataFinal", u"31/03/2024"_s);
        set("pEntrada", QString::fromLatin1(p.entradas));
        set("pSaida", QString::fromLatin1(p.saidas));
        set("pDuplicataEnt", QString::fromLatin1(p.pagar));
        set("pGravarLctoCtb", p.gravar ? u"1"_s : u"0"_s);
        set("pCorrecaoErro", u"0"_s);
        set("pConferencia", QString::fromLatin1(p.conferencia));
        set("pExibirProgresso", p.progresso ? u"1"_s : u"0"_s);
        set("pChave", QString::fromLatin1(p.chave));
        set("pIndividual", *p.chave ? u"1"_s : u"0"_s);
        auto resultado = vorb::process_run::ExecutarProcesso(*processo);
        mensagens_ = processo->GetMsgTreeLista();
        return resultado;
    }
    static QStringList chaves() {
        QStringList lista;
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select CHAVEORIGEM, count(*) from LCTOCTB group by CHAVEORIGEM order by CHAVEORIGEM"_s);
        while (cursor->next()) lista << cursor->value(0).toString() + u'x' + cursor->value(1).toString();
        return lista;
    }
    static void pagamento(qint64 titulo, double valor) {
        executar(
            u"insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, NUMERODUPLICATAENT, "
            "CODIGOESTAB, DATALCTOFIS) values (1, 7, :pTitulo, 'D', 1, '2024-03-01')"_s,
            {titulo});
        executar(
            u"insert into DUPLICATAENTPGTO (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, NUMEROPARCELA, "
            u"SEQ, "
            "NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB, DATAPGTO, VALORPAGO, DATAHORALCTOFIS, ORIGEMDADO, "
            "CODIGOTABCTBFIS) values (1, 7, :pTitulo, '001', 1, 'D', '2024-03-01', 1, '2024-03-20', :pValor, "
            "'2024-03-20 10:00:00', 2, 8)"_s,
            {titulo, valor});
    }
    // The message tree of the last run.
    static inline std::shared_ptr<TnListaMensagemTree> mensagens_;
};

// What a progress display is told: the texts of the bar and how many steps were shown.
class ObservadorTeste : public ObservadorProgresso {
  public:
    struct Registro {
        QStringList textos;
        int passos = 0;
        bool mostrado = false;
    };
    explicit ObservadorTeste(std::shared_ptr<Registro> registro) : registro_(std::move(registro)) {}
    void alterado(const TnFraProgresso& progresso, Alteracao alteracao) override {
        if (alteracao == Alteracao::Modo && progresso.Visivel()) registro_->mostrado = true;
        if (alteracao == Alteracao::Total && !progresso.Total().texto.isEmpty() &&
            !registro_->textos.contains(progresso.Total().texto))
            registro_->textos << progresso.Total().texto;
        if (alteracao == Alteracao::AvancoTotal) ++registro_->passos;
    }

  private:
    std::shared_ptr<Registro> registro_;
};

// A period run posts every entry per document and table (the lines of one table summed), the
// exits and the title payments; posting the period again leaves each record posted once, and a
// kind left out keeps its postings.
TEST_F(Contabilizacao, APeriodRunPostsEachRecordOncePerTable) {
    tabelaPadrao(5);
    tabela(7, {{1, 3101, "vlrContabil"}, {-1, 2101, "vlrContabil"}});
    tabela(8, {{1, 2101, "vlrContabil"}, {-1, 1101, "vlrContabil"}});
    documento(u"ENT"_s, 1, QDate(2024, 3, 5), {{1, 1102, 100, 17}, {1, 1933, 50, 0}, {2, 1102, 30, 0, 7}});
    documento(u"ENT"_s, 2, QDate(2024, 3, 6), {{1, 1102, 200, 34}});
    documento(u"ENT"_s, 3, QDate(2024, 4, 6), {{1, 1102, 999, 0}});  // outside the period
    documento(u"SAI"_s, 1, QDate(2024, 3, 7), {{1, 5102, 400, 48}});
    pagamento(40, 75.5);

    for (int vez = 0; vez < 2; ++vez) {
        const auto resultado = rodar({});
        ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
        EXPECT_EQ(chaves().join(u' ').toStdString(),
                  "DP0000000700000000400011x2 ME0000000001x6 ME0000000002x4 MS0000000001x4");
    }
    EXPECT_EQ(saldo(u"ME0000000001"_s).debitos, 15000 + 1700 + 3000);
    conferirPartidas();

    rodar({.saidas = "0", .pagar = " 1 "});
    EXPECT_EQ(chaves().size(), 4);
}

// Tables that total per day or per month post one row per establishment, date, accounts and
// history under a "MOV" key; the conference keeps each row with its table code.
TEST_F(Contabilizacao, TotallingTablesPostOneRowPerDayOrMonth) {
    struct Caso {
        int forma;
        const char* chave;
        QDate data;
    };
    for (const Caso& c : {Caso{2, "MOVME202403150001", QDate(2024, 3, 15)},
                          Caso{3, "MOVME202403000001", QDate(2024, 3, 31)}}) {
        SCOPED_TRACE(c.forma);
        executar("delete from LCTOCTB");
        executar("delete from LCTOFISENTCFOP");
        executar("delete from LCTOFISENT");
        executar("delete from TABELACTBFIS");
        tabela(9, {{1, 3101, "vlrContabil"}, {-1, 2101, "vlrContabil"}}, c.forma);
        documento(u"ENT"_s, 1, QDate(2024, 3, 15), {{1, 1102, 100, 0, 9}});
        documento(u"ENT"_s, 2, QDate(2024, 3, 15), {{1, 1102, 250.25, 0, 9}});
        const auto resultado = rodar({.saidas = "0", .pagar = "0"});
        ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
        EXPECT_EQ(chaves().join(u' ').toStdString(), std::string(c.chave) + "x2");
        const Saldo s = saldo(QString::fromLatin1(c.chave));
        EXPECT_EQ(s.debitos, 35025);
        EXPECT_EQ(s.creditos, 35025);
        EXPECT_EQ(
            TnDMSQLDataSet::PegarValorCampo(u"LCTOCTB"_s, u"DATALCTOCTB"_s, u"CONTACTBDEB = 3101"_s).toDate(),
            c.data);
    }
    EXPECT_EQ(TVorbDPContabilizacao::ChaveAgrupada(u"ME0000000001"_s, QDate(2024, 3, 15), 2, 12),
              u"MOVME202403150012"_s);
}

// Records the engine rejects are listed and the others posted; a run stopped half-way keeps the
// records committed every 100, and running it again posts each record exactly once.
TEST_F(Contabilizacao, ARunStoppedHalfWayAndRunAgainPostsEachRecordOnce) {
    tabela(5, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrContabil"}});
    tabela(6, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrICMS"}});  // unbalanced
    for (int i = 1; i <= 150; ++i)
        documento(u"ENT"_s, i, QDate(2024, 3, 1 + i % 28), {{1, 1102, 10.0 + i, 1}});
    documento(u"ENT"_s, 500, QDate(2024, 3, 2), {{1, 1102, 10, 1, 6}});
    // Document 120 stops the run: its table's rule is not a formula.
    executar("update LCTOFISENTCFOP set CODIGOTABCTBFIS = 11 where CHAVELCTOFISENT = 120");
    tabela(11, {{1, 1101, "vlr("}, {-1, 2101, "vlrContabil"}});
    const auto parado = rodar({.saidas = "0", .pagar = "0"});
    EXPECT_FALSE(parado.Concluida());
    const int gravadas = linhasLctoCtb();
    EXPECT_GT(gravadas, 0);
    EXPECT_LT(gravadas, 300);

    executar("update TABELACTBFISLCTOCTB set REGRAVALORLCTOCTB = 'vlrContabil' where CODIGOTABCTBFIS = 11");
    const auto resultado = rodar({.saidas = "0", .pagar = "0"});
    ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
    EXPECT_EQ(linhasLctoCtb(), 300);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(u"LCTOCTB"_s, u"count(distinct CHAVEORIGEM)"_s, u"1=1"_s).toInt(),
        150);
    conferirPartidas();
    EXPECT_EQ(motor().GetDMErro().Quantidade(), 1);
}

// With progress asked for, the run shows one bar per kind of record it posts; the records the
// engine rejects go under the run's message in the tree, and the user may see their list.
TEST_F(Contabilizacao, TheRunShowsItsProgressAndListsTheRejectedRecords) {
    tabela(5, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrContabil"}});
    tabela(6, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrICMS"}});  // unbalanced
    for (int i = 1; i <= 25; ++i) documento(u"ENT"_s, i, QDate(2024, 3, 3), {{1, 1102, 10.0 + i, 1}});
    documento(u"ENT"_s, 500, QDate(2024, 3, 2), {{1, 1102, 10, 1, 6}});
    documento(u"SAI"_s, 1, QDate(2024, 3, 7), {{1, 5102, 400, 48}});

    auto registro = std::make_shared<ObservadorTeste::Registro>();
    Nfraprogresso_u::SetFabricaObservador([registro] { return std::make_unique<ObservadorTeste>(registro); });
    RespostasDialogo respostas;
    respostas.responder(u" Ver lista de erros "_s, u"Foram encontrados problemas na contabilização."_s);
    const auto resultado = rodar({.pagar = "0", .progresso = true});
    Nfraprogresso_u::SetFabricaObservador({});
    ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();

    EXPECT_TRUE(registro->mostrado);
    EXPECT_EQ(registro->textos,
              (QStringList{u"Contabilizando Entradas..."_s, u"Contabilizando Saídas..."_s}));
    EXPECT_GE(registro->passos, 2);
    const QString erro = u"Entrada ME0000000500: Lançamentos com diferenças entre débito e crédito."_s;
    ASSERT_EQ(respostas.avisos().size(), 1);
    EXPECT_EQ(respostas.avisos().front().texto, erro);
    ASSERT_TRUE(mensagens_);
    bool listado = false;
    for (int i = 0; i < mensagens_->QtdRaizes(); ++i) {
        const TnTreeNode* no = mensagens_->Raiz(i);
        if (no->Texto().startsWith(u"Contabilização cancelada."_s) && no->QtdFilhos() == 1)
            listado = no->Filho(0)->Texto() == erro;
    }
    EXPECT_TRUE(listado);
    EXPECT_EQ(chaves().size(), 26);
    conferirPartidas();
}

// Complement lines of entries post through the table their CFOP-complement configuration names,
// one posting per operation (lines of one operation and observation summed): after the document's
// tax lines, or at the end of the run for a document whose tax lines post nothing. Posting the
// period again posts each line once.
TEST_F(Contabilizacao, ComplementLinesOfEntriesPostThroughTheirCfopComplementTable) {
    tabela(5, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrContabil"}});
    tabela(12, {{1, 1150, "vlrCompl"}, {-1, 2101, "vlrCompl"}});
    tabela(13, {{1, 3101, "bsCompl"}, {-1, 2101, "bsCompl"}});
    for (const auto& [operacao, tabelaCtb] : {std::pair{10, 12}, std::pair{20, 13}})
        executar(
            u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, "
            "CODIGOTABCTBFIS) values (1, 1, 1102, :pOperacao, :pTabela)"_s,
            {operacao, tabelaCtb});
    documento(u"ENT"_s, 1, QDate(2024, 3, 5), {{1, 1102, 100, 17}});
    documento(u"ENT"_s, 2, QDate(2024, 3, 6), {{1, 1102, 200, 34}});
    executar("update LCTOFISENTCFOP set CODIGOTABCTBFIS = null where CHAVELCTOFISENT = 2");
    const auto complemento = [](int chave, int seq, int operacao, double base, double valor) {
        executar(
            u"insert into LCTOFISENTCOMPL (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, CODIGOOPERACAOFIS, "
            "CODIGOESTAB, DATALCTOFIS, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) values (1, :pChave, :pSeq, "
            ":pOperacao, 1, '2024-03-05', :pBase, 0, :pValor)"_s,
            {chave, seq, operacao, base, valor});
    };
    complemento(1, 1, 10, 50, 5.25);
    complemento(1, 2, 10, 50, 4.75);  // same operation: summed
    complemento(1, 3, 20, 80, 0);
    complemento(2, 1, 10, 0, 7.5);
    complemento(1, 4, 30, 10, 1);  // an operation without a table: not posted

    for (int vez = 0; vez < 2; ++vez) {
        const auto resultado = rodar({.saidas = "0", .pagar = "0"});
        ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
        EXPECT_EQ(chaves().join(u' ').toStdString(), "ME0000000001x6 ME0000000002x2");
        EXPECT_EQ(saldo(u"ME0000000001"_s).debitos, 10000 + 1000 + 8000);
        EXPECT_EQ(saldo(u"ME0000000002"_s).debitos, 750);
        conferirPartidas();
    }
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(
        u"LCTOCTB"_s, u"CHAVELCTOCTB"_s,
        u"CONTACTBDEB = 1150 and VALORLCTOCTB = 10 and NUMERODCTO = 'T12'"_s));
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"LCTOCTB"_s, u"DATALCTOCTB"_s,
                                              u"CONTACTBDEB = 1150 and "
                                              "CHAVEORIGEM = 'ME0000000002'"_s)
                  .toDate(),
              QDate(2024, 3, 6));
}

// Complement lines of exits post the same way under the exit's origin: lines of one operation are
// summed whatever their observation, an exit of another establishment that names the run's
// establishment as its SCP establishment is posted with it, and an exit whose tax lines post
// nothing posts its lines at the end of the run. Posting the period again posts each line once.
TEST_F(Contabilizacao, ComplementLinesOfExitsPostThroughTheirCfopComplementTable) {
    inserirEstab(empresa, 2, u"Filial"_s);
    executar(
        "insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) values (1, 2, 5102, 'Venda')");
    tabela(5, {{1, 1101, "vlrContabil"}, {-1, 2101, "vlrContabil"}});
    tabela(12, {{1, 1150, "vlrCompl"}, {-1, 2101, "vlrCompl"}});
    tabela(13, {{1, 3101, "bsCompl"}, {-1, 2101, "bsCompl"}});
    for (const int estabelecimento : {1, 2})
        for (const auto& [operacao, tabelaCtb] : {std::pair{10, 12}, std::pair{20, 13}})
            executar(
                u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, "
                "CODIGOTABCTBFIS) values (1, :pEstab, 5102, :pOperacao, :pTabela)"_s,
                {estabelecimento, operacao, tabelaCtb});
    documento(u"SAI"_s, 1, QDate(2024, 3, 5), {{1, 5102, 100, 17}});
    documento(u"SAI"_s, 2, QDate(2024, 3, 6), {{1, 5102, 200, 34}});
    documento(u"SAI"_s, 3, QDate(2024, 3, 7), {{1, 5102, 30, 0}});
    executar("update LCTOFISSAICFOP set CODIGOTABCTBFIS = null where CHAVELCTOFISSAI = 2");
    executar("update LCTOFISSAI set CODIGOESTAB = 2, CODIGOESTABSCP = 1 where CHAVELCTOFISSAI = 3");
    executar("update LCTOFISSAICFOP set CODIGOESTAB = 2 where CHAVELCTOFISSAI = 3");
    const auto complemento = [](int chave, int seq, int estabelecimento, int operacao, double base,
                                double valor, const QString& observacao) {
        executar(
            u"insert into LCTOFISSAICOMPL (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, CODIGOOPERACAOFIS, "
            "CODIGOESTAB, DATALCTOFIS, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL, COMPLOBS) values (1, "
            ":pChave, "
            ":pSeq, :pOperacao, :pEstab, '2024-03-05', :pBase, 0, :pValor, :pObs)"_s,
            {chave, seq, operacao, estabelecimento, base, valor, observacao});
    };
    complemento(1, 1, 1, 10, 50, 5.25, u"X"_s);
    complemento(1, 2, 1, 10, 50, 4.75, u"Y"_s);  // same operation: summed
    complemento(1, 3, 1, 20, 80, 0, u""_s);
    complemento(1, 4, 1, 30, 10, 1, u""_s);  // an operation without a table: not posted
    complemento(2, 1, 1, 10, 0, 7.5, u""_s);
    complemento(3, 1, 2, 10, 0, 2.5, u""_s);

    for (int vez = 0; vez < 2; ++vez) {
        const auto resultado = rodar({.entradas = "0", .pagar = "0"});
        ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
        EXPECT_EQ(chaves().join(u' ').toStdString(), "MS0000000001x6 MS0000000002x2 MS0000000003x4");
        EXPECT_EQ(saldo(u"MS0000000001"_s).debitos, 10000 + 1000 + 8000);
        EXPECT_EQ(saldo(u"MS0000000002"_s).debitos, 750);
        EXPECT_EQ(saldo(u"MS0000000003"_s).debitos, 3000 + 250);
        conferirPartidas();
    }
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"LCTOCTB"_s, u"DATALCTOCTB"_s,
                                              u"CONTACTBDEB = 1150 and "
                                              "CHAVEORIGEM = 'MS0000000002'"_s)
                  .toDate(),
              QDate(2024, 3, 6));

    // Posted alone, an exit posts its complement lines with their own amounts, also when its tax
    // lines post nothing.
    for (const auto& [chave, debitos] : {std::pair{"1", 19000}, std::pair{"2", 750}}) {
        const QString origem = u"MS000000000"_s + QLatin1String(chave);
        executar(u"delete from LCTOCTB where CHAVEORIGEM = :pOrigem"_s, {origem});
        const auto resultado = rodar({.entradas = "0", .pagar = "0", .chave = chave});
        ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
        EXPECT_EQ(saldo(origem).debitos, debitos) << chave;
    }
    conferirPartidas();
}

}  // namespace
