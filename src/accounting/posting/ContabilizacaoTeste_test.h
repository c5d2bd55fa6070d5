#pragma once

// A company with a chart of accounts, a history and accounting tables, and entries, exits and
// title payments written by SQL, for the tests of the posting engine and of the period runs.

#include <QDate>
#include <QString>
#include <vector>

#include "accounting/posting/VorbDPContabiliza.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/ControleEstab.h"
#include "testing/CadastroTeste_test.h"

struct LinhaTeste {
    int natureza;       // 1 debit, -1 credit
    qint64 conta;       // 0: typed
    const char* regra;  // value rule
    int historico = 0;  // 0: none
    const char* complemento = "";
    const char* modo = "1";  // MODOINFORMARGERENCIAL
    bool rateio = false;
};

class ContabilizacaoTeste : public CadastroTeste {
  protected:
    static constexpr int empresa = 1;
    static constexpr int estab = 1;
    static constexpr int pessoa = 7;

    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(empresa, QStringLiteral("ALFA"));
        inserirEstab(empresa, estab, QStringLiteral("Matriz"));
        executar("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTABILIZA) values (1, 1, 1)");
        executar(
            "insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (7, 'Fornecedor Beta', 'SC')");
        for (const int cfop : {1102, 1933, 5102, 5933})
            executar(
                QStringLiteral("insert into CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) values "
                               "(1, 1, %1, 'Natureza')")
                    .arg(cfop));
        for (const qint64 conta : {1101, 1150, 2101, 3101}) conta_(conta, "A");
        conta_(1199, "S");
        executar("insert into HISTCTB (CODIGOEMPRESA, CODIGOHISTCTB, DESCRHISTCTB) values (1, 10, 'Compra')");
        ControleEstab().LimparChave();
        TnDPContabiliza::ContadorRegistros() = 0;
    }

    static void executar(const QString& sql, const ValoresSql& valores = {}) {
        nDMConexao().ExecuteCommand(sql, valores);
    }
    static void executar(const char* sql) { executar(QString::fromUtf8(sql)); }
    static void conta_(qint64 conta, const char* tipo) {
        executar(
            QStringLiteral("insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, TIPOCONTA) values "
                           "(1, :pConta, :pClassif, :pTipo)"),
            {conta, QString::number(conta), QString::fromLatin1(tipo)});
    }

    // Table `codigo` (form 1 analytic, 2 per day, 3 per month) with its lines in order.
    static void tabela(int codigo, const std::vector<LinhaTeste>& linhas, int forma = 1) {
        executar(QStringLiteral("insert into TABELACTBFIS (CODIGOEMPRESA, CODIGOTABCTBFIS, DESCRTABCTBFIS, "
                                "FORMATABCTBFIS) values (1, :pTabela, 'Tabela', :pForma)"),
                 {codigo, forma});
        int seq = 0;
        for (const LinhaTeste& l : linhas)
            executar(
                QStringLiteral("insert into TABELACTBFISLCTOCTB (CODIGOEMPRESA, CODIGOTABCTBFIS, SEQ, "
                               "NATURLCTOCTB, CONTACTB, CODIGOHISTCTB, COMPLHISTCTB, REGRAVALORLCTOCTB, "
                               "MODOINFORMARGERENCIAL, EXIGERATEIO) values (1, :pTabela, :pSeq, :pNatureza, "
                               ":pConta, :pHist, :pCompl, :pRegra, :pModo, :pRateio)"),
                {codigo, ++seq, l.natureza, l.conta ? QVariant(l.conta) : QVariant(),
                 l.historico ? QVariant(l.historico) : QVariant(), QString::fromUtf8(l.complemento),
                 QString::fromUtf8(l.regra), QString::fromLatin1(l.modo),
                 l.rateio ? QStringLiteral("1") : QStringLiteral("0")});
    }
    // The usual table: the document's value from the supplier's account to the stock, and its
    // taxes (ICMS and ISS) from the stock to the recoverable taxes.
    static void tabelaPadrao(int codigo = 5) {
        tabela(codigo, {{1, 1101, "vlrContabil", 10, "NF [numnf] de [NOMEPESSOA] [NUMACORDO]"},
                        {-1, 2101, "vlrContabil"},
                        {1, 1150, "vlrICMS+vlrISS"},
                        {-1, 1101, "vlrICMS+vlrISS"}});
    }

    // A document of the book ("ENT" or "SAI") with tax lines (kind, CFOP, accounting value, tax).
    struct LinhaImpostoTeste {
        int tipo;
        int cfop;
        double contabil;
        double imposto;
        int tabela = 5;
    };
    static void documento(const QString& livro, qint64 chave, const QDate& data,
                          const std::vector<LinhaImpostoTeste>& linhas) {
        double total = 0;
        for (const auto& l : linhas) total += l.contabil;
        executar(QStringLiteral(
                     "insert into LCTOFIS%1 (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOESTAB, CODIGOPESSOA, "
                     "NUMERONF, ESPECIENF, DATALCTOFIS, VALORCONTABIL) values (1, :pChave, 1, 7, :pNumero, "
                     "'NF', :pData, :pTotal)")
                     .arg(livro),
                 {chave, chave, data, total});
        for (const auto& l : linhas)
            executar(QStringLiteral(
                         "insert into LCTOFIS%1CFOP (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOCFOP, TIPOIMPOSTO, "
                         "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                         "VALORIMPOSTO, CODIGOTABCTBFIS) values (1, :pChave, :pCFOP, :pTipo, 10, :pData, "
                         "1, :pContabil, :pBase, :pImposto, :pTabela)")
                         .arg(livro),
                     {chave, l.cfop, l.tipo, data, l.contabil, l.contabil, l.imposto, l.tabela});
    }

    // Runs the shared engine on one record, as the books do.
    struct Postagem {
        QString origem = QStringLiteral("A");
        qint64 chave = 1;
        int tabela = 5;
        QDate data = QDate(2024, 3, 10);
        bool individual = false;
        bool gravar = true;
        QString valor{};  // "pValorLctoFis"
        bool mensais = false;
        qint64 chaveDuplicata = 0;
        QString parcela{};
        int seqPgto = 0;
    };
    static TVorbDPContabiliza& motor() {
        auto* m = Nutilform::CriarDM<TVorbDPContabiliza>(QStringLiteral("TVorbDPContabiliza"));
        if (!m) throw std::runtime_error("motor ausente");
        return *m;
    }
    static TVorbDPContabiliza& postar(const Postagem& p, bool inicializar = true) {
        TVorbDPContabiliza& m = motor();
        if (inicializar) m.Inicializar();
        m.LimparParamsINI();
        const auto set = [&m](const char* nome, const QString& valor) {
            m.Param(QString::fromLatin1(nome)).SetAsString(valor);
        };
        set("pCodigoEmpresa", QString::number(empresa));
        set("pCodigoEstab", QString::number(estab));
        set("pOrigem", p.origem);
        set("pChave", QString::number(p.chave));
        set("pCodigoTabCtbFis", QString::number(p.tabela));
        set("pIndividual", p.individual ? QStringLiteral("1") : QStringLiteral("0"));
        set("pGravarLctoCtb", p.gravar ? QStringLiteral("1") : QStringLiteral("0"));
        set("pCodigoPessoa", QString::number(pessoa));
        set("pNomePessoa", QStringLiteral("Fornecedor Beta"));
        set("pNumeroNF", QString::number(p.chave));
        set("pDataLctoFis", p.data.isValid() ? p.data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        set("pValorLctoFis", p.valor);
        set("pSomentePartidasMensais", p.mensais ? QStringLiteral("1") : QStringLiteral("0"));
        set("pChaveDuplicata", QString::number(p.chaveDuplicata));
        set("pNumeroParcela", p.parcela);
        set("pSeqPgto", QString::number(p.seqPgto));
        m.Executar();
        return m;
    }

    // Debits and credits (in cents) of the postings of an origin key, and how many there are.
    struct Saldo {
        qint64 debitos = 0;
        qint64 creditos = 0;
        int linhas = 0;
    };
    static Saldo saldo(const QString& chaveOrigem) {
        Saldo s;
        const auto cursor = nDMConexao().ExecuteQuery(
            QStringLiteral(
                "select CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB from LCTOCTB where CODIGOEMPRESA = 1 "
                "and CHAVEORIGEM = :pChave"),
            {chaveOrigem});
        while (cursor->next()) {
            const qint64 centavos = std::llround(cursor->value(2).toDouble() * 100);
            if (!cursor->value(0).isNull()) s.debitos += centavos;
            if (!cursor->value(1).isNull()) s.creditos += centavos;
            ++s.linhas;
        }
        return s;
    }
    // Every posted record balances.
    static void conferirPartidas() {
        const auto cursor = nDMConexao().ExecuteQuery(
            QStringLiteral("select distinct CHAVEORIGEM from LCTOCTB where CODIGOEMPRESA = 1"));
        while (cursor->next()) {
            const Saldo s = saldo(cursor->value(0).toString());
            EXPECT_EQ(s.debitos, s.creditos) << cursor->value(0).toString().toStdString();
        }
    }
    static int linhasLctoCtb() {
        return TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("LCTOCTB"), QStringLiteral("CHAVELCTOCTB"),
                                                QString());
    }
};
