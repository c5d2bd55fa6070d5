#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"
#include "testing/RespostasDialogo.h"

namespace {

class ValidacaoEntrada : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
        nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
        natureza({.cfop = 1102});
        natureza({.cfop = 1101});
        natureza({.cfop = 1556});
        nDMConexao().ExecuteCommand(
            QStringLiteral("update CFOP set APURAIPI = '1' where CODIGOCFOP in (1101, 1556)"));
    }
    // The book on its screen, with a document typed and one tax line that matches its value.
    TVorbDMLctoFisEnt& livroComDocumento() {
        auto* modulo = Nutilform::CriarDM<TVorbDMLctoFisEnt>(QStringLiteral("TVorbDMLctoFisEnt"));
        if (!modulo) throw std::runtime_error("livro não criado");
        modulo->Configurar();
        modulo->SetVisual(true);
        TnClientDataSet& cds = modulo->nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
        cds.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
        cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(pessoa);
        cds.FieldByName(u"NUMERONF").SetValue(10);
        cds.FieldByName(u"ESPECIENF").SetText(QStringLiteral("NF"));
        cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
        cds.FieldByName(u"DATAEMISSAO").SetValue(QDate(2024, 3, 9));
        cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1000);
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(1);
        cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
        linha(modulo->PegarDMLctoFisImposto(), 1102, 1000);
        return *modulo;
    }
    static void linha(TVorbDMLctoFisImposto& grade, int cfop, double contabil) {
        TnClientDataSet& cds = grade.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"CodigoEmpresa").SetAsInteger(empresa);
        cds.FieldByName(u"CodigoEstab").SetAsInteger(estab);
        cds.FieldByName(u"CodigoCFOP").SetAsInteger(cfop);
        cds.FieldByName(u"TipoImposto").SetAsInteger(1);
        cds.FieldByName(u"AliqImposto").SetAsFloat(0);
        cds.FieldByName(u"ValorContabilImposto").SetAsFloat(contabil);
        cds.FieldByName(u"BaseCalculoImposto").SetAsFloat(0);
        cds.FieldByName(u"IsentasImposto").SetAsFloat(0);
        cds.FieldByName(u"OutrasImposto").SetAsFloat(contabil);
        cds.Post();
    }
    static void completar() {
        nDMConexao().ExecuteCommand(QStringLiteral(
            "update LCTOFISENT set CODIGOTIPODCTOSINTEGRA = 1, MEIOPAGAMENTO = 90, DATAEMISSAO = "
            "DATALCTOFIS"));
    }
    static int documentos() {
        return quantos(QStringLiteral("LCTOFISENT"), QStringLiteral("CHAVELCTOFISENT"));
    }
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
        {"after the period", valor("DATALCTOFIS", QDate(2024, 4, 1)), QStringLiteral("DATALCTOFIS"),
         QString::fromUtf8(
             "A data de lançamento está fora do período selecionado, para selecionar novo período "
             "pressione F8!\nO mesmo compreende de 01/03/2024 a 31/03/2024.")},
        {"before the period",
         [](TVorbDMLctoFisEnt& livro) {
             livro.nClientDataSet().FieldByName(u"DATAEMISSAO").SetValue(QDate(2024, 2, 1));
             livro.nClientDataSet().FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 2, 29));
         },
         QStringLiteral("DATALCTOFIS"),
         QString::fromUtf8(
             "A data de lançamento está fora do período selecionado, para selecionar novo período "
             "pressione F8!\nO mesmo compreende de 01/03/2024 a 31/03/2024.")},
        {"issued after booking", valor("DATAEMISSAO", QDate(2024, 3, 11)), QStringLiteral("DATAEMISSAO"),
         QString::fromUtf8("A data de emissão não pode ser superior a data de escrituração!")},
        {"number zero", valor("NUMERONF", 0), QStringLiteral("NUMERONF"),
         QString::fromUtf8("O número do documento deve ser maior que zero!")},
        {"no payment after 2012", valor("INDPAGTO", QStringLiteral("9")), QStringLiteral("INDPAGTO"),
         QString::fromUtf8(
             "A utilização do indicador de pagamento 'Sem pagamento' só é permitida até 30/06/2012!")},
        {"no fiscal effect outside PE", valor("CDSITUACAO", 99), QStringLiteral("CDSITUACAO"),
         QString::fromUtf8(
             "Situação do Documento Fiscal Inválida! A situação 'Sem Repercussão Fiscal' deve ser "
             "utilizada somente para Empresas do Estado de Pernambuco...")},
        {"ten-digit invoice number",
         [](TVorbDMLctoFisEnt& livro) {
             livro.nClientDataSet().FieldByName(u"CDMODELO").SetAsString(QStringLiteral("55"));
             livro.nClientDataSet().FieldByName(u"NUMERONF").SetValue(1234567890);
         },
         QStringLiteral("NUMERONF"),
         QString::fromUtf8("O número da Documento Fiscal deve conter até 9 caracteres.")},
        {"no tax line", [](TVorbDMLctoFisEnt& livro) { livro.LimparLctoFisCFOP(); },
         QStringLiteral("CodigoCFOP"),
         QString::fromUtf8("É obrigatório detalhar ao menos um tipo de imposto.")},
        {"two IPI natures",
         [](TVorbDMLctoFisEnt& livro) {
             livro.LimparLctoFisCFOP();
             linha(livro.PegarDMLctoFisImposto(), 1101, 600);
             linha(livro.PegarDMLctoFisImposto(), 1556, 400);
         },
         QStringLiteral("CodigoCFOP"),
         QString::fromUtf8(
             "Não é possível lançar duas Naturezas que apurem IPI no mesmo lançamento.\nÉ necessário "
             "separar o lançamento para cada Natureza com IPI.")},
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
    nDMConexao().ExecuteCommand(QStringLiteral("update ESTAB set SIGLAESTADO = 'PE'"));
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    TnClientDataSet& cds = livro.nClientDataSet();
    cds.FieldByName(u"DATAEMISSAO").SetValue(QDate(2024, 3, 11));
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(8);
    cds.Post();
    EXPECT_EQ(documentos(), 1);
    EXPECT_EQ(cds.FieldByName(u"VALORFUNRURAL").AsFloat(), 0.0);
    EXPECT_FALSE(cds.FieldByName(u"VALORIPI").IsNull());
    EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), QStringLiteral("0"));

    cds.Append();
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOPESSOA", "ESPECIENF",
                              "CODIGOTIPODCTOSINTEGRA", "MEIOPAGAMENTO"})
        cds.FieldByName(QLatin1String(campo))
            .SetValue(
                gravado(QStringLiteral("LCTOFISENT"), QLatin1String(campo), QStringLiteral("NUMERONF = 10")));
    cds.FieldByName(u"NUMERONF").SetValue(11);
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
    cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1000);
    cds.FieldByName(u"CDSITUACAO").SetAsInteger(99);
    // A service invoice may carry a longer number.
    cds.FieldByName(u"CDMODELO").SetAsString(QStringLiteral("99"));
    cds.FieldByName(u"NUMERONF").SetValue(Q_INT64_C(123456789012));
    linha(livro.PegarDMLctoFisImposto(), 1102, 1000);
    cds.Post();
    EXPECT_EQ(documentos(), 2);
}

TEST_F(ValidacaoEntrada, LateBookkeepingComparesTheEntryDate) {
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into CFGEMPRESAFIS (CODIGOEMPRESA, ESCRITDOCEXTEMPORANEO) values (1, '1')"));
    UtilCfgEmpresaFis().LimparChaveConfig();
    struct Caso {
        QDate entrada;
        int situacao;
        QString campo;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {QDate(2024, 3, 8), 0, QStringLiteral("DATAEMISSAO"),
         QString::fromUtf8("A data de emissão não pode ser superior a data de entrada!")},
        {QDate(2024, 3, 10), 1, QStringLiteral("DATAENTRADA"),
         QString::fromUtf8("A data de entrada deve ser diferente da data de escrituração")},
        {QDate(2024, 3, 10), 7, QStringLiteral("DATAENTRADA"),
         QString::fromUtf8("A data de entrada deve ser diferente da data de escrituração")},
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
    nDMConexao().ExecuteCommand(QStringLiteral(
        "insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) values (2, 'Outro', 'SC')"));
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, CHAVELCTOFISENT, "
            "NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB) values (1, 1, 1, 5, '1', :d, 1)"),
        {QDate(2024, 3, 2)});
    auto* livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>(QStringLiteral("TVorbDMLctoFisEnt"));
    ASSERT_NE(livro, nullptr);
    livro->Configurar();
    TnClientDataSet& cds = livro->nClientDataSet();
    cds.Edit();
    cds.FieldByName(u"CODIGOPESSOA").SetAsInteger(2);
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_EQ(erro.campo, QStringLiteral("CODIGOPESSOA"));
    EXPECT_EQ(erro.mensagem,
              QString::fromUtf8("Existem duplicatas para este fornecedor e lançamento. Impossível "
                                "alterar o fornecedor."));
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
        respostas.responder(QStringLiteral("Sim"), QStringLiteral("Documento Fiscal Cancelado/Denegado?"));
        cds.Post();
        EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), QStringLiteral("1"));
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
    respostas.responder(QString::fromUtf8("Não"), QStringLiteral("Documento Fiscal Cancelado/Inutilizado?"));
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), QStringLiteral("0"));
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
        respostas.responder(QString::fromUtf8("Não"), QStringLiteral("Documento Fiscal Cancelado/Denegado?"));
        EXPECT_TRUE(erroDe([&] { livro.ChecarCancelamento(); }).mensagem.isEmpty());
        EXPECT_EQ(livro.nClientDataSet().FieldByName(u"CANCELADA").AsString(), QStringLiteral("0"));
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
        EXPECT_EQ(livro.nClientDataSet().FieldByName(u"CANCELADA").AsString(), QStringLiteral("1"));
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
    cds.FieldByName(u"CANCELADA").SetAsString(QStringLiteral("1"));
    RespostasDialogo respostas;
    livro.ChecarCancelamento();
    EXPECT_TRUE(respostas.perguntas().isEmpty());
    EXPECT_EQ(cds.FieldByName(u"CANCELADA").AsString(), QStringLiteral("1"));
    EXPECT_EQ(cds.FieldByName(u"VALORCONTABIL").AsFloat(), 1000.0);
    cds.Cancel();
}

TEST_F(ValidacaoEntrada, ARepeatedDocumentIsKeptOnlyWhenTheUserConfirms) {
    documento(Livro::Entrada, 5, QDate(2024, 3, 2));
    completar();
    nDMConexao().ExecuteCommand(QStringLiteral("update LCTOFISENT set NUMERONF = 10"));
    TVorbDMLctoFisEnt& livro = livroComDocumento();
    TnClientDataSet& cds = livro.nClientDataSet();
    {
        RespostasDialogo respostas;
        respostas.responder(QString::fromUtf8("Não"), QStringLiteral("Documento existente"));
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
    cds.FieldByName(u"ESPECIENF").SetText(QStringLiteral("NF"));
    cds.FieldByName(u"MEIOPAGAMENTO").SetAsInteger(90);
    cds.FieldByName(u"DATALCTOFIS").SetValue(QDate(2024, 3, 10));
    cds.FieldByName(u"VALORCONTABIL").SetAsFloat(1000);
    linha(livro.PegarDMLctoFisImposto(), 1102, 1000);
    RespostasDialogo respostas;
    respostas.responder(QStringLiteral("Sim"), QStringLiteral("Documento existente"));
    cds.Post();
    EXPECT_EQ(documentos(), 2);
}

TEST_F(ValidacaoEntrada, WithheldTaxesNeedANatureThatWithholds) {
    documento(Livro::Entrada, 5, QDate(2024, 3, 2));
    completar();
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into LCTOFISENTRETIDO (CODIGOEMPRESA, CHAVELCTOFISENTRETIDO, CODIGOPESSOA, NUMERONF, "
            "ESPECIENF, DATALCTOFIS, DATAEMISSAO, VALORCONTABIL, CODIGOESTAB, CODIGOCFOP, "
            "CHAVELCTOFISENT, DATAHORALCTOFIS, ORIGEMDADO) values (1, 1, 1, 5, 'NF', :d, :d, 1000, 1, 1102, "
            "5, :h, 2)"),
        {QDate(2024, 3, 2), QDateTime(QDate(2024, 3, 2), QTime(10, 0))});
    auto* livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>(QStringLiteral("TVorbDMLctoFisEnt"));
    ASSERT_NE(livro, nullptr);
    livro->Configurar();
    TnClientDataSet& cds = livro->nClientDataSet();
    linha(livro->PegarDMLctoFisImposto(), 1102, 1000);
    cds.Edit();
    cds.FieldByName(u"COMPLHIST").SetAsString(QStringLiteral("alterado"));
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_TRUE(erro.campo.isEmpty());
    EXPECT_EQ(erro.mensagem,
              QString::fromUtf8("Este documento fiscal possui lançamentos retidos vinculados! Para "
                                "executar esta operação utilize uma natureza que apura retidos!"));
    cds.Cancel();

    nDMConexao().ExecuteCommand(QStringLiteral("update CFOP set APURAIRRFRET = '1' where CODIGOCFOP = 1102"));
    ControleCFOP().CarregarCFOP(empresa, estab, 1102, true);
    Nutilform::DestruirTodosDM();
    livro = Nutilform::CriarDM<TVorbDMLctoFisEnt>(QStringLiteral("TVorbDMLctoFisEnt"));
    livro->Configurar();
    linha(livro->PegarDMLctoFisImposto(), 1102, 1000);
    livro->nClientDataSet().Edit();
    livro->nClientDataSet().FieldByName(u"COMPLHIST").SetAsString(QStringLiteral("alterado"));
    livro->nClientDataSet().Post();
    EXPECT_EQ(gravado(QStringLiteral("LCTOFISENT"), QStringLiteral("COMPLHIST"),
                      QStringLiteral("CHAVELCTOFISENT = 5")),
              QVariant(QStringLiteral("alterado")));
}

}  // namespace
