#include "books/entry/VorbDMLctoFisImposto.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include "books/entry/LctoFisTeste_test.h"

#include "framework/app/Acoes.h"
#include "framework/app/ControleUsuario.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleEstab.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class GradeImpostos : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        natureza({.cfop = 1102});
        natureza({.cfop = 1101});
        natureza({.cfop = 2101});
        natureza({.cfop = 2102});
        natureza({.cfop = 1933, .icms = true, .iss = true});
        natureza({.cfop = 1353, .icms = false, .iss = true});
        natureza({.cfop = 5102});
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
    }
    TVorbDMLctoFisImposto& grade(QChar origem = QLatin1Char('A')) {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisImposto>(nullptr, u"Teste"_s);
        if (!modulo) throw std::runtime_error("grade não criada");
        modulo->SetOrigemLcto(origem);
        modulo->Abrir();
        modulo->SetCodigoPessoa(pessoa);
        return *modulo;
    }
    struct Linha {
        int cfop = 1102;
        int tipo = 1;
        double aliquota = 17;
        double contabil = 1000;
        double base = 1000;
        double isentas = 0;
        double outras = 0;
    };
    // A declined question ends the post silently; the tests see this text instead.
    static inline const QString abortado = u"(abortado)"_s;
    static Erro lancar(TVorbDMLctoFisImposto& g, const Linha& l) {
        TnClientDataSet& cds = g.nClientDataSet();
        cds.Append();
        Erro erro = erroDe([&] {
            try {
                cds.FieldByName(u"CodigoCFOP").SetAsInteger(l.cfop);
                cds.FieldByName(u"TipoImposto").SetAsInteger(l.tipo);
                cds.FieldByName(u"AliqImposto").SetAsFloat(l.aliquota);
                cds.FieldByName(u"ValorContabilImposto").SetAsFloat(l.contabil);
                cds.FieldByName(u"BaseCalculoImposto").SetAsFloat(l.base);
                cds.FieldByName(u"ValorImposto").SetAsFloat(l.base * l.aliquota / 100);
                cds.FieldByName(u"IsentasImposto").SetAsFloat(l.isentas);
                cds.FieldByName(u"OutrasImposto").SetAsFloat(l.outras);
                cds.Post();
            } catch (const EnAbort&) {
                throw EnError(abortado);
            }
        });
        if (cds.State() != dsBrowse) cds.Cancel();
        return erro;
    }
};

TEST_F(GradeImpostos, DescriptionAndMenuAction) {
    const DescricaoModulo* descricao = DescricoesRegistradas().procurar(u"TVorbDMLctoFisImposto"_s);
    ASSERT_NE(descricao, nullptr);
    EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList());
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(u"actTVorbDMLctoFisImposto"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"02 Movimentos"_s);
    EXPECT_EQ(acao->Caption(), u"Lançamento de NF"_s);
    EXPECT_EQ(acao->VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);
    EXPECT_FALSE(acao->ControlaDireito());
}

TEST_F(GradeImpostos, ANewLineTakesTheDocumentsCompanyAndEstablishmentElseTheSelections) {
    TVorbDMLctoFisImposto& g = grade();
    TnClientDataSet& cds = g.nClientDataSet();
    const auto empresaEstab = [&] {
        cds.Append();
        const QPair<int, int> lidos(cds.FieldByName(u"CodigoEmpresa").AsInteger(),
                                    cds.FieldByName(u"CodigoEstab").AsInteger());
        cds.Cancel();
        return lidos;
    };
    EXPECT_EQ(empresaEstab(), qMakePair(empresa, estab));

    TnClientDataSet documento(u"cdsDocumento"_s);
    documento.FieldDefs().Add(u"CODIGOEMPRESA"_s, ftInteger);
    documento.FieldDefs().Add(u"CODIGOESTAB"_s, ftInteger);
    documento.CreateDataSet();
    documento.Append();
    documento.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
    documento.FieldByName(u"CODIGOESTAB").SetAsInteger(2);
    g.SetDataSetMain(&documento);
    EXPECT_EQ(empresaEstab(), qMakePair(empresa, 2));
    // A document still without its establishment leaves it to the selection.
    documento.FieldByName(u"CODIGOESTAB").Clear();
    EXPECT_EQ(empresaEstab(), qMakePair(empresa, estab));
    g.SetDataSetMain(nullptr);
}

TEST_F(GradeImpostos, PersonDataFollowTheDocumentsPerson) {
    nDMConexao().ExecuteCommand(
        u"update ESTADO set ALIQICMSINTERNA = 17, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'SC'"_s);
    nDMConexao().ExecuteCommand(u"update PESSOA set INSCRESTAD = '0', INSCRPROD = '250.123.456'"_s);
    TVorbDMLctoFisImposto& g = grade();
    EXPECT_EQ(g.EstadoFornecedor(), u"SC"_s);
    EXPECT_TRUE(g.FornecedorNacional());
    EXPECT_EQ(g.AliqInterna(), 17.0);
    EXPECT_EQ(g.AliqExterna(), 12.0);
    EXPECT_EQ(g.InscrEstad(), u"250.123.456"_s);  // the rural producer's

    nDMConexao().ExecuteCommand(
        u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, TIPOINSCR) values (2, 'Exterior', "
        "'EX', 4)"_s);
    g.SetCodigoPessoa(2);
    EXPECT_FALSE(g.FornecedorNacional());
    EXPECT_EQ(g.InscrEstad(), QString());
    g.SetCodigoPessoa(99);  // no such person: the national defaults
    EXPECT_TRUE(g.FornecedorNacional());
    EXPECT_EQ(g.EstadoFornecedor(), QString());
}

TEST_F(GradeImpostos, LineRulesNameTheNatureField) {
    TVorbDMLctoFisImposto& g = grade();
    ASSERT_EQ(lancar(g, {}).mensagem, QString());
    const std::pair<Linha, const char*> casos[] = {
        {{.cfop = 0}, "É obrigatório o preenchimento da natureza."},
        {{}, "Esta natureza e Alíquota estão duplicados para este Imposto!"},
        {{.tipo = 2}, "Esta natureza não apura ISS!"},
        {{.cfop = 1353, .tipo = 1}, "Esta natureza não apura ICMS."},
        {{.tipo = 3}, "Esta natureza não apura ICMS e ISS."},
        {{.cfop = 5102}, "Código de Operação Fiscal (CFOP) inválido para Entradas."},
    };
    for (const auto& [linha, mensagem] : casos) {
        const Erro erro = lancar(g, linha);
        EXPECT_EQ(erro.campo, u"CodigoCFOP"_s) << mensagem;
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(mensagem));
    }
    // Another rate of the same CFOP is another line.
    EXPECT_EQ(lancar(g, {.aliquota = 17.49}).mensagem, QString());
    EXPECT_EQ(g.nClientDataSet().RecordCount(), 2);
    // A line edited without changing its key is not its own duplicate; moved onto another's, it is.
    TnClientDataSet& cds = g.nClientDataSet();
    cds.First();
    cds.Edit();
    cds.FieldByName(u"OutrasImposto").SetAsFloat(0);
    EXPECT_EQ(erroDe([&] { cds.Post(); }).mensagem, QString());
    cds.Edit();
    cds.FieldByName(u"AliqImposto").SetAsFloat(cds.FieldByName(u"AliqImposto").AsFloat() == 17 ? 17.49 : 17);
    EXPECT_EQ(erroDe([&] { cds.Post(); }).mensagem,
              u"Esta natureza e Alíquota estão duplicados para este Imposto!"_s);
    cds.Cancel();

    TVorbDMLctoFisImposto& saida = *Nutilform::CriarDM<TVorbDMLctoFisImposto>();
    saida.Abrir();
    const Erro erro = lancar(saida, {.cfop = 1102});
    EXPECT_EQ(erro.mensagem, u"Código de Operação Fiscal (CFOP) inválido para Saídas."_s);
}

TEST_F(GradeImpostos, QuestionsOnStateAndDifferenceLeaveTheLineUnpostedWhenDeclined) {
    TVorbDMLctoFisImposto& g = grade();
    {
        RespostasDialogo respostas;
        respostas.responder(u"Não"_s, u"Estado do fornecedor igual ao Estado da empresa"_s);
        const Erro erro = lancar(g, {.cfop = 2102});
        EXPECT_EQ(erro.mensagem, abortado);
        EXPECT_EQ(g.nClientDataSet().RecordCount(), 0);
        EXPECT_EQ(respostas.textosPerguntas(),
                  QStringList{u"Estado do fornecedor igual ao Estado da empresa. As naturezas de operações "
                              u"dentro do Estado "
                              "são representadas pelos CFOPs 1.000 até 1.999. Confirma essa CFOP?"_s});
    }
    {
        RespostasDialogo respostas;
        respostas.responder(u"Sim"_s, u"resulta em valor diferente de zero"_s);
        EXPECT_EQ(lancar(g, {.contabil = 1000, .base = 800}).mensagem, QString());
        EXPECT_EQ(g.nClientDataSet().RecordCount(), 1);
    }
}

TEST_F(GradeImpostos, TotalsByTaxAndTheDocumentCheck) {
    nDMConexao().ExecuteCommand(u"update CFOP set APURAIPI = '1' where CODIGOCFOP in (1101, 2101)"_s);
    TVorbDMLctoFisImposto& g = grade();
    EXPECT_EQ(erroDe([&] { g.ValidarDadoExternoLcto(); }).mensagem,
              u"É obrigatório detalhar ao menos um tipo de imposto."_s);
    ASSERT_EQ(lancar(g, {.contabil = 1000, .base = 800, .isentas = 200}).mensagem, QString());
    ASSERT_EQ(lancar(g, {.cfop = 1933, .tipo = 3, .aliquota = 5, .contabil = 500, .base = 500}).mensagem,
              QString());
    ASSERT_EQ(lancar(g, {.cfop = 1101, .aliquota = 12, .contabil = 300, .base = 300}).mensagem, QString());
    EXPECT_EQ(g.TotalValorContabil(), 1800.0);
    EXPECT_EQ(g.TotalValorContabilICMS(), 1800.0);
    EXPECT_EQ(g.TotalValorContabilISS(), 500.0);
    EXPECT_EQ(g.TotalValorIsentasICMS(), 200.0);
    EXPECT_EQ(g.TotalValorOutrasICMS(), 500.0);  // the ISS/ICMS line's whole value
    EXPECT_EQ(g.TotalValorImpostoISS(), 25.0);
    EXPECT_EQ(g.TotalValorContabilIPI(), 300.0);
    EXPECT_TRUE(g.ApuraIPI());
    EXPECT_EQ(g.CFOPcomIPI(), 1101);
    EXPECT_FALSE(g.BloquearIPI());
    EXPECT_FALSE(g.CFOPTransporte());
    ASSERT_EQ(lancar(g, {.cfop = 1353, .tipo = 2, .aliquota = 0, .contabil = 0, .base = 0}).mensagem,
              QString());
    EXPECT_TRUE(g.CFOPTransporte());
    EXPECT_FALSE(g.CFOPComunicacao());

    g.SetTotalNF(1800);
    EXPECT_EQ(erroDe([&] { g.ValidarDadoExternoLcto(); }).mensagem, QString());
    ASSERT_EQ(lancar(g, {.cfop = 2101, .aliquota = 12, .contabil = 100, .base = 100}).mensagem, QString());
    EXPECT_TRUE(g.BloquearIPI());
    g.SetTotalNF(1900);
    const Erro erro = erroDe([&] { g.ValidarDadoExternoLcto(); });
    EXPECT_EQ(erro.campo, u"CodigoCFOP"_s);
    EXPECT_TRUE(erro.mensagem.startsWith(u"Não é possível lançar duas Naturezas que apurem IPI"_s));
}

}  // namespace

namespace {

TEST_F(GradeImpostos, TotalsRowFollowsTheLinesAndTheValueBeingTyped) {
    TVorbDMLctoFisImposto& g = grade();
    const auto total = [&](QStringView campo) { return g.cdsTotal().FieldByName(campo).AsFloat(); };
    ASSERT_EQ(lancar(g, {.contabil = 1000, .base = 1000}).mensagem, QString());
    ASSERT_EQ(lancar(g, {.aliquota = 12, .contabil = 500, .base = 500}).mensagem, QString());
    EXPECT_EQ(total(u"ValorContabilImposto"), 1500.0);
    EXPECT_EQ(total(u"BaseCalculoImposto"), 1500.0);

    TnClientDataSet& cds = g.nClientDataSet();
    cds.First();
    cds.Edit();
    cds.FieldByName(u"BaseCalculoImposto").SetAsFloat(cds.FieldByName(u"BaseCalculoImposto").AsFloat() - 20);
    EXPECT_EQ(total(u"BaseCalculoImposto"), 1480.0);
    cds.Cancel();
    EXPECT_EQ(total(u"BaseCalculoImposto"), 1500.0);
    cds.Delete();
    EXPECT_EQ(total(u"ValorContabilImposto"), cds.FieldByName(u"ValorContabilImposto").AsFloat());
}

TEST_F(GradeImpostos, EstablishmentTypingConfigurationAndIssqnRate) {
    nDMConexao().ExecuteCommand(
        u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, DIGLCTOFISENT) values (1, 1, '1;3')"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, ALIQISSQN) values "
        "(1, 1, :d, '1', 2.5)"_s,
        {QDate(2024, 1, 1)});
    nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    TVorbDMLctoFisImposto& g = grade();
    g.Configurar();
    EXPECT_FALSE(g.IgnorarBaseCalculoICMS());
    EXPECT_TRUE(g.IgnorarAliquotaICMS());
    EXPECT_FALSE(g.IgnorarValorImpostoICMS());
    EXPECT_TRUE(g.IgnorarIsentasICMS());
    EXPECT_TRUE(g.IgnorarOutrasICMS());
    EXPECT_EQ(g.ValorAliqISSQN(), 2.5);
}

}  // namespace

namespace {

// The typing flow, driven as a screen drives it: Enter and Exit of each column in line order.
class DigitacaoGrade : public GradeImpostos {
  protected:
    void SetUp() override {
        GradeImpostos::SetUp();
        nDMConexao().ExecuteCommand(
            u"update ESTADO set ALIQICMSINTERNA = 17, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'SC'"_s);
    }
    static TnField& campo(TVorbDMLctoFisImposto& g, const char* nome) {
        return g.nClientDataSet().FieldByName(QLatin1String(nome));
    }
    // Types the CFOP, then passes every column, keeping what the grid proposes unless told.
    static void digitarLinha(TVorbDMLctoFisImposto& g, int cfop, const QVariant& contabil = {}) {
        TnClientDataSet& cds = g.nClientDataSet();
        if (cds.State() == dsBrowse) cds.Append();
        campo(g, "CodigoCFOP").SetAsInteger(cfop);
        g.nClientDataSetCodigoCFOPDefIntExit(campo(g, "CodigoCFOP"));
        g.nClientDataSetValorContabilImpostoDefIntEnter(campo(g, "ValorContabilImposto"));
        if (contabil.isValid()) campo(g, "ValorContabilImposto").SetValue(contabil);
        g.nClientDataSetValorContabilImpostoDefIntExit(campo(g, "ValorContabilImposto"));
        g.nClientDataSetBaseCalculoImpostoDefIntEnter(campo(g, "BaseCalculoImposto"));
        g.nClientDataSetAliqImpostoDefIntEnter(campo(g, "AliqImposto"));
        g.nClientDataSetValorImpostoDefIntEnter(campo(g, "ValorImposto"));
        g.nClientDataSetIsentasImpostoDefIntEnter(campo(g, "IsentasImposto"));
        g.nClientDataSetOutrasImpostoDefIntEnter(campo(g, "OutrasImposto"));
    }
};

TEST_F(DigitacaoGrade, ALineIsProposedFromTheDocumentAndANewOneOpensUntilItIsDistributed) {
    TVorbDMLctoFisImposto& g = grade();
    g.SetTotalNF(1000);
    digitarLinha(g, 1102, 600.0);
    EXPECT_EQ(campo(g, "TipoImposto").AsInteger(), 1);
    EXPECT_EQ(campo(g, "BaseCalculoImposto").AsFloat(), 600.0);
    EXPECT_EQ(campo(g, "AliqImposto").AsFloat(), 17.0);  // the internal rate: supplier in the same state
    EXPECT_EQ(campo(g, "ValorImposto").AsFloat(), 102.0);
    EXPECT_EQ(campo(g, "IsentasImposto").AsFloat(), 0.0);
    EXPECT_EQ(campo(g, "OutrasImposto").AsFloat(), 0.0);
    g.nClientDataSet().Post();
    EXPECT_TRUE(g.AutoInsert());

    TnClientDataSet& cds = g.nClientDataSet();
    cds.Append();  // what the screen does with the automatic insert on
    EXPECT_EQ(campo(g, "CodigoCFOP").AsInteger(), 1102);
    EXPECT_EQ(campo(g, "TipoImposto").AsInteger(), 1);
    campo(g, "AliqImposto").SetAsFloat(12);
    g.nClientDataSetValorContabilImpostoDefIntEnter(campo(g, "ValorContabilImposto"));
    EXPECT_EQ(campo(g, "ValorContabilImposto").AsFloat(), 400.0);
    g.nClientDataSetBaseCalculoImpostoDefIntEnter(campo(g, "BaseCalculoImposto"));
    campo(g, "BaseCalculoImposto").SetAsFloat(300);
    g.nClientDataSetValorImpostoDefIntEnter(campo(g, "ValorImposto"));
    EXPECT_EQ(campo(g, "ValorImposto").AsFloat(), 36.0);
    campo(g, "BaseCalculoImposto").SetAsFloat(350);  // the tax follows the base
    EXPECT_EQ(campo(g, "ValorImposto").AsFloat(), 42.0);
    g.nClientDataSetIsentasImpostoDefIntEnter(campo(g, "IsentasImposto"));
    EXPECT_EQ(campo(g, "IsentasImposto").AsFloat(), 50.0);
    g.nClientDataSetOutrasImpostoDefIntEnter(campo(g, "OutrasImposto"));
    EXPECT_EQ(campo(g, "OutrasImposto").AsFloat(), 0.0);
    cds.Post();
    EXPECT_FALSE(g.AutoInsert());
    EXPECT_EQ(g.TotalValorContabil(), 1000.0);
}

TEST_F(DigitacaoGrade, ValuesTheEstablishmentDoesNotTypeAndAZeroValueAreSkipped) {
    nDMConexao().ExecuteCommand(
        u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, DIGLCTOFISENT) values (1, 1, '1')"_s);
    TVorbDMLctoFisImposto& g = grade();
    g.Configurar();
    digitarLinha(g, 1102, 500.0);
    EXPECT_EQ(campo(g, "BaseCalculoImposto").AsFloat(), 500.0);
    for (const char* nome : {"AliqImposto", "ValorImposto", "IsentasImposto", "OutrasImposto"})
        EXPECT_EQ(campo(g, nome).AsFloat(), 0.0) << nome;
    g.nClientDataSet().Cancel();

    nDMConexao().ExecuteCommand(u"delete from CFGESTABFIS"_s);
    g.LimparChaveConfig();
    g.Configurar();
    digitarLinha(g, 1102, 0.0);
    EXPECT_EQ(campo(g, "BaseCalculoImposto").AsFloat(), 0.0);
    EXPECT_EQ(campo(g, "AliqImposto").AsFloat(), 0.0);
    g.nClientDataSet().Cancel();
}

TEST_F(DigitacaoGrade, ACfopWithoutIcmsSendsTheValueWhereItsDifferenceGoes) {
    nDMConexao().ExecuteCommand(
        u"insert into CFGCFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, ALIQICMS, REGRABASEICMS, "
        "DESTINODIFICMS) values (1, 1, 1102, 999.99, '0', 2)"_s);
    TVorbDMLctoFisImposto& g = grade();
    digitarLinha(g, 1102, 700.0);
    EXPECT_EQ(campo(g, "BaseCalculoImposto").AsFloat(), 0.0);
    EXPECT_EQ(campo(g, "ValorImposto").AsFloat(), 0.0);
    EXPECT_EQ(campo(g, "IsentasImposto").AsFloat(), 0.0);
    EXPECT_EQ(campo(g, "OutrasImposto").AsFloat(), 700.0);
    g.nClientDataSet().Cancel();

    // The fixed-asset credit CFOP carries only its tax value.
    natureza({.cfop = 1604});
    g.nClientDataSet().Append();
    campo(g, "CodigoCFOP").SetAsInteger(1604);
    EXPECT_EQ(campo(g, "TipoImposto").AsInteger(), 1);
    EXPECT_EQ(campo(g, "ValorContabilImposto").AsFloat(), 0.0);
    EXPECT_EQ(g.Ed().Focado(), u"ValorImposto"_s);
    g.nClientDataSet().Cancel();
}

}  // namespace

namespace {

TEST_F(DigitacaoGrade, TheBaseFollowsTheCfopsRuleFormula) {
    nDMConexao().ExecuteCommand(
        u"insert into CFGCFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, REGRABASEICMS) values (1, 1, "
        "1102, 'vlrContICMS*0,4')"_s);
    nDMConexao().ExecuteCommand(
        u"insert into CFGCFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, REGRABASEICMS) values (1, 1, "
        "1101, 'vlrContICMS*')"_s);
    TVorbDMLctoFisImposto& g = grade();
    digitarLinha(g, 1102, 250.0);
    EXPECT_EQ(campo(g, "BaseCalculoImposto").AsFloat(), 100.0);
    g.nClientDataSet().Cancel();
    const Erro erro = erroDe([&] { digitarLinha(g, 1101, 250.0); });
    EXPECT_TRUE(erro.mensagem.startsWith(
        u"Ocorreu um problema ao executar a fórmula para este campo.\r\nMensagem Original: "_s))
        << erro.mensagem.toStdString();
    g.nClientDataSet().Cancel();
}

// Leaving the last column stores the line and opens the next one until the document is
// distributed; then the cursor leaves the grid.
TEST_F(DigitacaoGrade, LeavingTheLastColumnStoresTheLineAndMovesOn) {
    TVorbDMLctoFisImposto& g = grade();
    TnClientDataSet& cds = g.nClientDataSet();
    g.SetTotalNF(1000);
    digitarLinha(g, 1102, 600.0);
    g.SetFocoRecuando(true);  // Shift+Tab out of the last column: nothing happens
    g.UltimoCampoExit();
    EXPECT_EQ(cds.State(), dsInsert);
    g.SetFocoRecuando(false);
    g.UltimoCampoExit();
    EXPECT_EQ(g.ValoresCopiados().value(u"ValorContabilImposto"_s).toDouble(), 600.0);
    ASSERT_EQ(cds.State(), dsInsert);  // the automatic insert: the rest is still to distribute
    EXPECT_EQ(cds.RecordCount(), 1);
    EXPECT_EQ(campo(g, "CodigoCFOP").AsInteger(), 1102);

    digitarLinha(g, 1101);
    EXPECT_EQ(campo(g, "ValorContabilImposto").AsFloat(), 400.0);
    g.UltimoCampoExit();
    EXPECT_EQ(cds.State(), dsBrowse);
    EXPECT_EQ(cds.RecordCount(), 2);
}

// A new document's first line starts from the last line stored, in the fields marked to copy.
TEST_F(DigitacaoGrade, CopiarValorStartsTheNextDocumentFromTheLastLine) {
    TVorbDMLctoFisImposto& g = grade();
    TnClientDataSet& cds = g.nClientDataSet();
    g.SetTotalNF(600);
    digitarLinha(g, 1102, 600.0);
    g.UltimoCampoExit();
    ASSERT_EQ(cds.State(), dsBrowse);
    // The owner empties the grid for the next document.
    g.SetManutencaoCFOP(true);
    while (!cds.IsEmpty()) cds.Delete();
    g.SetManutencaoCFOP(false);
    g.CopiarValor();
    EXPECT_EQ(cds.State(), dsBrowse);  // nothing is marked to copy
    campo(g, "CodigoCFOP").Definicao()->SetCopiarValor(true);
    g.CopiarValor();
    EXPECT_EQ(cds.State(), dsInsert);
    EXPECT_EQ(campo(g, "CodigoCFOP").AsInteger(), 1102);
    EXPECT_TRUE(campo(g, "ValorContabilImposto").IsNull());
    cds.Cancel();
    campo(g, "CodigoCFOP").Definicao()->SetCopiarValor(false);
}

// Where the cursor goes as a line is typed, by the line's state and its CFOP's configuration.
TEST_F(DigitacaoGrade, TheCursorSkipsWhatTheLineDoesNotNeed) {
    natureza({.cfop = 1604});
    for (const auto& [cfop, destino] : {std::pair{2101, 1}, std::pair{2102, 2}, std::pair{5102, 4}})
        nDMConexao().ExecuteCommand(
            u"insert into CFGCFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESTINODIFICMS) "
            "values (1, 1, :c, :d)"_s,
            {cfop, destino});
    TVorbDMLctoFisImposto& g = grade();
    TnClientDataSet& cds = g.nClientDataSet();
    cds.Append();
    const auto foco = [&g] { return g.Ed().Focado(); };

    g.nClientDataSetTipoImpostoDefIntEnter(campo(g, "TipoImposto"));
    EXPECT_EQ(foco(), u"CodigoCFOP"_s);  // no CFOP yet
    campo(g, "CodigoCFOP").SetAsInteger(1604);
    g.nClientDataSetTipoImpostoDefIntEnter(campo(g, "TipoImposto"));
    EXPECT_EQ(foco(), u"ValorImposto"_s);
    campo(g, "CodigoCFOP").SetAsInteger(1102);
    g.nClientDataSetBaseCalculoImpostoDefIntExit(campo(g, "BaseCalculoImposto"));
    EXPECT_EQ(foco(), u"ValorImposto"_s);  // an empty base

    struct Caso {
        int cfop;
        const char* foco;
        bool isentasZero;
        bool outrasZero;
    };
    for (const Caso& caso :
         {Caso{2101, "IsentasImposto", false, false}, Caso{2102, "OutrasImposto", true, false},
          Caso{5102, "CodigoTabCtbFis", true, true}}) {
        SCOPED_TRACE(caso.cfop);
        campo(g, "CodigoCFOP").SetAsInteger(caso.cfop);
        campo(g, "IsentasImposto").Clear();
        campo(g, "OutrasImposto").Clear();
        g.nClientDataSetValorImpostoDefIntExit(campo(g, "ValorImposto"));
        EXPECT_EQ(foco(), QLatin1String(caso.foco));
        EXPECT_EQ(!campo(g, "IsentasImposto").IsNull(), caso.isentasZero);
        EXPECT_EQ(!campo(g, "OutrasImposto").IsNull(), caso.outrasZero);
    }

    // A value typed before is kept and passed over while a new line is typed.
    campo(g, "IsentasImposto").SetAsFloat(5);
    g.nClientDataSetIsentasImpostoDefIntEnter(campo(g, "IsentasImposto"));
    EXPECT_EQ(foco(), u"OutrasImposto"_s);
    EXPECT_EQ(campo(g, "IsentasImposto").AsFloat(), 5.0);
    cds.Cancel();
}

// The codes the user types: a CFOP by its code as the grid shows it ("1.102"), with or without
// extension, or by the beginning of its description within the document's kind; a table by its code.
TEST_F(GradeImpostos, TypedTextsBecomeTheCodesTheyStandFor) {
    natureza({.cfop = 1102001});
    nDMConexao().ExecuteCommand(
        u"update CFOP set DESCRCFOP = 'Compra para comercialização' where CODIGOCFOP = 1102"_s);
    nDMConexao().ExecuteCommand(
        u"update CFOP set DESCRCFOP = 'Venda de mercadoria' where CODIGOCFOP = 5102"_s);
    struct Caso {
        char origem;
        const char* campo;
        const char* texto;
        QVariant esperado;  // null: the field left empty
        const char* erro;   // the refusal, when the text stands for nothing
    };
    const Caso casos[] = {
        {'A', "CodigoCFOP", "1.102", 1102, nullptr},
        {'A', "CodigoCFOP", " 1102 ", 1102, nullptr},
        {'A', "CodigoCFOP", "1.102.001", 1102001, nullptr},
        {'A', "CodigoCFOP", "compra", 1102, nullptr},
        {'A', "CodigoCFOP", "", QVariant(), nullptr},
        {'A', "CodigoCFOP", "1.999", QVariant(), "Natureza 1.999 não cadastrada para este estabelecimento."},
        // An entry does not find the exit CFOPs by their description; an exit does.
        {'A', "CodigoCFOP", "Venda", QVariant(), "Natureza \"Venda\" não encontrada."},
        {'B', "CodigoCFOP", "Venda", 5102, nullptr},
        {'A', "CodigoCFOP", "Natureza", QVariant(),
         "Mais de uma natureza começa com \"Natureza\": informe o código."},
        {'A', "CodigoTabCtbFis", "12", 12, nullptr},
        {'A', "CodigoTabCtbFis", "1.2", 12, nullptr},
        {'A', "CodigoTabCtbFis", "", QVariant(), nullptr},
    };
    for (const Caso& caso : casos) {
        TVorbDMLctoFisImposto& g = grade(QLatin1Char(caso.origem));
        TnClientDataSet& cds = g.nClientDataSet();
        cds.Append();
        TnField& campo = cds.FieldByName(QLatin1String(caso.campo));
        const Erro erro = erroDe([&] { campo.SetText(QString::fromUtf8(caso.texto)); });
        EXPECT_EQ(erro.mensagem, caso.erro ? QString::fromUtf8(caso.erro) : QString()) << caso.texto;
        if (caso.erro) {
            EXPECT_EQ(erro.campo, QLatin1String(caso.campo)) << caso.texto;
        }
        EXPECT_EQ(campo.IsNull() ? QVariant() : QVariant(campo.AsInteger()), caso.esperado) << caso.texto;
        cds.Cancel();
        Nutilform::DestruirDM(u"TVorbDMLctoFisImposto"_s, u"Teste"_s);
    }
    // A text that is no table code is refused on the table's field.
    TVorbDMLctoFisImposto& g = grade();
    g.nClientDataSet().Append();
    EXPECT_EQ(erroDe([&] { g.nClientDataSet().FieldByName(u"CodigoTabCtbFis").SetText(u"abc"_s); }).campo,
              u"CodigoTabCtbFis"_s);
    EXPECT_TRUE(g.nClientDataSet().FieldByName(u"CodigoTabCtbFis").IsNull());
    g.nClientDataSet().Cancel();
}

// The CFOP lookup offers the CFOPs of the document's kind only; the filter text is the one the
// lookup's dataset reads.
TEST_F(GradeImpostos, TheCfopLookupIsNarrowedToTheDocumentsKind) {
    const QString entrada =
        u"(not CODIGOCFOP like '5%') and (not CODIGOCFOP like '6%') and (not CODIGOCFOP like '7%')"_s;
    const QString saida =
        u"(not CODIGOCFOP like '1%') and (not CODIGOCFOP like '2%') and (not CODIGOCFOP like '3%')"_s;
    struct Caso {
        char origem;
        const char* campo;
        const char* filtro;
        QString esperado;
    };
    const Caso casos[] = {
        {'A', "CodigoCFOP", "", entrada},
        {'B', "CodigoCFOP", "", saida},
        {'A', "CodigoCFOP", "CODIGOESTAB = 1", u"CODIGOESTAB = 1 and "_s + entrada},
        // Without tables allowed per CFOP, every table may be chosen.
        {'A', "CodigoTabCtbFis", "CODIGOEMPRESA = 1", u"CODIGOEMPRESA = 1"_s},
        {'A', "TipoImposto", "x = 1", u"x = 1"_s},
    };
    for (const Caso& caso : casos) {
        TVorbDMLctoFisImposto& g = grade(QLatin1Char(caso.origem));
        EXPECT_EQ(g.MontarFiltroLookup(QLatin1String(caso.campo), QLatin1String(caso.filtro)), caso.esperado)
            << caso.origem << caso.campo;
        Nutilform::DestruirDM(u"TVorbDMLctoFisImposto"_s, u"Teste"_s);
    }
    TnDMClientDataSet& consulta = abrir(u"TVorbDCCFOP"_s);
    TnClientDataSet& cfops = consulta.nClientDataSet();
    cfops.SetFilter(entrada);
    cfops.SetFiltered(true);
    QList<int> vistos;
    for (cfops.First(); !cfops.Eof(); cfops.Next()) vistos << cfops.FieldByName(u"CODIGOCFOP").AsInteger();
    EXPECT_EQ(vistos, (QList<int>{1101, 1102, 1353, 1933, 2101, 2102}));
}

// A rate picked from the ICMS rates register reduces the base and sends the rest of the
// accounting value to other or exempt; ISS lines have no such rate.
TEST_F(DigitacaoGrade, ARatePickedFromTheRegisterReducesTheBase) {
    struct Caso {
        int tipo;
        double reducao, aliquota;
        int destino;
        double base, imposto, isentas, outras;
    };
    const Caso casos[] = {
        {1, 0, 12, 1, 1000, 120, 0, 0},
        {1, 41.6667, 12, 1, 583.33, 70, 0, 416.67},
        {1, 50, 18, 2, 500, 90, 500, 0},
        {2, 50, 18, 2, 1000, 50, 0, 0},  // left as typed
    };
    for (const Caso& caso : casos) {
        TVorbDMLctoFisImposto& g = grade();
        TnClientDataSet& cds = g.nClientDataSet();
        cds.Append();
        campo(g, "CodigoCFOP").SetAsInteger(caso.tipo == 1 ? 1102 : 1353);
        campo(g, "TipoImposto").SetAsInteger(caso.tipo);
        for (const auto& [nome, valor] :
             {std::pair{"ValorContabilImposto", 1000.0}, std::pair{"BaseCalculoImposto", 1000.0},
              std::pair{"AliqImposto", 5.0}, std::pair{"ValorImposto", 50.0},
              std::pair{"IsentasImposto", 0.0}, std::pair{"OutrasImposto", 0.0}})
            campo(g, nome).SetAsFloat(valor);
        g.AplicarAliquotaICMS(caso.reducao, caso.aliquota, caso.destino);
        EXPECT_NEAR(campo(g, "BaseCalculoImposto").AsFloat(), caso.base, 0.001) << caso.reducao;
        EXPECT_NEAR(campo(g, "AliqImposto").AsFloat(), caso.tipo == 1 ? caso.aliquota : 5.0, 0.001);
        EXPECT_NEAR(campo(g, "ValorImposto").AsFloat(), caso.imposto, 0.001) << caso.reducao;
        EXPECT_NEAR(campo(g, "IsentasImposto").AsFloat(), caso.isentas, 0.001) << caso.reducao;
        EXPECT_NEAR(campo(g, "OutrasImposto").AsFloat(), caso.outras, 0.001) << caso.reducao;
        cds.Cancel();
        Nutilform::DestruirDM(u"TVorbDMLctoFisImposto"_s, u"Teste"_s);
    }
}

// With the rights control on, a typist without the rights may not post a nature without
// extension, a line without accounting table or a table other than the CFOP's.
TEST_F(GradeImpostos, TheTypistsRightsGuardNaturesWithoutExtensionAndTheAccountingTable) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    TnConfig::reload();
    natureza({.cfop = 1102001, .tabelaContabil = 7});
    entrarSemDireitos();
    TnDMDireitoUsuario& direitos = Ndmdireitousuario_u::nDMDireitoUsuario();
    TVorbDMLctoFisImposto& g = grade();
    const auto comTabela = [&](int cfop, int tabela) {
        TnClientDataSet& cds = g.nClientDataSet();
        cds.Append();
        return erroDe([&] {
            cds.FieldByName(u"CodigoCFOP").SetAsInteger(cfop);
            cds.FieldByName(u"TipoImposto").SetAsInteger(1);
            cds.FieldByName(u"AliqImposto").SetAsFloat(0);
            cds.FieldByName(u"ValorContabilImposto").SetAsFloat(100);
            cds.FieldByName(u"BaseCalculoImposto").SetAsFloat(100);
            cds.FieldByName(u"ValorImposto").SetAsFloat(0);
            if (tabela) cds.FieldByName(u"CodigoTabCtbFis").SetAsInteger(tabela);
            cds.Post();
            cds.Delete();
        });
    };
    const auto cancelar = [&] {
        if (g.nClientDataSet().State() != dsBrowse) g.nClientDataSet().Cancel();
    };
    Erro erro = comTabela(1102, 0);
    EXPECT_EQ(erro.campo, u"CodigoCFOP"_s);
    EXPECT_EQ(erro.mensagem,
              u"Este usuário não tem permissão para efetuar lançamentos com naturezas "
              "sem extensão.\r\nEx: para 1.102 utilize 1.102.001"_s);
    cancelar();
    erro = comTabela(1102001, 3);
    EXPECT_EQ(erro.mensagem,
              u"Usuário sem permisão para lançar uma CFOP com a tabela contábil "
              "diferente da configurada!"_s);
    cancelar();
    direitos.GravarDireito(2, u"DireitoLctoNaturezaOutTabCtb"_s, TnDMDireitoUsuario::Concedido);
    direitos.Recarregar();
    erro = comTabela(1102001, 0);
    EXPECT_EQ(erro.campo, u"CodigoTabCtbFis"_s);
    EXPECT_EQ(erro.mensagem,
              u"Este usuário não tem permissão para efetuar lançamentos sem informar "
              "a tabela contábil."_s);
    cancelar();
    EXPECT_EQ(comTabela(1102001, 7).mensagem, QString());
    cancelar();

    Nutil::setUsuarioLogado(0, QString());
    direitos.Recarregar();
    TnConfig::reload();
    Nutil::setFolderRoot(QString());
    TnConfig::reload();
}

// Online posting: a user whose accounting period is closed may not change the lines of a posted
// document. The mode and the user's period are those of the establishment the document is posted
// under: its SCP branch when it names one.
TEST_F(GradeImpostos, OnlinePostingGuardsTheLinesUnderTheSCPBranchWhenTheDocumentNamesOne) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    TnConfig::reload();
    for (int e : {estab, 2}) {
        natureza({.cfop = 5102001, .tabelaContabil = 7, .estab = e});
        nDMConexao().ExecuteCommand(
            u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTABILIZA) values (1, :e, :m)"_s,
            {e, e == 2 ? 2 : 0});
        AtualizarConfiguracaoEstabFis(empresa, e);
    }
    entrarSemDireitos();
    // Establishment 2 is closed to the user's postings before April.
    Ndmcontroleusuario_u::ControleUsuario().SetLeitorLimites(
        [](TipoLimiteUsuario tipo, int, int, int e) -> std::optional<PeriodoLimiteUsuario> {
            if (tipo == TipoLimiteUsuario::Ctb && e == 2)
                return PeriodoLimiteUsuario{QDate(2024, 4, 1), QDate()};
            return std::nullopt;
        });
    TnClientDataSet documento(u"cdsDocumento"_s);
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOESTABSCP"})
        documento.FieldDefs().Add(QLatin1String(campo), ftInteger);
    documento.FieldDefs().Add(u"DATALCTOFIS"_s, ftDate);
    documento.CreateDataSet();
    documento.Append();
    documento.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
    documento.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
    documento.Post();
    TVorbDMLctoFisImposto& g = grade(QLatin1Char('B'));
    g.SetDataSetMain(&documento);
    struct Caso {
        int estab;
        int scp;  // 0: none
        bool recusada;
    };
    for (const Caso& caso :
         {Caso{estab, 0, false}, Caso{estab, 2, true}, Caso{2, 0, true}, Caso{2, estab, false}}) {
        documento.Edit();
        documento.FieldByName(u"CODIGOESTAB").SetAsInteger(caso.estab);
        if (caso.scp)
            documento.FieldByName(u"CODIGOESTABSCP").SetAsInteger(caso.scp);
        else
            documento.FieldByName(u"CODIGOESTABSCP").Clear();
        TnClientDataSet& cds = g.nClientDataSet();
        cds.Append();
        const Erro erro = erroDe([&] {
            cds.FieldByName(u"CodigoCFOP").SetAsInteger(5102001);
            cds.FieldByName(u"TipoImposto").SetAsInteger(1);
            cds.FieldByName(u"AliqImposto").SetAsFloat(0);
            cds.FieldByName(u"ValorContabilImposto").SetAsFloat(100);
            cds.FieldByName(u"BaseCalculoImposto").SetAsFloat(0);
            cds.FieldByName(u"ValorImposto").SetAsFloat(0);
            cds.FieldByName(u"OutrasImposto").SetAsFloat(100);
            cds.FieldByName(u"CodigoTabCtbFis").SetAsInteger(7);
            cds.Post();
            cds.Delete();
        });
        if (cds.State() != dsBrowse) cds.Cancel();
        documento.Cancel();
        const std::string quem = "estab " + std::to_string(caso.estab) + ", SCP " + std::to_string(caso.scp);
        if (!caso.recusada) {
            EXPECT_EQ(erro.mensagem, QString()) << quem;
            continue;
        }
        EXPECT_TRUE(erro.mensagem.startsWith(
            u"Na contabilização Online, sendo o usuário limitado no módulo da Contabilidade, não "
            "é possível alterar os dados do documento fiscal contabilizado.\r\n"_s))
            << quem << ": " << erro.mensagem.toStdString();
        EXPECT_TRUE(erro.mensagem.contains(u"filial 2"_s)) << quem;
    }
    g.SetDataSetMain(nullptr);

    Ndmcontroleusuario_u::ControleUsuario().SetLeitorLimites({});
    Nutil::setUsuarioLogado(0, QString());
    Ndmdireitousuario_u::nDMDireitoUsuario().Recarregar();
    Nutil::setFolderRoot(QString());
    TnConfig::reload();
}

}  // namespace
