#include "books/entry/ui/VorbFMLctoFis.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/entry/ui/TelaLctoFisTeste_test.h"
#include "books/entry/ui/VorbFMLctoFisDigCFOP.h"
#include "books/entry/ui/VorbFMLctoFisImposto.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/LctoFisCabecalho.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmMenu.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// An entry document typed on its screen as the user types it: the book opened from its menu
// action, the header, one tax line per CFOP with what the CFOP configuration proposes, the post.
class TelaEntradas : public TelaLivroTeste {
  protected:
    void SetUp() override {
        TelaLivroTeste::SetUp();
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
    // "Entradas" from the main window's menu.
    TVorbFMLctoFis& abrir() {
        return abrirLivro(u"actTVorbDMLctoFisEnt"_s, u"TVorbDMLctoFisEnt"_s, "Entradas");
    }

    static void cabecalho(TVorbFMLctoFis& tela, const QString& numero, bool meioPagamento = true) {
        // The company and the establishment come from the selection.
        digitar(tela, "CODIGOPESSOA", u"1"_s);
        digitar(tela, "NUMERONF", numero);
        digitar(tela, "ESPECIENF", u"NF"_s);
        digitar(tela, "DATALCTOFIS", u"10/03/2024"_s);
        digitar(tela, "DATAEMISSAO", u"08/03/2024"_s);
        digitar(tela, "CDMODELO", u"01"_s);
        digitar(tela, "VALORCONTABIL", u"1000,00"_s);
        digitar(tela, "CODIGOTIPODCTOSINTEGRA", u"1"_s);
        if (meioPagamento) digitar(tela, "MEIOPAGAMENTO", u"90"_s);
    }
    // Types a 1102 tax line keeping every value the screen proposes, and stores it.
    void linhaProposta(TVorbFMLctoFisImposto& impostos) {
        ASSERT_TRUE(impostos.Inserir());
        digitar(impostos, "CodigoCFOP", u"1102"_s);
        for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "ValorImposto",
                                  "IsentasImposto", "OutrasImposto"})
            passar(impostos, campo);
        ASSERT_TRUE(impostos.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    }
    static double valor(TVorbDMLctoFisImposto& grade, const char* campo) {
        return grade.nClientDataSet().FieldByName(QLatin1String(campo)).AsFloat();
    }
};

TEST_F(TelaEntradas, ADocumentTypedOnTheScreenIsStoredWithOneTaxLinePerCfop) {
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    TVorbDMLctoFisImposto& grade = impostos.ModuloImposto();
    ASSERT_TRUE(tela.Inserir());
    EXPECT_EQ(tela.lbDataSetStatus().text(), u"Inserindo"_s);
    cabecalho(tela, u"4711"_s);

    ASSERT_TRUE(impostos.Inserir());
    // The CFOP as the grid shows it, with its dot.
    digitar(impostos, "CodigoCFOP", u"1.102"_s);
    passar(impostos, "ValorContabilImposto");
    EXPECT_EQ(valor(grade, "ValorContabilImposto"), 1000.0);  // what is left of the document
    digitar(impostos, "ValorContabilImposto", u"600,00"_s);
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
    digitar(impostos, "CodigoCFOP", u"1556"_s);
    passar(impostos, "ValorContabilImposto");
    EXPECT_EQ(valor(grade, "ValorContabilImposto"), 400.0);
    for (const char* campo :
         {"BaseCalculoImposto", "AliqImposto", "ValorImposto", "IsentasImposto", "OutrasImposto"})
        passar(impostos, campo);
    ASSERT_TRUE(impostos.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_EQ(impostos.Grade()->modelo().rowCount(), 2);

    tela.resize(1000, 900);
    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(tela.grab().save(pasta + u"/lancamento-entradas.png"_s));

    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_EQ(tela.lbDataSetStatus().text(), u"Paginando"_s);
    const auto documento = nDMConexao().ExecuteQuery(
        u"select CHAVELCTOFISENT, CODIGOPESSOA, NUMERONF, VALORCONTABIL, DATALCTOFIS from LCTOFISENT"_s);
    ASSERT_TRUE(documento->next());
    EXPECT_EQ(documento->value(1).toInt(), pessoa);
    EXPECT_EQ(documento->value(2).toString(), u"4711"_s);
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

// A stored document whose CFOP details items opens the item screen over its own.
TEST_F(TelaEntradas, AStoredDocumentOpensTheItemsItsCfopAsksFor) {
    nDMConexao().ExecuteCommand(u"update CFOP set DETALHARITEMNF = '1' where CODIGOCFOP = 1102"_s);
    ControleCFOP().Refresh();
    TVorbFMLctoFis& tela = abrir();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, u"4712"_s);
    linhaProposta(*tela.TelaImposto());
    bool telaItens = false;
    QString documento;
    vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
        TVorbFMLctoFisDigCFOP* itens = nullptr;
        for (QWidget* filho : dialogo.findChildren<QWidget*>())
            if (!itens) itens = dynamic_cast<TVorbFMLctoFisDigCFOP*>(filho);
        telaItens = itens != nullptr;
        if (itens) itens->Cancelar();
        if (auto* rotulo = dialogo.findChild<QLabel*>(u"lbDocumento"_s)) documento = rotulo->text();
        dialogo.close();
    });
    // Closing without items: the difference against the document is confirmed.
    respostas_.responder(u"Sim"_s, u"resulta em diferença"_s);
    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_TRUE(telaItens);
    EXPECT_TRUE(documento.startsWith(u"NF 4712"_s)) << documento.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A stored document whose CFOP allows complements opens the complementary lines, proposing the
// operation and the base; the screen ends by itself once the last operation is typed.
TEST_F(TelaEntradas, AStoredDocumentOpensItsComplementaryLinesUntilNoOperationIsLeft) {
    nDMConexao().ExecuteCommand(
        u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS) "
        "values (1, 1, 1102, 534)"_s);
    ControleCFOP().Refresh();
    TVorbFMLctoFis& tela = abrir();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, u"4714"_s);
    linhaProposta(*tela.TelaImposto());
    bool abriu = false;
    bool gravou = false;
    bool fechouSozinha = false;
    QString erro;
    qint64 operacao = 0;
    double base = 0;
    vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
        TnFrmCad* linhas = nullptr;
        for (QWidget* filho : dialogo.findChildren<QWidget*>())
            if (!linhas) linhas = dynamic_cast<TnFrmCad*>(filho);
        abriu = linhas != nullptr;
        if (!linhas) {
            dialogo.close();
            return;
        }
        TnClientDataSet& cds = linhas->Modulo().nClientDataSet();
        if (!linhas->Inserir()) {
            dialogo.close();
            return;
        }
        operacao = cds.FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt();
        TnField& campoBase = cds.FieldByName(u"BASECALCULOCOMPL");
        campoBase.DoEnter();
        base = campoBase.AsFloat();
        cds.FieldByName(u"SEQ").SetAsInteger(1);
        cds.FieldByName(u"CODIGOCFOP").SetAsInteger(1102);
        cds.FieldByName(u"ALIQCOMPL").SetAsFloat(17);
        cds.FieldByName(u"VALORCOMPL").SetAsFloat(0);
        cds.FieldByName(u"VALORCOMPL").DoEnter();
        gravou = linhas->Gravar();
        erro = respostas_.textosAvisos().join('|');
        // No operation is left: the screen closes by itself.
        QApplication::processEvents();
        fechouSozinha = !dialogo.isVisible();
        if (!fechouSozinha) dialogo.close();
    });
    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_TRUE(abriu);
    EXPECT_TRUE(gravou) << erro.toStdString();
    EXPECT_TRUE(fechouSozinha);
    EXPECT_EQ(operacao, 534);
    EXPECT_EQ(base, 1000.0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const auto linha = nDMConexao().ExecuteQuery(
        u"select CODIGOOPERACAOFIS, BASECALCULOCOMPL, VALORCOMPL, ORIGEM from LCTOFISENTCOMPL"_s);
    ASSERT_TRUE(linha->next());
    EXPECT_EQ(linha->value(0).toLongLong(), 534);
    EXPECT_EQ(linha->value(1).toDouble(), 1000.0);
    EXPECT_EQ(linha->value(2).toDouble(), 170.0);  // 534: truncated
    EXPECT_EQ(linha->value(3).toInt(), 2);
}

// Ctrl+Enter proposes the current value again over what the user typed; Shift+Del keeps the
// CFOP, clears the values typed after it and puts the user back on it.
TEST_F(TelaEntradas, TheGridsCommandsProposeAgainAndRestartTheValues) {
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    TVorbDMLctoFisImposto& grade = impostos.ModuloImposto();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, u"4713"_s);
    ASSERT_TRUE(impostos.Inserir());
    digitar(impostos, "CodigoCFOP", u"1102"_s);
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto"}) passar(impostos, campo);
    digitar(impostos, "AliqImposto", u"7,00"_s);
    ASSERT_EQ(valor(grade, "AliqImposto"), 7.0);
    impostos.Editor(u"AliqImposto"_s)->controle().setFocus();
    impostos.actAtualizarValor().trigger();
    EXPECT_EQ(valor(grade, "AliqImposto"), 12.0);

    // F2 picks the rate and its reduction from the ICMS rates register.
    nDMConexao().ExecuteCommand(
        u"insert into ALIQUOTAICMS (CODIGOALIQICMS, DESCRALIQICMS, ALIQICMS, PERCREDUCAOICMS, "
        "DESTINODIFERENCA) values (1, 'Metade', 18, 50, 1)"_s);
    QTimer::singleShot(0, [] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialogo->accept();
    });
    impostos.actPesquisarAliquota().trigger();
    EXPECT_EQ(valor(grade, "BaseCalculoImposto"), 500.0);
    EXPECT_EQ(valor(grade, "AliqImposto"), 18.0);
    EXPECT_EQ(valor(grade, "ValorImposto"), 90.0);
    EXPECT_EQ(valor(grade, "OutrasImposto"), 500.0);
    menu_->activateWindow();
    QApplication::processEvents();

    impostos.actReiniciarValores().trigger();
    EXPECT_EQ(valor(grade, "CodigoCFOP"), 1102.0);
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "ValorImposto"})
        EXPECT_TRUE(grade.nClientDataSet().FieldByName(QLatin1String(campo)).IsNull()) << campo;
    EXPECT_EQ(QApplication::focusWidget(), &impostos.Editor(u"CodigoCFOP"_s)->controle());
    tela.Cancelar();
}

// A document the book refuses stays in insertion with the user on the field to correct; once
// stored, "Reverter Documento" asks and cancels it, and the screen marks it.
TEST_F(TelaEntradas, ARefusedPostLeadsToTheFieldAndAStoredDocumentCanBeCancelled) {
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, u"4712"_s, false);
    ASSERT_NO_FATAL_FAILURE(linhaProposta(impostos));

    respostas_.responder(u"Ok"_s, u"Campo Meio de Pagamento é obrigatório."_s);
    EXPECT_FALSE(tela.Gravar());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsInsert);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(u"MEIOPAGAMENTO"_s)->controle());
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISENT"_s, u"NUMERONF"_s, {}), 0);

    digitar(tela, "MEIOPAGAMENTO", u"90"_s);
    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    EXPECT_FALSE(tela.lbCancelada().isVisible());
    respostas_.responder(u"Sim"_s, u"Deseja Cancelar o Documento Fiscal?"_s);
    tela.actReverterDoc().trigger();
    TnClientDataSet& documento = tela.Modulo().nClientDataSet();
    EXPECT_EQ(documento.State(), dsEdit);
    EXPECT_EQ(documento.FieldByName(u"CDSITUACAO").AsInteger(), 2);
    EXPECT_TRUE(tela.lbCancelada().isVisible());
    EXPECT_EQ(tela.lbDataSetStatus().text(), u"Alterando"_s);
    EXPECT_FALSE(tela.actGerarDuplicata().isEnabled());
    tela.Cancelar();
}

// "Gerar Duplicata" refuses, before anything is written, a cancelled document, a document that
// has its duplicata already and one whose CFOPs detail none.
TEST_F(TelaEntradas, GerarDuplicataRefusesWhatCannotHaveOne) {
    documento(Livro::Entrada, 1, QDate(2024, 3, 10));
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
        "ALIQIMPOSTO, "
        "DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, 1, 1102, 1, 0, :pData, 1, 1000)"_s,
        {QDate(2024, 3, 10)});
    TVorbFMLctoFis& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    ASSERT_TRUE(ds.Locate(u"CHAVELCTOFISENT"_s, QVariant(1)));
    const auto mensagem = [&] {
        try {
            tela.actGerarDuplicataExecute();
        } catch (const EnError& erro) {
            return erro.message();
        }
        return QString();
    };
    EXPECT_EQ(mensagem(), u"Não existe nenhuma natureza neste lançamento que detalhe duplicatas."_s);
    nDMConexao().ExecuteCommand(
        u"insert into DUPLICATAENT (CODIGOEMPRESA, CODIGOPESSOA, CHAVEDUPLICATAENT, CHAVELCTOFISENT, "
        "NUMERODUPLICATAENT, DATALCTOFIS, CODIGOESTAB) values (1, 1, 1, 1, '1', :pData, 1)"_s,
        {QDate(2024, 3, 10)});
    EXPECT_EQ(mensagem(), u"Já existe uma duplicata para este lançamento."_s);
    ds.Edit();
    ds.FieldByName(u"CANCELADA").SetAsString(u"1"_s);
    EXPECT_EQ(mensagem(), u"Documentos Fiscais cancelados não detalham duplicatas."_s);
    ds.Cancel();
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"DUPLICATAENT"_s, u"CODIGOEMPRESA"_s, {}), 1);
}

// The book fills the detail menu with the main menu's actions: what the main menu does not offer
// is left out, and the entries wait while the document is typed.
TEST_F(TelaEntradas, TheDetailMenuOffersOnlyTheMainMenusActionsAndWaitsWhileTheDocumentIsTyped) {
    TVorbFMLctoFis& tela = abrir();
    // Of the book's details this program's main menu has only the items, the complementary and
    // the PIS/COFINS lines: the sub-menus stay empty and hidden, and only separators remain of the
    // others.
    QMenu& menu = tela.nPopupMenuAux();
    const int doLivro = menu.actions().size();
    emit menu.aboutToShow();
    for (QAction* item : menu.actions()) {
        if (item->menu()) {
            EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
        } else if (item->text() != u"Detalhamento de Itens (Produtos e Serviços)"_s &&
                   item->text() != u"Complementares"_s && item->text() != u"PIS/COFINS/Outros"_s) {
            EXPECT_TRUE(item->isSeparator()) << item->text().toStdString();
        }
    }
    QStringList executados;
    const auto registrar = [&executados](const QString& nome) { executados << nome; };
    const QString acao = u"actTVorbDMLctoFisImposto"_s;
    EXPECT_TRUE(tela.AddItemPopup(acao, registrar, u"Shift+Ctrl+1"_s));
    EXPECT_FALSE(tela.AddItemPopup(u"actTVorbDMInexistente"_s, registrar));
    EXPECT_TRUE(tela.AddItemPopup(u"-"_s));
    QObject* sped = tela.AddItemPopupPai(u"SPED"_s, 254);
    EXPECT_TRUE(tela.AddItemPopup(u"actTVorbDMLctoFisEnt"_s, registrar, {}, sped));
    menu_->FindAction(u"actTVorbDMLctoFisEnt"_s)->SetVisible(false);
    EXPECT_FALSE(tela.AddItemPopup(u"actTVorbDMLctoFisEnt"_s, registrar, {}, nullptr, TnPopupLctoFis::NFe));
    EXPECT_TRUE(tela.nPopupMenuNFe().actions().isEmpty());

    // Entry, separator and the "SPED" head, in the order added; the entry carries the action's caption.
    ASSERT_EQ(menu.actions().size(), doLivro + 3);
    QAction* entrada = menu.actions().at(doLivro);
    EXPECT_EQ(entrada->text(), u"Lançamento de NF"_s);
    EXPECT_TRUE(menu.actions().at(doLivro + 1)->isSeparator());
    ASSERT_NE(menu.actions().at(doLivro + 2)->menu(), nullptr);
    QAction* daSubmenu = menu.actions().at(doLivro + 2)->menu()->actions().value(0);
    ASSERT_NE(daSubmenu, nullptr);
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions().at(doLivro + 2)->isVisible());

    // A click on the button itself drops the menu under it.
    tela.ToolBtnExibirDMAux().click();
    QApplication::processEvents();
    EXPECT_TRUE(menu.isVisible());
    entrada->trigger();
    menu.close();
    daSubmenu->trigger();
    EXPECT_EQ(executados, (QStringList{u"miactTVorbDMLctoFisImposto"_s, u"miactTVorbDMLctoFisEnt"_s}));

    ASSERT_TRUE(tela.Inserir());
    EXPECT_FALSE(tela.ToolBtnExibirDMAux().isEnabled());
    EXPECT_FALSE(entrada->isEnabled());
    EXPECT_FALSE(daSubmenu->isEnabled());
    entrada->trigger();
    EXPECT_EQ(executados.size(), 2);
    ASSERT_TRUE(tela.Cancelar());
    EXPECT_TRUE(tela.ToolBtnExibirDMAux().isEnabled());
    EXPECT_TRUE(daSubmenu->isEnabled());
}

// The status line and the status bar tell the stored document's state and origin; the link beside
// the key runs what the book supplies.
TEST_F(TelaEntradas, TheStatusLineShowsTheDocumentAndTheLinkRunsTheBooksHandler) {
    documento(Livro::Entrada, 1, QDate(2024, 3, 10));
    documento(Livro::Entrada, 2, QDate(2024, 3, 11));
    nDMConexao().ExecuteCommand(
        u"update LCTOFISENT set CANCELADA = '1', ORIGEMDADO = 3 where CHAVELCTOFISENT = 1"_s);
    nDMConexao().ExecuteCommand(
        u"update LCTOFISENT set CANCELADA = '0', ORIGEMDADO = 2 where CHAVELCTOFISENT = 2"_s);
    TVorbFMLctoFis& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    const struct {
        qint64 chave;
        bool cancelada;
        const char* origem;
    } casos[] = {{1, true, "Importado"}, {2, false, "Digitado"}};
    for (const auto& caso : casos) {
        ASSERT_TRUE(ds.Locate(u"CHAVELCTOFISENT"_s, QVariant(caso.chave)));
        EXPECT_EQ(tela.lbCancelada().isVisible(), caso.cancelada) << caso.chave;
        EXPECT_EQ(tela.TextoOrigem(), QLatin1String(caso.origem)) << caso.chave;
        EXPECT_EQ(tela.lbDataSetStatus().text(), u"Paginando"_s);
    }

    int vezes = 0;
    static_cast<TVorbDMLctoFisDigCFOP&>(tela.Modulo()).SetIrParaTelaManut([&vezes] { ++vezes; });
    // Beside the document key, inside its editor.
    EXPECT_TRUE(tela.pTrocarTela().isVisible());
    EXPECT_TRUE(tela.Editor(u"CHAVELCTOFISENT"_s)->isAncestorOf(&tela.pTrocarTela()));
    QLabel& link = tela.lblTrocarTela();
    QEvent entrar(QEvent::Enter);
    QApplication::sendEvent(&link, &entrar);
    EXPECT_TRUE(link.font().underline());
    QEvent sair(QEvent::Leave);
    QApplication::sendEvent(&link, &sair);
    EXPECT_FALSE(link.font().underline());
    QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), link.mapToGlobal(QPointF(2, 2)),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&link, &clique);
    EXPECT_EQ(vezes, 1);
}

// A duplicata record on the framework's header base, standing in for the duplicatas module while
// the program has none.
class DuplicataEntTeste : public TVorbDMLctoFisEntCabecalho {
  public:
    QString NomeDescricao() const override { return u"TTesteDuplicataEntTela"_s; }
};
const RegistroDescricaoModulo descricaoDuplicata("TTesteDuplicataEntTela", [](DescricaoModulo& d) {
    d.Tabela(u"DUPLICATAENT"_s);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s);
    d.inteiro(u"CODIGOPESSOA"_s);
    d.inteiroGrande(u"CHAVEDUPLICATAENT"_s);
    d.inteiroGrande(u"CHAVELCTOFISENT"_s);
    d.texto(u"NUMERODUPLICATAENT"_s, 25);
    d.texto(u"SERIEDUPLICATAENT"_s, 4);
    d.data(u"DATALCTOFIS"_s);
    d.inteiroPequeno(u"CODIGOESTAB"_s);
});

// "Gerar Duplicata" opens the duplicata of the document, handed the document's header, when one of
// its CFOPs details duplicatas; without the duplicatas module it says which class is missing.
TEST_F(TelaEntradas, GerarDuplicataOpensTheDuplicataOfTheDocument) {
    documento(Livro::Entrada, 1, QDate(2024, 3, 10));
    nDMConexao().ExecuteCommand(u"update LCTOFISENT set SERIENF = '2' where CHAVELCTOFISENT = 1"_s);
    for (const auto& [cfop, valor] : {std::pair{1556, 400}, std::pair{1102, 600}})
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO) values (1, 1, :pCFOP, 1, "
            "0, :pData, 1, :pValor)"_s,
            {cfop, QDate(2024, 3, 10), valor});
    nDMConexao().ExecuteCommand(u"update CFOP set DETALHARDUPLICATA = '1' where CODIGOCFOP = 1102"_s);
    TVorbFMLctoFis& tela = abrir();
    ASSERT_TRUE(tela.Modulo().nClientDataSet().Locate(u"CHAVELCTOFISENT"_s, QVariant(1)));
    const QString classe = u"TVorbDMDuplicataEnt"_s;
    if (!Nutilform::ClasseRegistrada(classe)) {
        try {
            tela.actGerarDuplicataExecute();
            ADD_FAILURE() << "sem o módulo de duplicatas";
        } catch (const EnError& erro) {
            EXPECT_EQ(erro.message(),
                      u"Não é possível gravar as duplicatas do documento fiscal!\n"
                      "Verifique a permissão de acesso para TVorbDMDuplicataEnt"_s);
        }
        Nutilform::nRegisterClass<DuplicataEntTeste>(classe);
    }
    struct Desregistrar {
        QString classe;
        bool nossa;
        ~Desregistrar() {
            if (nossa) Nutilform::nUnRegisterClass<DuplicataEntTeste>(classe);
        }
    } desregistrar{classe, Nutilform::NomeRegistrado(typeid(DuplicataEntTeste)) == classe};
    if (!desregistrar.nossa) GTEST_SKIP() << "o módulo de duplicatas do programa é testado no seu subsistema";

    tela.actGerarDuplicataExecute();
    auto* duplicata = dynamic_cast<DuplicataEntTeste*>(Nutilform::FindGlobalDataModule(classe));
    ASSERT_NE(duplicata, nullptr);
    EXPECT_FALSE(duplicata->AcessoMenu());
    EXPECT_EQ(duplicata->ChaveLctoFis(), 1);
    EXPECT_EQ(duplicata->CodigoPessoa(), pessoa);
    EXPECT_EQ(duplicata->ValorContabil(), 1000.0);
    TnClientDataSet& linha = duplicata->nClientDataSet();
    EXPECT_EQ(linha.State(), dsInsert);
    EXPECT_EQ(linha.FieldByName(u"NUMERODUPLICATAENT").AsString(), u"1"_s);
    EXPECT_EQ(linha.FieldByName(u"SERIEDUPLICATAENT").AsString(), u"2"_s);
    EXPECT_EQ(linha.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(), 1);
    EXPECT_EQ(linha.FieldByName(u"DATALCTOFIS").AsDateTime().date(), QDate(2024, 3, 10));
    auto* telaDuplicata = tela.findChild<QWidget*>(u"TelaDuplicata"_s);
    ASSERT_NE(telaDuplicata, nullptr);
    EXPECT_TRUE(telaDuplicata->isVisible());
    // Closing its screen gives the module back to the menu.
    linha.Cancel();
    telaDuplicata->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Nutilform::FindGlobalDataModule(classe), nullptr);
}

// A detail the book opens on the document is shown modally over the screen, under the line that
// names the document; a new row there already belongs to the document.
TEST_F(TelaEntradas, ADetailOfTheDocumentIsShownModallyOverTheScreen) {
    documento(Livro::Entrada, 1, QDate(2024, 3, 10));
    const QString classe = u"TTesteDetalheEntTela"_s;
    Nutilform::nRegisterClass<DuplicataEntTeste>(classe);
    struct Desregistrar {
        QString classe;
        ~Desregistrar() { Nutilform::nUnRegisterClass<DuplicataEntTeste>(classe); }
    } desregistrar{classe};
    TVorbFMLctoFis& tela = abrir();
    auto& livro = static_cast<TVorbDMLctoFisEnt&>(tela.Modulo());
    ASSERT_TRUE(livro.nClientDataSet().Locate(u"CHAVELCTOFISENT"_s, QVariant(1)));
    QString documentoMostrado;
    bool comGrade = false;
    qint64 chaveDaLinha = 0;
    vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
        if (auto* rotulo = dialogo.findChild<QLabel*>(u"lbDocumento"_s)) documentoMostrado = rotulo->text();
        comGrade = vorb::screen_tests::filhoDaClasse<TnFrmCadGrid>(dialogo) != nullptr;
        if (auto* detalhe =
                dynamic_cast<TnDMClientDataSet*>(Nutilform::FindGlobalDataModule(classe, u"LctoFisDet"_s)))
            chaveDaLinha = detalhe->nClientDataSet().FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
        dialogo.close();
    });
    livro.ExibirDMAuxiliar(classe, true);
    EXPECT_TRUE(documentoMostrado.startsWith(u"NF 1"_s)) << documentoMostrado.toStdString();
    EXPECT_TRUE(comGrade);
    EXPECT_EQ(chaveDaLinha, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(respostas_.perguntas().isEmpty());
}

// The link beside the key goes to the maintenance editor through its main-menu action.
TEST_F(TelaEntradas, TheLinkOpensTheMaintenanceEditor) {
    documento(Livro::Entrada, 1, QDate(2024, 3, 10));
    TVorbFMLctoFis& tela = abrir();
    int vezes = 0;
    TnActionList& sistema = Nutilform::ActionListSistema();
    sistema.CriarAction({u"TVorbDMManutLctoFisEnt"_s, QString()}, [&vezes](TnAction&) { ++vezes; });
    QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2),
                       tela.pTrocarTela().mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&tela.pTrocarTela(), &clique);
    sistema.Clear();
    EXPECT_EQ(vezes, 1);
}

// Closing the screen after documents were inserted on it offers their conference; the screen's
// own question about a document not stored comes first, and its answer decides the close.
TEST_F(TelaEntradas, ClosingAfterInsertingOffersTheConference) {
    TVorbFMLctoFis& tela = abrir();
    auto& livro = static_cast<TVorbDMLctoFisEnt&>(tela.Modulo());
    const QString conferir = u"Deseja conferir os lançamentos digitados?"_s;
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, u"4716"_s);
    ASSERT_NO_FATAL_FAILURE(linhaProposta(impostos));
    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    ASSERT_TRUE(livro.TeveInsercao());

    // A document being changed: the screen asks first; kept open, the conference is still offered.
    ASSERT_TRUE(tela.Alterar());
    digitar(tela, "NUMERONF", u"4717"_s);
    respostas_.responder(u"Cancelar"_s, u"Deseja gravar as alterações?"_s);
    respostas_.responder(u"Não"_s, conferir);
    EXPECT_FALSE(tela.close());
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(respostas_.textosPerguntas(), (QStringList{u"Deseja gravar as alterações?"_s, conferir}));
    ASSERT_TRUE(tela.Cancelar());

    respostas_.responder(u"Não"_s, conferir);
    EXPECT_TRUE(tela.close());
    EXPECT_EQ(respostas_.textosPerguntas().size(), 3);
    EXPECT_EQ(respostas_.textosPerguntas().last(), conferir);
}

// On the first line's CFOP, Shift+Tab leaves the grid for the document's field before it.
TEST_F(TelaEntradas, ShiftTabOnTheFirstLinesCfopGoesBackToTheDocument) {
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, u"4714"_s);
    ASSERT_TRUE(impostos.Inserir());
    TnGradeDataSet& grade = *impostos.Grade();
    int colunaCFOP = -1;
    for (int coluna = 0; coluna < grade.modelo().columnCount(); ++coluna)
        if (grade.modelo().campoDaColuna(coluna).FieldName() == u"CodigoCFOP"_s) colunaCFOP = coluna;
    ASSERT_GE(colunaCFOP, 0);
    grade.setFocus();
    grade.setCurrentIndex(grade.modelo().index(0, colunaCFOP));
    QApplication::processEvents();
    QKeyEvent recuar(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(&grade, &recuar);
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_FALSE(impostos.isAncestorOf(foco));
    EXPECT_TRUE(tela.isAncestorOf(foco));
    tela.Cancelar();
}

// The CFOP search of a line offers the CFOPs of the document's kind; the one picked fills the line.
TEST_F(TelaEntradas, TheCfopSearchOfALineOffersOnlyEntryCfops) {
    natureza({.cfop = 5102});
    TVorbFMLctoFis& tela = abrir();
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    ASSERT_TRUE(tela.Inserir());
    cabecalho(tela, u"4715"_s);
    ASSERT_TRUE(impostos.Inserir());
    QList<int> oferecidas;
    QTimer::singleShot(0, [&oferecidas] {
        if (auto* consulta = dynamic_cast<TnDMClientDataSet*>(
                Nutilform::FindGlobalDataModule(u"TVorbDCCFOP"_s, u"Pesquisa"_s))) {
            TnClientDataSet& cfops = consulta->nClientDataSet();
            for (cfops.First(); !cfops.Eof(); cfops.Next())
                oferecidas << cfops.FieldByName(u"CODIGOCFOP").AsInteger();
            cfops.Locate(u"CODIGOCFOP"_s, QVariant(1556));
        }
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialogo->accept();
    });
    impostos.Editor(u"CodigoCFOP"_s)->aoPesquisar();
    EXPECT_EQ(oferecidas, (QList<int>{1102, 1556}));
    EXPECT_EQ(valor(impostos.ModuloImposto(), "CodigoCFOP"), 1556.0);
    menu_->activateWindow();
    tela.Cancelar();
}

}  // namespace
