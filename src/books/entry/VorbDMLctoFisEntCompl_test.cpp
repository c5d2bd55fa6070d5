#include "books/entry/VorbDMLctoFisEntCompl.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/ControleICMSBA.h"

using namespace Qt::StringLiterals;

namespace {

class LinhasComplementares : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 40;
    const QDate data{2024, 3, 10};

    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        produto(100);
        documento(Livro::Entrada, chave, data);
        operacoesComplementares(1102, {100, 200, 534, 537, 683, 4100, 30300});
    }

    TVorbDMLctoFisEntCompl& linhas(qint64 documento = chave) {
        auto& m =
            abrirDetalheEnt<TVorbDMLctoFisEntCompl>(u"TVorbDMLctoFisEntCompl"_s, documento, data, {1102});
        m.CarregarNF(documento);
        return m;
    }
    static TnClientDataSet& nova(TVorbDMLctoFisEntCompl& m, qint64 operacao, double base = 100,
                                 double aliquota = 10) {
        return novaLinhaComplementar(m.nClientDataSet(), operacao, 1102, base, aliquota, true);
    }
    static void regra(qint64 operacao, const QVariant& aliquota, const char* coluna, const char* formula,
                      int sequencia = 1) {
        nDMConexao().ExecuteCommand(
            u"insert into CFOPCOMPLREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, "
            u"SEQUENCIA, "
            u"ALIQUOTA, %1) values (1, 1, 1102, :pOperacao, :pSeq, :pAliquota, :pFormula)"_s.arg(
                QLatin1String(coluna)),
            {operacao, sequencia, aliquota, QString::fromUtf8(formula)});
    }
    static int gravadas() { return quantos(u"LCTOFISENTCOMPL"_s, u"SEQ"_s); }
};

TEST_F(LinhasComplementares, DescriptionAndMenuActions) {
    conferirDescricoes({"TVorbDMLctoFisEntCompl", "TVorbDCLctoFisEntCompl"});
    if (HasFatalFailure()) return;
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(u"actTVorbDMLctoFisEntCompl"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"20 Movimentos\\10 Entradas"_s);
    EXPECT_EQ(acao->Caption(), u"Complementares"_s);
    EXPECT_EQ(acao->MenuIndex(), 30);
    const TnAction* consulta = lista.FindAction(u"actTVorbDCLctoFisEntCompl"_s);
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->Category(), u"02 Movimentos\\10 Entradas\\00 Consultas"_s);
    // "Carregar Valores" is the web screen's only.
    const TnAction* carregar = linhas().AcoesTela()->FindAction(u"ActSugerirParametros"_s);
    ASSERT_NE(carregar, nullptr);
    EXPECT_EQ(carregar->Caption(), u"Carregar Valores"_s);
    EXPECT_EQ(carregar->ShortCut(), u"Ctrl+Shift+C"_s);
    EXPECT_TRUE(carregar->CriarHTTP());
    EXPECT_EQ(carregar->DadoAdicional(), u"custom"_s);
    EXPECT_FALSE(carregar->Visible());
}

// Each posted line takes its operation off the list; the screen ends when none is left.
TEST_F(LinhasComplementares, OperationsOfferedUntilNoneIsLeft) {
    nDMConexao().ExecuteCommand(u"delete from CFOPCOMPL where CODIGOOPERACAOFIS not in (100, 200)"_s);
    TVorbDMLctoFisEntCompl& m = linhas();
    EXPECT_EQ(m.CodigosOperacaoDisponiveis(), (QList<qint64>{100, 200}));
    TnClientDataSet& cds = m.nClientDataSet();
    cds.Append();
    m.ConfigurarAutoValor(cds);
    EXPECT_EQ(cds.FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt(), 100);
    EXPECT_EQ(cds.FieldByName(u"ORIGEM").AsInteger(), 2);
    cds.Cancel();
    nova(m, 100).Post();
    EXPECT_EQ(m.CodigosOperacaoDisponiveis(), (QList<qint64>{200}));
    m.SetAutoInsert(true);
    EXPECT_FALSE(m.VerificarFimOperacoes());
    EXPECT_TRUE(m.AutoInsert());
    EXPECT_FALSE(m.FimOperacoes());
    nova(m, 200).Post();
    EXPECT_TRUE(m.FimOperacoes());
    EXPECT_TRUE(m.VerificarFimOperacoes());
    EXPECT_FALSE(m.AutoInsert());
    EXPECT_EQ(gravadas(), 2);
    // Read again for the document: the stored lines' operations are taken.
    m.LimparChaveConfig();
    m.CarregarNF(chave);
    EXPECT_TRUE(m.CodigosOperacaoDisponiveis().isEmpty());
}

TEST_F(LinhasComplementares, Validation) {
    struct Caso {
        const char* nome;
        qint64 operacao;
        const char* campo;  // set before the post
        QVariant valor;
        const char* erroCampo;  // empty: stored
        const char* erro;
    };
    const Caso casos[] = {
        {"stored", 100, "CFOPSAIDA", 5102, "", ""},
        {"exit CFOP 6108", 100, "CFOPSAIDA", 6108, "", ""},
        {"exit CFOP of an entry", 100, "CFOPSAIDA", 1102, "CFOPSAIDA",
         "CFOP de Saída deve ser válido e iniciar por 5 ou 6!"},
        {"exit CFOP of three digits", 100, "CFOPSAIDA", 510, "CFOPSAIDA",
         "CFOP de Saída deve ser válido e iniciar por 5 ou 6!"},
        {"operation the CFOP does not allow", 300, "SEQ", 1, "CODIGOOPERACAOFIS",
         "Código de Operação Complementar inválido!"},
        {"negative base", 100, "BASECALCULOCOMPL", -1, "BASECALCULOCOMPL",
         "Valor menor que zero é inválido para este campo!"},
        {"credit complement 6", 100, "COMPLCREDITO", 6, "", ""},
        {"credit complement 99", 100, "COMPLCREDITO", 99, "", ""},
        {"credit complement 7", 100, "COMPLCREDITO", 7, "COMPLCREDITO", "Complemento de crédito inválido!"},
        {"SC operation without SC ICMS", 683, "SEQ", 1, "CODIGOOPERACAOFIS",
         "Empresa não está configurada para apurar ICMS!"},
        {"PA operation without PA ICMS", 4100, "SEQ", 1, "CODIGOOPERACAOFIS",
         "Empresa não está configurada para apurar ICMS!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nDMConexao().ExecuteCommand(u"delete from LCTOFISENTCOMPL"_s);
        TVorbDMLctoFisEntCompl& m = linhas();
        TnClientDataSet& cds = nova(m, c.operacao);
        cds.FieldByName(QLatin1String(c.campo)).SetValue(c.valor);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QLatin1String(c.erroCampo));
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(c.erro));
        EXPECT_EQ(gravadas(), *c.erroCampo ? 0 : 1);
        if (cds.State() != dsBrowse) cds.Cancel();
    }
}

// The screen follows the establishment: exit CFOP for SC, complement of credit for DF filers.
TEST_F(LinhasComplementares, FieldsFollowTheEstablishment) {
    TVorbDMLctoFisEntCompl& m = linhas();
    TnClientDataSet& cds = nova(m, 100);
    m.ConfigurarCampo(cds);
    EXPECT_TRUE(m.EdVisibleField(u"CFOPSAIDA"_s));  // the head office is in SC
    EXPECT_FALSE(m.EdEnabledField(u"COMPLCREDITO"_s));
    // The rate always has its button, the base only in Bahia.
    EXPECT_TRUE(m.EdButtonField(u"ALIQCOMPL"_s));
    EXPECT_FALSE(m.EdButtonField(u"BASECALCULOCOMPL"_s));
    nDMConexao().ExecuteCommand(u"update ESTAB set SIGLAESTADO = 'DF'"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAICMSDF, APURAICMSDF) values (1, 1, :pData, '1')"_s,
        {QDate(2023, 1, 1)});
    m.ConfigurarCampo(cds);
    EXPECT_FALSE(m.EdVisibleField(u"CFOPSAIDA"_s));
    EXPECT_TRUE(m.EdEnabledField(u"COMPLCREDITO"_s));
    // Operation 8219, typed, asks for the product.
    cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(8219);
    cds.FieldByName(u"CODIGOOPERACAOFIS").DoControlChange();
    EXPECT_TRUE(m.EdRequiredField(u"CODIGOPRODUTO"_s));
    cds.Cancel();
}

TEST_F(LinhasComplementares, LineWithoutOperationIsDroppedSilently) {
    TVorbDMLctoFisEntCompl& m = linhas();
    TnClientDataSet& cds = nova(m, 100);
    cds.FieldByName(u"CODIGOOPERACAOFIS").Clear();
    EXPECT_THROW(cds.Post(), EnAbort);
    EXPECT_EQ(gravadas(), 0);
}

// The value typed from base and rate: a formula of the exact rate wins over the one for every
// rate; a result of 0 keeps the value; without formula base x rate, truncated for 533 to 536.
TEST_F(LinhasComplementares, ValueByRuleOrBaseAndRate) {
    regra(200, 12, "REGRAVALORCOMPL", "vlrContICMS * 2");
    regra(200, QVariant(), "REGRAVALORCOMPL", "999", 2);
    regra(100, QVariant(), "REGRAVALORCOMPL", "0");
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        u"CODIGOESTAB, DATALCTOFIS, VALORCONTABILIMPOSTO) values (1, :pChave, 1102, 1, 12, 1, :pData, 40)"_s,
        {chave, data});
    struct Caso {
        qint64 operacao;
        double base;
        double aliquota;
        double esperado;
    };
    const Caso casos[] = {
        {534, 100.99, 17, 17.16},  // truncated
        {537, 100.99, 17, 17.17},  // rounded
        {200, 100, 10, 80},        // the rule of rate 12: accounting value 40 x 2
        {100, 100, 10, 5},         // a rule giving 0 keeps the value typed
    };
    TVorbDMLctoFisEntCompl& m = linhas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao);
        TnClientDataSet& cds = nova(m, c.operacao, c.base, c.aliquota);
        cds.FieldByName(u"VALORCOMPL").SetAsFloat(c.operacao == 100 ? 5 : 0);
        entrar(cds, "VALORCOMPL");
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"VALORCOMPL").AsFloat(), c.esperado);
        cds.Cancel();
    }
    // A change of base or rate recomputes a value already there, rounded.
    TnClientDataSet& cds = nova(m, 537, 100, 10);
    cds.FieldByName(u"ALIQCOMPL").SetAsFloat(17.5);
    EXPECT_DOUBLE_EQ(cds.FieldByName(u"VALORCOMPL").AsFloat(), 17.5);
    cds.Cancel();
}

// The base a new line is offered is what the document's value leaves over the other lines.
TEST_F(LinhasComplementares, BaseSuggestion) {
    struct Caso {
        std::vector<double> bases;
        double esperado;
    };
    qint64 outro = chave;
    for (const Caso& c : {Caso{{300, 200}, 500}, Caso{{700, 400}, 0}, Caso{{}, 1000}}) {
        // Each case on a document of its own.
        documento(Livro::Entrada, ++outro, data);
        TVorbDMLctoFisEntCompl& m = linhas(outro);
        qint64 operacao = 100;
        for (double base : c.bases) nova(m, operacao++ == 100 ? 100 : 200, base).Post();
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(534);
        entrar(cds, "BASECALCULOCOMPL");
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"BASECALCULOCOMPL").AsFloat(), c.esperado);
        cds.Cancel();
    }
    // A line with a product has its rate cleared when the base is entered.
    TVorbDMLctoFisEntCompl& m = linhas();
    TnClientDataSet& cds = nova(m, 100, 100, 10);
    cds.FieldByName(u"CODIGOPRODUTO").SetAsLargeInt(100);
    entrar(cds, "BASECALCULOCOMPL");
    EXPECT_DOUBLE_EQ(cds.FieldByName(u"ALIQCOMPL").AsFloat(), 0);
    cds.Cancel();
}

// Bahia anticipation: internal rate on the base less the external rate on the base, unrounded.
TEST_F(LinhasComplementares, BahiaAnticipation) {
    if (nDMConexao().ExecuteCommand(
            u"update ESTADO set ALIQICMSINTERNA = 20.5, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'BA'"_s) ==
        0)
        nDMConexao().ExecuteCommand(
            u"insert into ESTADO (SIGLAESTADO, NOMEESTADO, ALIQICMSINTERNA, ALIQICMSEXTERNA) values "
            u"('BA', 'Bahia', 20.5, 12)"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOICMSBA (CODIGOEMPRESA, CODIGOESTAB, DATAICMSBA, APURAICMSBA, ANTECIPACAOTRIB) "
        u"values (1, 1, :pData, '1', 0)"_s,
        {QDate(2023, 1, 1)});
    ControleICMSBADestroy();
    TVorbDMLctoFisEntCompl& m = linhas();
    TnClientDataSet& cds = nova(m, 30300, 1000, 0);
    cds.FieldByName(u"VALORCOMPL").SetAsFloat(0);
    entrar(cds, "VALORCOMPL");
    EXPECT_DOUBLE_EQ(cds.FieldByName(u"VALORCOMPL").AsFloat(), 85);
    // The calculator: gross 1000 x 20.5 %, less the document's credit.
    TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA calculo{1000, 20.5, 120, {}};
    EXPECT_DOUBLE_EQ(calculo.ValorBruto(), 205);
    EXPECT_DOUBLE_EQ(calculo.ValorRecolher(), 85);
    m.AplicarCalculoAntecipacaoBA({100, 20.5, 50, {}});
    EXPECT_DOUBLE_EQ(cds.FieldByName(u"VALORCOMPL").AsFloat(), 0);
    cds.Cancel();
    ControleICMSBADestroy();
}

}  // namespace
