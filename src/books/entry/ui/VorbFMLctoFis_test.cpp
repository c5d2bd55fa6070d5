#include "books/entry/ui/VorbFMLctoFis.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/entry/ui/VorbFMLctoFisImposto.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmMenu.h"
#include "testing/RespostasDialogo.h"

namespace {

// An entry document typed on its screen as the user types it: the book opened from its menu
// action, the header, one tax line per CFOP with what the CFOP configuration proposes, the post.
class TelaEntradas : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
        nDMSelecao().DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 12, 31));
        auto executar = [](const char* sql) { nDMConexao().ExecuteCommand(QString::fromUtf8(sql)); };
        executar("insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)");
        executar(
            "insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, DIGLCTOFISENT) values (1, 1, '12345')");
        executar("update ESTAB set SIGLAESTADO = 'SC'");
        executar("update ESTADO set ALIQICMSINTERNA = 17, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'SC'");
        natureza({.cfop = 1102});
        natureza({.cfop = 1556});
        // The purchase for resale carries the configured ICMS rate; the use and consumption none.
        executar(
            "insert into CFGCFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, ALIQICMS) values (1, 1, 1102, 12)");
    }
    void TearDown() override {
        menu_.reset();
        Nutilform::DestruirTodosDM();
        LctoFisTeste::TearDown();
    }

    // "Entradas" from the main window's menu.
    TVorbFMLctoFis& abrir() {
        Nutilform::InstalarTelasGeradas();
        menu_ = std::make_unique<TnFrmMenu>(acoes_);
        Nutilform::GerarPrincActions(acoes_, menu_->HandlerAcoes(), TnPerModulos{TnPerModulos::ModuloVorb});
        menu_->Criar();
        menu_->resize(1100, 900);
        menu_->show();
        menu_->activateWindow();
        QAction* acao = menu_->AcaoQt(QStringLiteral("actTVorbDMLctoFisEnt"));
        if (!acao) throw std::runtime_error("sem a ação Entradas");
        acao->trigger();
        QApplication::processEvents();
        auto* tela = dynamic_cast<TVorbFMLctoFis*>(menu_->TelaAberta(QStringLiteral("TVorbDMLctoFisEnt")));
        if (!tela || !tela->TelaImposto()) throw std::runtime_error("Entradas não abriu sua tela");
        return *tela;
    }

    // Types into the field's control as a person would: over what it shows, then Enter. A list
    // takes the value picked.
    static void digitar(TnFrmCad& tela, const char* campo, const QString& texto) {
        CampoEditor* editor = tela.Editor(QLatin1String(campo));
        ASSERT_NE(editor, nullptr) << campo;
        QWidget& controle = editor->controle();
        controle.setFocus();
        QApplication::processEvents();
        if (auto* data = dynamic_cast<QDateEdit*>(&controle)) {
            data->setDate(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
            editor->confirmar();
            return;
        }
        if (auto* lista = dynamic_cast<QComboBox*>(&controle)) {
            lista->setCurrentIndex(lista->findData(texto));
            editor->confirmar();
            return;
        }
        auto* linha = dynamic_cast<QLineEdit*>(&controle);
        ASSERT_NE(linha, nullptr) << campo;
        linha->selectAll();
        for (QChar c : texto) {
            QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&controle, &pressionada);
        }
        AjudaTestesTela::teclar(controle, Qt::Key_Return);
    }
    // Passes through the field, keeping what the screen proposes there.
    static void passar(TnFrmCad& tela, const char* campo) {
        tela.Editor(QLatin1String(campo))->controle().setFocus();
        QApplication::processEvents();
    }
    static void cabecalho(TVorbFMLctoFis& tela, const QString& numero, bool meioPagamento = true) {
        // The company and the establishment come from the selection.
        digitar(tela, "CODIGOPESSOA", QStringLiteral("1"));
        digitar(tela, "NUMERONF", numero);
        digitar(tela, "ESPECIENF", QStringLiteral("NF"));
        digitar(tela, "DATALCTOFIS", QStringLiteral("10/03/2024"));
        digitar(tela, "DATAEMISSAO", QStringLiteral("08/03/2024"));
        digitar(tela, "CDMODELO", QStringLiteral("01"));
        digitar(tela, "VALORCONTABIL", QStringLiteral("1000,00"));
        digitar(tela, "CODIGOTIPODCTOSINTEGRA", QStringLiteral("1"));
        if (meioPagamento) digitar(tela, "MEIOPAGAMENTO", QStringLiteral("90"));
    }
    static double valor(TVorbDMLctoFisImposto& grade, const char* campo) {
        return grade.nClientDataSet().FieldByName(QLatin1String(campo)).AsFloat();
    }

    RespostasDialogo respostas_;
    TnActionList acoes_;
    std::unique_ptr<TnFrmMenu> menu_;
};

TEST_F(TelaEntradas, ADocumentTypedOnTheScreenIsStoredWithOneTaxLinePerCfop) {
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    TVorbDMLctoFisImposto& grade = impostos.ModuloImposto();
    ASSERT_TRUE(tela.Inserir());
    EXPECT_EQ(tela.lbDataSetStatus().text(), QStringLiteral("Inserindo"));
    cabecalho(tela, QStringLiteral("4711"));

    ASSERT_TRUE(impostos.Inserir());
    digitar(impostos, "CodigoCFOP", QStringLiteral("1102"));
    passar(impostos, "ValorContabilImposto");
    EXPECT_EQ(valor(grade, "ValorContabilImposto"), 1000.0);  // what is left of the document
    digitar(impostos, "ValorContabilImposto", QStringLiteral("600,00"));
    passar(impostos, "BaseCalculoImposto");
    passar(impostos, "AliqImposto");
    passar(impostos, "ValorImposto");
    passar(impostos, "IsentasImposto");
    passar(impostos, "OutrasImposto");
    EXPECT_EQ(valor(grade, "TipoImposto"), 1.0);
    EXPECT_EQ(valor(grade, "BaseCalculoImposto"), 600.0);
    EXPECT_EQ(valor(grade, "AliqImposto"), 12.0);  // the CFOP's configured rate
    EXPECT_EQ(valor(grade, "ValorImposto"), 72.0);
    ASSERT_TRUE(impostos.Gravar()) << respostas_.textosAvisos().join('|').toStdString();

    // Part of the document is still to be distributed: the next line opens by itself.
    ASSERT_EQ(grade.nClientDataSet().State(), dsInsert);
    digitar(impostos, "CodigoCFOP", QStringLiteral("1556"));
    passar(impostos, "ValorContabilImposto");
    EXPECT_EQ(valor(grade, "ValorContabilImposto"), 400.0);
    for (const char* campo :
         {"BaseCalculoImposto", "AliqImposto", "ValorImposto", "IsentasImposto", "OutrasImposto"})
        passar(impostos, campo);
    ASSERT_TRUE(impostos.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_EQ(impostos.Grade()->modelo().rowCount(), 2);

    tela.resize(1000, 900);
    const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(tela.grab().save(pasta + QStringLiteral("/lancamento-entradas.png")));

    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_EQ(tela.lbDataSetStatus().text(), QStringLiteral("Paginando"));
    const auto documento = nDMConexao().ExecuteQuery(QStringLiteral(
        "select CHAVELCTOFISENT, CODIGOPESSOA, NUMERONF, VALORCONTABIL, DATALCTOFIS from LCTOFISENT"));
    ASSERT_TRUE(documento->next());
    EXPECT_EQ(documento->value(1).toInt(), pessoa);
    EXPECT_EQ(documento->value(2).toString(), QStringLiteral("4711"));
    EXPECT_EQ(documento->value(3).toDouble(), 1000.0);
    EXPECT_EQ(documento->value(4).toDate(), QDate(2024, 3, 10));
    const auto linhas = linhasCFOP(Livro::Entrada, documento->value(0).toLongLong());
    ASSERT_EQ(linhas.size(), 2u);
    // CFOP, kind, rate, accounting value, base, tax: 1102 at its configured rate, 1556 (none
    // configured) at the internal rate of the supplier's state.
    const std::vector<double> esperadas[] = {{1102, 1, 12, 600, 600, 72}, {1556, 1, 17, 400, 400, 68}};
    for (size_t i = 0; i < linhas.size(); ++i)
        for (size_t coluna = 0; coluna < esperadas[i].size(); ++coluna)
            EXPECT_EQ(linhas[i][int(coluna)].toDouble(), esperadas[i][coluna]) << i << " " << coluna;
}

// Ctrl+Enter proposes the current value again over what the user typed; Shift+Del keeps the
// CFOP, clears the values typed after it and puts the user back on it.
TEST_F(TelaEntradas, TheGridsCommandsProposeAgainAndRestartTheValues) {
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    TVorbDMLctoFisImposto& grade = impostos.ModuloImposto();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, QStringLiteral("4713"));
    ASSERT_TRUE(impostos.Inserir());
    digitar(impostos, "CodigoCFOP", QStringLiteral("1102"));
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto"}) passar(impostos, campo);
    digitar(impostos, "AliqImposto", QStringLiteral("7,00"));
    ASSERT_EQ(valor(grade, "AliqImposto"), 7.0);
    impostos.Editor(QStringLiteral("AliqImposto"))->controle().setFocus();
    impostos.actAtualizarValor().trigger();
    EXPECT_EQ(valor(grade, "AliqImposto"), 12.0);

    impostos.actReiniciarValores().trigger();
    EXPECT_EQ(valor(grade, "CodigoCFOP"), 1102.0);
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "ValorImposto"})
        EXPECT_TRUE(grade.nClientDataSet().FieldByName(QLatin1String(campo)).IsNull()) << campo;
    EXPECT_EQ(QApplication::focusWidget(), &impostos.Editor(QStringLiteral("CodigoCFOP"))->controle());
    tela.Cancelar();
}

// A document the book refuses stays in insertion with the user on the field to correct; once
// stored, "Reverter Documento" asks and cancels it, and the screen marks it.
TEST_F(TelaEntradas, ARefusedPostLeadsToTheFieldAndAStoredDocumentCanBeCancelled) {
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, QStringLiteral("4712"), false);
    ASSERT_TRUE(impostos.Inserir());
    digitar(impostos, "CodigoCFOP", QStringLiteral("1102"));
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "ValorImposto",
                              "IsentasImposto", "OutrasImposto"})
        passar(impostos, campo);
    ASSERT_TRUE(impostos.Gravar()) << respostas_.textosAvisos().join('|').toStdString();

    respostas_.responder(QStringLiteral("Ok"), QStringLiteral("Campo Meio de Pagamento é obrigatório."));
    EXPECT_FALSE(tela.Gravar());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsInsert);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(QStringLiteral("MEIOPAGAMENTO"))->controle());
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("LCTOFISENT"), QStringLiteral("NUMERONF"), {}),
              0);

    digitar(tela, "MEIOPAGAMENTO", QStringLiteral("90"));
    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_FALSE(tela.lbCancelada().isVisible());
    respostas_.responder(QStringLiteral("Sim"), QStringLiteral("Deseja Cancelar o Documento Fiscal?"));
    tela.actReverterDoc().trigger();
    TnClientDataSet& documento = tela.Modulo().nClientDataSet();
    EXPECT_EQ(documento.State(), dsEdit);
    EXPECT_EQ(documento.FieldByName(u"CDSITUACAO").AsInteger(), 2);
    EXPECT_TRUE(tela.lbCancelada().isVisible());
    EXPECT_EQ(tela.lbDataSetStatus().text(), QStringLiteral("Alterando"));
    EXPECT_FALSE(tela.actGerarDuplicata().isEnabled());
    tela.Cancelar();
}

// "Gerar Duplicata" refuses, before anything is written, a cancelled document, a document that
// has its duplicata already and one whose CFOPs detail none.
TEST_F(TelaEntradas, GerarDuplicataRefusesWhatCannotHaveOne) {
    documento(Livro::Entrada, 1, QDate(2024, 3, 10));
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, "
            "DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, 1, 1102, 1, 0, :pData, 1, 1000)"),
        {QDate(2024, 3, 10)});
    TVorbFMLctoFis& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    ASSERT_TRUE(ds.Locate(QStringLiteral("CHAVELCTOFISENT"), QVariant(1)));
    const auto mensagem = [&] {
        try {
            tela.actGerarDuplicataExecute();
        } catch (const EnError& erro) {
            return erro.message();
        }
        return QString();
    };
    EXPECT_EQ(mensagem(),
              QStringLiteral("Não existe nenhuma natureza neste lançamento que detalhe duplicatas."));
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, CHAVELCTOFISENT, "
            "NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB) values (1, 1, 1, 1, '1', :pData, 1)"),
        {QDate(2024, 3, 10)});
    EXPECT_EQ(mensagem(), QStringLiteral("Já existe uma duplicata para este lançamento."));
    ds.Edit();
    ds.FieldByName(u"CANCELADA").SetAsString(QStringLiteral("1"));
    EXPECT_EQ(mensagem(), QStringLiteral("Documentos Fiscais cancelados não detalham duplicatas."));
    ds.Cancel();
    EXPECT_EQ(
        TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("DUPLICATAENT"), QStringLiteral("CODIGOEMPRESA"), {}),
        1);
}

}  // namespace
