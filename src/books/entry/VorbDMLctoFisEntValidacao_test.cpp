#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/data/GerenteImportacao.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class ValidacaoEntrada : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        natureza({.cfop = 1101});
        natureza({.cfop = 1556});
        nDMConexao().ExecuteCommand(u"update CFOP set APURAIPI = '1' where CODIGOCFOP in (1101, 1556)"_s);
    }
    // The book on its screen, with a document typed and one tax line that matches its value.
    TVorbDMLctoFisEnt& livroComDocumento() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        modulo->SetVisual(true);
        TnClientDataSet& cds = modulo->nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
        cds.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
        cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(pessoa);
        cds.FieldByName(u"NUMERONF").SetValue(10);
        cds.FieldByName(u"ESPECIENF").SetText(u"NF"_s);
        cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
        cds.FieldByName(u"DATAEMISSAO").SetValue(QDate(2024, 3, 9));
        cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1000);
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(1);
        cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
        linha(modulo->PegarDMLctoFisImposto(), 1102, 1000);
        return *modulo;
    }
    static void linha(TVorbDMLctoFisImposto& grade, int cfop, double contabil) {
        lancarLinhaImposto(grade, {.cfop = cfop, .contabil = contabil});
    }
    static void completar() {
        nDMConexao().ExecuteCommand(
            u"update LCTOFISENT set CODIGOTIPODCTOSINTEGRA = 1, MEIOPAGAMENTO = 90, DATAEMISSAO = "
            "DATALCTOFIS"_s);
    }
    static int documentos() { return quantos(u"LCTOFISENT"_s, u"CHAVELCTOFISENT"_s); }
};

TEST_F(ValidacaoEntrada, AWrongDocumentIsRefusedOnTheFieldToCorrect) {
    struct Caso {
        const char* nome;
        std::function<void(TVorbDMLctoFisEnt&)> errar;
        QString campo;
        QString mensagem;
    };
    const auto valor = [](const char* campo, const QVariant& v) {
        return [campo, v](TVorbDMLctoFisEnt& livro) {
            livro.nClientDataSet().FieldByName(QLatin1String(campo)).SetValue(v);
        };
    };
    const std::vector<Caso> casos = {
        {"after the period", valor("DATALCTOFIS", QDate(2024, 4, 1)), u"DATALCTOFIS"_s,
         u"A data de lançamento está fora do período selecionado, para selecionar novo período "
         "pressione F8!\nO mesmo compreende de 01/03/2024 a 31/03/2024."_s},
        {"before the period",
         [](TVorbDMLctoFisEnt& livro) {
             livro.nClientDataSet().FieldByName(u"DATAEMISSAO").SetValue(QDate(2024, 2, 1));
             livro.nClientDataSet().FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 2, 29));
         },
         u"DATALCTOFIS"_s,
         u"A data de lançamento está fora do período selecionado, para selecionar novo período "
         "pressione F8!\nO mesmo compreende de 01/03/2024 a 31/03/2024."_s},
        {"issued after booking", valor("DATAEMISSAO", QDate(2024, 3, 11)), u"DATAEMISSAO"_s,
         u"A data de emissão não pode ser superior a data de escrituração!"_s},
        {"number zero", valor("NUMERONF", 0), u"NUMERONF"_s,
         u"O número do documento deve ser maior que zero!"_s},
        {"no payment after 2012", valor("INDPAGTO", u"9"_s), u"INDPAGTO"_s,
         u"A utilização do indicador de pagamento 'Sem pagamento' só é permitida até 30/06/2012!"_s},
        {"no fiscal effect outside PE", valor("CDSITUACAO", 99), u"CDSITUACAO"_s,
         u"Situação do Documento Fiscal Inválida! A situação 'Sem Repercussão Fiscal' deve ser "
         "utilizada somente para Empresas do Estado de Pernambuco..."_s},
        {"ten-digit invoice number",
         [](TVorbDMLctoFisEnt& livro) {
             livro.nClientDataSet().FieldByName(u"CDMODELO").SetAsString(u"55"_s);
             livro.nClientDataSet().FieldByName(u"NUMERONF").SetValue(1234567890);
         },
         u"NUMERONF"_s, u"O número da Documento Fiscal deve conter até 9 caracteres."_s},
        {"no tax line", [](TVorbDMLctoFisEnt& livro) { livro.LimparLctoFisCFOP(); }, u"CodigoCFOP"_s,
         u"É obrigatório detalhar ao menos um tipo de imposto."_s},
        {"two IPI natures",
         [](TVorbDMLctoFisEnt& livro) {
             livro.LimparLctoFisCFOP();
             linha(livro.PegarDMLctoFisImposto(), 1101, 600);
             linha(livro.PegarDMLctoFisImposto(), 1556, 400);
         },
         u"CodigoCFOP"_s,
         u"Não é possível lançar duas Naturezas que apurem IPI no mesmo lançamento.\nÉ necessário "
         "separar o lançamento para cada Natureza com IPI."_s},
    };
    for (const Caso& caso : casos) {
        TVorbDMLctoFisEnt& livro = livroComDocumento();
        caso.errar(livro);
        const Erro erro = erroDe([&] { livro.nClientDataSet().Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.nome;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.nome;
        EXPECT_EQ(livro.nClientDataSet().State(), dsInsert) << caso.nome;
        livro.nClientDataSet().Cancel();
        Nutilform::DestruirTodosDM();
    }
    EXPECT_EQ(documentos(), 0);
}

TEST_F(ValidacaoEntrada, TheRulesLetTheirExceptionsThrough) {
    // A special-regime document may be issued after it is booked; a Pernambuco establishment may
    // book a document without fiscal effect; the null IPI and Funrural columns are stored as 0.
    nDMConexao().ExecuteCommand(u"update ESTAB set SIGLAESTADO = 'PE'"_s);
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    TnClientDataSet& cds = livro.nClientDataSet();
    cds.FieldByName(u"DATAEMISSAO").SetValue(QDate(2024, 3, 11));
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(8);
    // A field the screen keeps closed is not stored: no transport nature, no origin state.
    cds.FieldByName(u"SIGLAESTADOORIGEM").SetAsString(u"SC"_s);
    cds.Post();
    EXPECT_EQ(documentos(), 1);
    EXPECT_TRUE(cds.FieldByName(u"SIGLAESTADOORIGEM").IsNull());
    EXPECT_EQ(cds.FieldByName(u"VALORFUNRURAL").AsFloat(), 0.0);
    EXPECT_FALSE(cds.FieldByName(u"VALORIPI").IsNull());
    EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), u"0"_s);

    cds.Append();
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOPESSOA", "ESPECIENF",
                              "CODIGOTIPODCTOSINTEGRA", "MEIOPAGAMENTO"})
        cds.FieldByName(QLatin1String(campo))
            .SetValue(gravado(u"LCTOFISENT"_s, QLatin1String(campo), u"NUMERONF = 10"_s));
    cds.FieldByName(u"NUMERONF").SetValue(11);
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
    cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1000);
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(99);
    // A service invoice may carry a longer number.
    cds.FieldByName(u"CDMODELO").SetAsString(u"99"_s);
    cds.FieldByName(u"NUMERONF").SetValue(Q_INT64_C(123456789012));
    linha(livro.PegarDMLctoFisImposto(), 1102, 1000);
    cds.Post();
    EXPECT_EQ(documentos(), 2);
}

TEST_F(ValidacaoEntrada, LateBookkeepingComparesTheEntryDate) {
    nDMConexao().ExecuteCommand(
        u"insert into CFGEMPRESAFIS (CODIGOEMPRESA, ESCRITDOCEXTEMPORANEO) values (1, '1')"_s);
    UtilCfgEmpresaFis().LimparChaveConfig();
    struct Caso {
        QDate entrada;
        int situacao;
        QString campo;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {QDate(2024, 3, 8), 0, u"DATAEMISSAO"_s,
         u"A data de emissão não pode ser superior a data de entrada!"_s},
        {QDate(2024, 3, 10), 1, u"DATAENTRADA"_s,
         u"A data de entrada deve ser diferente da data de escrituração"_s},
        {QDate(2024, 3, 10), 7, u"DATAENTRADA"_s,
         u"A data de entrada deve ser diferente da data de escrituração"_s},
    };
    for (const Caso& caso : casos) {
        TnClientDataSet& cds = livroComDocumento().nClientDataSet();
        cds.FieldByName(u"DATAENTRADA").SetValue(caso.entrada);
        cds.FieldByName(u"CDSITUACAO").SetAsInteger(caso.situacao);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.situacao;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.situacao;
        cds.Cancel();
        Nutilform::DestruirTodosDM();
    }
    // An ordinary document may come in on the day it is booked.
    TnClientDataSet& cds = livroComDocumento().nClientDataSet();
    cds.FieldByName(u"DATAENTRADA").SetValue(QDate(2024, 3, 10));
    cds.Post();
    EXPECT_EQ(documentos(), 1);
    UtilCfgEmpresaFis().LimparChaveConfig();
}

TEST_F(ValidacaoEntrada, AChangedSupplierIsRefusedWhileTheDocumentHasTitles) {
    documento(Livro::Entrada, 5, QDate(2024, 3, 2));
    completar();
    nDMConexao().ExecuteCommand(
        u"insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (2, 'Outro', 'SC')"_s);
    nDMConexao().ExecuteCommand(
        u"insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, CHAVELCTOFISENT, "
        "NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB) values (1, 1, 1, 5, '1', :d, 1)"_s,
        {QDate(2024, 3, 2)});
    auto* livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
    ASSERT_NE(livro, nullptr);
    livro->Configurar();
    TnClientDataSet& cds = livro->nClientDataSet();
    cds.Edit();
    cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(2);
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_EQ(erro.campo, u"CODIGOPESSOA"_s);
    EXPECT_EQ(erro.mensagem,
              u"Existem duplicatas para este fornecedor e lançamento. Impossível "
              "alterar o fornecedor."_s);
    cds.Cancel();
}

TEST_F(ValidacaoEntrada, ACancelledSituationAsksAndZeroesTheDocument) {
    {
        TVorbDMLctoFisEnt& livro = livroComDocumento();
        TnClientDataSet& cds = livro.nClientDataSet();
        linha(livro.PegarDMLctoFisImposto(), 1101, 0);
        cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
        cds.FieldByName(u"VALORIPI").SetAsFloat(15);
        RespostasDialogo respostas;
        respostas.responder(u"Sim"_s, u"Documento Fiscal Cancelado/Denegado?"_s);
        cds.Post();
        EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), u"1"_s);
        EXPECT_EQ(cds.FieldByName(u"VALORCONTABIL").AsFloat(), 0.0);
        EXPECT_EQ(cds.FieldByName(u"VALORIPI").AsFloat(), 0.0);
        EXPECT_TRUE(livro.GetNotaCancelada());
        TnClientDataSet& linhas = livro.PegarDMLctoFisImposto().nClientDataSet();
        ASSERT_EQ(linhas.RecordCount(), 1);
        EXPECT_EQ(linhas.FieldByName(u"ValorContabilImposto").AsFloat(), 0.0);
        Nutilform::DestruirTodosDM();
    }
    // "Não" stores the document as typed; a voided number names itself.
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    TnClientDataSet& cds = livro.nClientDataSet();
    cds.FieldByName(u"NUMERONF").SetValue(12);
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(5);
    RespostasDialogo respostas;
    respostas.responder(u"Não"_s, u"Documento Fiscal Cancelado/Inutilizado?"_s);
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), u"0"_s);
    EXPECT_EQ(cds.FieldByName(u"VALORCONTABIL").AsFloat(), 1000.0);
    EXPECT_FALSE(livro.GetNotaCancelada());
}

TEST_F(ValidacaoEntrada, AZeroValueDocumentIsOfferedToBeCancelled) {
    natureza({.cfop = 1604});
    {
        // The user keeps it as typed.
        TVorbDMLctoFisEnt& livro = livroComDocumento();
        livro.nClientDataSet().FieldByName(u"VALORCONTABIL").SetAsFloat(0);
        RespostasDialogo respostas;
        respostas.responder(u"Não"_s, u"Documento Fiscal Cancelado/Denegado?"_s);
        EXPECT_TRUE(erroDe([&] { livro.ChecarCancelamento(); }).mensagem.isEmpty());
        EXPECT_EQ(livro.nClientDataSet().FieldByName(u"CANCELADA").AsString(), u"0"_s);
        livro.nClientDataSet().Cancel();
        Nutilform::DestruirTodosDM();
    }
    {
        // The grid maintenance editor marks it without asking.
        TVorbDMLctoFisEnt& livro = livroComDocumento();
        livro.SetManutencaoTela(true);
        livro.nClientDataSet().FieldByName(u"VALORCONTABIL").SetAsFloat(0);
        RespostasDialogo respostas;
        livro.ChecarCancelamento();
        EXPECT_EQ(livro.nClientDataSet().FieldByName(u"CANCELADA").AsString(), u"1"_s);
        EXPECT_TRUE(livro.GetNotaCancelada());
        EXPECT_TRUE(respostas.perguntas().isEmpty());
        livro.nClientDataSet().Cancel();
        Nutilform::DestruirTodosDM();
    }
    // A fixed-asset credit line leaves the cancellation as the user set it, whatever the situation.
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    livro.LimparLctoFisCFOP();
    linha(livro.PegarDMLctoFisImposto(), 1604, 0);
    TnClientDataSet& cds = livro.nClientDataSet();
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(2);
    cds.FieldByName(u"CANCELADA").SetAsString(u"1"_s);
    RespostasDialogo respostas;
    livro.ChecarCancelamento();
    EXPECT_TRUE(respostas.perguntas().isEmpty());
    EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), u"1"_s);
    EXPECT_EQ(cds.FieldByName(u"VALORCONTABIL").AsFloat(), 1000.0);
    cds.Cancel();
}

TEST_F(ValidacaoEntrada, ARepeatedDocumentIsKeptOnlyWhenTheUserConfirms) {
    documento(Livro::Entrada, 5, QDate(2024, 3, 2));
    completar();
    nDMConexao().ExecuteCommand(u"update LCTOFISENT set NUMERONF = 10"_s);
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    TnClientDataSet& cds = livro.nClientDataSet();
    {
        RespostasDialogo respostas;
        respostas.responder(u"Não"_s, u"Documento existente"_s);
        EXPECT_THROW(cds.Post(), EnAbort);
        // The typed document is dropped and the stored one shown.
        EXPECT_EQ(cds.State(), dsBrowse);
        EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 5);
    }
    EXPECT_EQ(documentos(), 1);
    cds.Append();
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOPESSOA", "CODIGOTIPODCTOSINTEGRA"})
        cds.FieldByName(QLatin1String(campo)).SetAsInteger(1);
    cds.FieldByName(u"NUMERONF").SetValue(10);
    cds.FieldByName(u"ESPECIENF").SetText(u"NF"_s);
    cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
    cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1000);
    linha(livro.PegarDMLctoFisImposto(), 1102, 1000);
    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s, u"Documento existente"_s);
    cds.Post();
    EXPECT_EQ(documentos(), 2);
}

TEST_F(ValidacaoEntrada, WithheldTaxesNeedANatureThatWithholds) {
    documento(Livro::Entrada, 5, QDate(2024, 3, 2));
    completar();
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISENTRETIDO (CODIGOEMPRESA, CHAVELCTOFISENTRETIDO, CODIGOPESSOA, NUMERONF, "
        "ESPECIENF, DATALCTOFIS, DATAEMISSAO, VALORCONTABIL, CODIGOESTAB, CODIGOCFOP, "
        "CHAVELCTOFISENT, DATAHORALCTOFIS, ORIGEMDADO) values (1, 1, 1, 5, 'NF', :d, :d, 1000, 1, 1102, "
        "5, :h, 2)"_s,
        {QDate(2024, 3, 2), QDateTime(QDate(2024, 3, 2), QTime(10, 0))});
    auto* livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
    ASSERT_NE(livro, nullptr);
    livro->Configurar();
    TnClientDataSet& cds = livro->nClientDataSet();
    linha(livro->PegarDMLctoFisImposto(), 1102, 1000);
    cds.Edit();
    cds.FieldByName(u"COMPLHIST").SetAsString(u"alterado"_s);
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_TRUE(erro.campo.isEmpty());
    EXPECT_EQ(erro.mensagem,
              u"Este documento fiscal possui lançamentos retidos vinculados! Para "
              "executar esta operação utilize uma natureza que apura retidos!"_s);
    cds.Cancel();

    nDMConexao().ExecuteCommand(u"update CFOP set APURAIRRFRET = '1' where CODIGOCFOP = 1102"_s);
    ControleCFOP().CarregarCFOP(empresa, estab, 1102, true);
    Nutilform::DestruirTodosDM();
    livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
    livro->Configurar();
    linha(livro->PegarDMLctoFisImposto(), 1102, 1000);
    livro->nClientDataSet().Edit();
    livro->nClientDataSet().FieldByName(u"COMPLHIST").SetAsString(u"alterado"_s);
    livro->nClientDataSet().Post();
    EXPECT_EQ(gravado(u"LCTOFISENT"_s, u"COMPLHIST"_s, u"CHAVELCTOFISENT = 5"_s), QVariant(u"alterado"_s));
}

// The establishment types one of model and SINTEGRA type, and the other follows it: a SPED filer
// the model, any other the type. A SPED filer cannot store a document without its model.
TEST_F(ValidacaoEntrada, ModelAndSintegraTypeFollowTheOneTheEstablishmentTypes) {
    struct Caso {
        bool sped;
        const char* modelo;
        int tipo;
        const char* modeloGravado;
        int tipoGravado;  // 0: none
    };
    const Caso casos[] = {
        {true, "55", 1, "55", 55},   {true, "2D", 1, "2D", 60}, {true, "1B", 55, "1B", 1},
        {true, "XX", 55, "XX", 0},   {false, "55", 1, "1", 1},  {false, "", 57, "57", 57},
        {false, "01", 60, "2D", 60}, {false, "55", 5, "", 5},
    };
    int numero = 20;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.sped << " " << caso.modelo << " " << caso.tipo);
        if (caso.sped)
            operanteSPED();
        else
            semSPED();
        TVorbDMLctoFisEnt& livro = livroComDocumento();
        TnClientDataSet& cds = livro.nClientDataSet();
        cds.FieldByName(u"NUMERONF").SetValue(++numero);
        cds.FieldByName(u"CDMODELO").SetAsString(QLatin1String(caso.modelo));
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(caso.tipo);
        cds.Post();
        const QString condicao = u"NUMERONF = %1"_s.arg(numero);
        EXPECT_EQ(gravado(u"LCTOFISENT"_s, u"CDMODELO"_s, condicao).toString(),
                  QLatin1String(caso.modeloGravado));
        const QVariant tipo = gravado(u"LCTOFISENT"_s, u"CODIGOTIPODCTOSINTEGRA"_s, condicao);
        EXPECT_EQ(tipo.isNull() ? 0 : tipo.toInt(), caso.tipoGravado);
        Nutilform::DestruirTodosDM();
    }

    operanteSPED();
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    livro.nClientDataSet().FieldByName(u"CDMODELO").Clear();
    EXPECT_EQ(erroDe([&] { livro.nClientDataSet().Post(); }).campo, u"CDMODELO"_s);
    livro.nClientDataSet().Cancel();
}

// On the insertion screen of an establishment that sends no SINTEGRA files the kind is hidden:
// the document is stored as kind 99 from a third party.
TEST_F(ValidacaoEntrada, TheInsertionScreenWithoutSintegraStoresKind99) {
    nDMConexao().ExecuteCommand(
        u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, USASINTEGRA) values (1, 1, 0)"_s);
    AtualizarConfiguracaoEstabFis(empresa, estab);
    for (const int usaSintegra : {0, 2}) {
        SCOPED_TRACE(usaSintegra);
        nDMConexao().ExecuteCommand(u"update CFGESTABFIS set USASINTEGRA = :p"_s, {usaSintegra});
        AtualizarConfiguracaoEstabFis(empresa, estab);
        TVorbDMLctoFisEnt& livro = livroComDocumento();
        livro.SetFormInsercao(true);
        TnClientDataSet& cds = livro.nClientDataSet();
        cds.FieldByName(u"NUMERONF").SetValue(30 + usaSintegra);
        cds.FieldByName(u"EMITENTENF").SetAsString(u"P"_s);
        cds.Post();
        const QString condicao = u"NUMERONF = %1"_s.arg(30 + usaSintegra);
        EXPECT_EQ(gravado(u"LCTOFISENT"_s, u"CODIGOTIPODCTOSINTEGRA"_s, condicao).toInt(),
                  usaSintegra ? 1 : 99);
        EXPECT_EQ(gravado(u"LCTOFISENT"_s, u"EMITENTENF"_s, condicao).toString(),
                  usaSintegra ? u"P"_s : u"T"_s);
        Nutilform::DestruirTodosDM();
    }
}

// After an import each imported document that repeats an older one is reported to the import
// item; past 300 the whole list goes to a file of the temporary folder.
TEST_F(ValidacaoEntrada, AnImportReportsItsRepeatedDocuments) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    const auto inserir = [](qint64 chave, int numero, int estabDocumento) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, "
            "CODIGOESTAB, CODIGOPESSOA, NUMERONF, "
            "ESPECIENF, DATALCTOFIS, VALORCONTABIL) values (1, "
            ":pChave, :pEstab, 1, :pNumero, 'NF', :pData, "
            "10)"_s,
            {chave, estabDocumento, numero, QDate(2024, 3, 5)});
    };
    struct Caso {
        int antigos;  // older documents that the imported one repeats
        int mensagens;
        bool arquivo;
    };
    const Caso casos[] = {{0, 0, false}, {2, 2, false}, {300, 300, false}, {301, 304, true}};
    qint64 chave = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.antigos);
        nDMConexao().ExecuteCommand(u"delete from LCTOFISENT"_s);
        for (int i = 0; i < caso.antigos; ++i) inserir(++chave, 77, estab);
        inserir(++chave, 77, 2);  // another establishment's document is no repetition
        const qint64 importado = chave + 1000;
        inserir(importado, 77, estab);
        inserir(importado + 1, 78, estab);
        chave = importado + 1;

        TnGerenteImportacao gerente;
        TnItemImportacao item(gerente, u"entradas.txt"_s);
        auto* livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>();
        ASSERT_NE(livro, nullptr);
        livro->Configurar();
        livro->SetChaveImportacao(importado);
        EXPECT_EQ(livro->ValidarImportacao(&item), caso.antigos == 0);
        EXPECT_EQ(livro->ChaveImportacao(), 0);
        const auto& mensagens = gerente.Mensagens();
        ASSERT_EQ(mensagens.size(), caso.mensagens);
        for (const auto& mensagem : mensagens) EXPECT_EQ(mensagem.tipo, TnTipoMensagemImportacao::Erro);
        if (caso.antigos == 2) {
            EXPECT_EQ(
                mensagens[0].texto,
                u"Documento Fiscal duplicado (Entrada): Empresa 1 | Chave atual. %1 | Chave "
                "velha. %2 | Estab. 1 | Fornecedor 1 | Nro. 77 | Esp. NF | Ser.  | Sub. "_s.arg(importado)
                    .arg(importado - 1002));
        }
        const QStringList arquivos =
            QDir(Nutil::PegarDirTemp()).entryList({u"duplEntrada*.txt"_s}, QDir::Files);
        ASSERT_EQ(arquivos.size(), caso.arquivo ? 1 : 0);
        if (caso.arquivo) {
            EXPECT_EQ(mensagens[301].texto, u"+ de 300 duplicidades"_s);
            EXPECT_EQ(mensagens[302].texto, u"Existem 301 documentos duplicados"_s);
            const QString arquivo = Nutil::PegarDirTemp() + arquivos.first();
            EXPECT_EQ(mensagens[303].texto, u"Para ver todos consulte o arquivo "_s + arquivo);
            QFile lista(arquivo);
            ASSERT_TRUE(lista.open(QIODevice::ReadOnly | QIODevice::Text));
            EXPECT_EQ(QString::fromUtf8(lista.readAll()).split(u'\n', Qt::SkipEmptyParts).size(),
                      302);  // the column names and the 301 pairs
        }
        Nutilform::DestruirTodosDM();
    }
    // Without an import item the messages go nowhere.
    EnviarMensagemImportacaoLctoFis(nullptr, u"ninguém ouve"_s);
    Nutil::setFolderRoot(QString());
}

// When the screen closes after documents were inserted on it, a user who confers (or any user
// while the rights control is off) is offered the conference.
TEST_F(ValidacaoEntrada, TheScreenOffersTheConferenceOfWhatWasInsertedOnIt) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    TnConfig::reload();
    const QString pergunta = u"Deseja conferir os lançamentos digitados?"_s;
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    bool podeFechar = true;
    const auto perguntas = [&](const char* resposta) {
        RespostasDialogo respostas;
        if (resposta) respostas.responder(QString::fromUtf8(resposta), pergunta);
        livro.DoFormCloseQuery(podeFechar);
        return respostas.perguntas().size();
    };
    EXPECT_EQ(perguntas(nullptr), 0);  // nothing inserted yet
    livro.nClientDataSet().Post();
    EXPECT_TRUE(livro.TeveInsercao());
    EXPECT_TRUE(TVorbDMLctoFisEnt::DireitoLctoConferencia());
    EXPECT_EQ(perguntas("Não"), 1);
    EXPECT_EQ(perguntas("Sim"), 1);  // the conference process is not installed: nothing more
    EXPECT_TRUE(podeFechar);

    entrarSemDireitos();
    TnDMDireitoUsuario& direitos = Ndmdireitousuario_u::nDMDireitoUsuario();
    EXPECT_FALSE(TVorbDMLctoFisEnt::DireitoLctoConferencia());
    EXPECT_EQ(perguntas(nullptr), 0);
    direitos.SetControleSuspenso(true);
    EXPECT_EQ(perguntas("Não"), 1);
    direitos.SetControleSuspenso(false);
    direitos.GravarDireito(2, u"DireitoLctoConferencia"_s, TnDMDireitoUsuario::Concedido);
    direitos.Recarregar();
    EXPECT_EQ(perguntas("Não"), 1);

    Nutil::setUsuarioLogado(0, QString());
    direitos.Recarregar();
    TnConfig::reload();
    Nutil::setFolderRoot(QString());
    TnConfig::reload();
}

}  // namespace
