#include "accounting/posting/ui/VorbFMLctoFisCtb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "accounting/posting/ContabilizacaoTeste_test.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/DialogosQt.h"
#include "framework/ui/GradeDataSet.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;
using namespace vorb::screen_tests;

namespace {

// An entry whose table leaves the debit account to the user, posted one record at a time under
// the desktop program's dialogs, so that the engine opens the postings screen.
class TelaLancamentosContabeis : public ContabilizacaoTeste {
  protected:
    void SetUp() override {
        ContabilizacaoTeste::SetUp();
        TnDPContabiliza::RegistrarTelaLancamentos(&TVorbFMLctoFisCtb::Exibir);
        tabela(5, {{1, 0, "vlrContabil", 0, "", "0"}, {-1, 2101, "vlrContabil"}});
        documento(u"ENT"_s, 1, QDate(2024, 3, 10), {{1, 1102, 250, 0}});
    }
    void TearDown() override {
        TnDPContabiliza::RegistrarTelaLancamentos({});
        ContabilizacaoTeste::TearDown();
    }

    // Types into a cell of the grid as a person does: opens its editor, types, presses Enter.
    // Answers false when the cell cannot be typed.
    static bool digitarCelula(TVorbFMLctoFisCtb& tela, int linha, const QString& campo,
                              const QString& texto) {
        TnGradeDataSet& grade = tela.Grade();
        int coluna = -1;
        for (int c = 0; c < grade.modelo().columnCount(); ++c)
            if (grade.modelo().campoDaColuna(c).FieldName().compare(campo, Qt::CaseInsensitive) == 0)
                coluna = c;
        const QModelIndex indice = grade.modelo().index(linha, coluna);
        grade.setCurrentIndex(indice);
        grade.edit(indice);
        QApplication::processEvents();
        auto* editor = grade.viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible()) return false;
        editor->setText(texto);
        teclar(*editor, Qt::Key_Return);
        // The delegate commits on a later pass of the event loop, and the screen checks the cell
        // on the pass after it.
        for (int passo = 0; passo < 3; ++passo) QApplication::processEvents();
        return true;
    }
    // The row of the grid that awaits input.
    static int linhaAberta(TVorbFMLctoFisCtb& tela) {
        const auto linhas = tela.Grade().modelo().dataSet()->RecordCount();
        TnClientDataSet& d = *tela.Grade().modelo().dataSet();
        for (int i = 1; i <= linhas; ++i) {
            d.SetRecNo(i);
            if (d.FieldByName(u"ContaCtbDebFixo").AsInteger() == 0 &&
                d.FieldByName(u"Informar").AsInteger() == 1)
                return i - 1;
        }
        return -1;
    }

    ServicoDialogosQt dialogos_;
    Ndialogs::ServicoInstalado instalado_{dialogos_};
};

// The user types the open debit account, sees the header of the document and the totals, and
// confirms: the record posts balanced with the typed account.
TEST_F(TelaLancamentosContabeis, TheOpenAccountTypedOnTheScreenIsPosted) {
    QString titulo, pessoa, rotuloPessoa, totais;
    bool fixaEditavel = true;
    aoAbrir<TVorbFMLctoFisCtb>([&](TVorbFMLctoFisCtb& tela) {
        titulo = tela.windowTitle();
        for (QLabel* rotulo : tela.findChildren<QLabel*>()) {
            if (rotulo->text() == u"Fornecedor"_s) rotuloPessoa = rotulo->text();
            if (rotulo->text().contains(u"Fornecedor Beta"_s)) pessoa = rotulo->text();
        }
        const int aberta = linhaAberta(tela);
        // The credit side is fixed by the table: it cannot be typed.
        fixaEditavel = digitarCelula(tela, 1 - aberta, u"ContaCtbDeb"_s, u"3101"_s);
        EXPECT_TRUE(digitarCelula(tela, aberta, u"ContaCtbDeb"_s, u"3101"_s));
        totais = tela.TextoTotais();
        tela.resize(900, 420);
        const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
        EXPECT_TRUE(QDir().mkpath(pasta));
        EXPECT_TRUE(tela.grab().save(pasta + u"/lancamentos-contabeis.png"_s));
        clicar(tela, u"Confirmar"_s);
    });
    postar({.individual = true});
    EXPECT_EQ(titulo, u"Cadastro Personalizado: Contabilização (Entradas) - Lançamentos Contábeis"_s);
    EXPECT_EQ(rotuloPessoa, u"Fornecedor"_s);
    EXPECT_EQ(pessoa, u"7 - Fornecedor Beta"_s);
    EXPECT_FALSE(fixaEditavel);
    EXPECT_EQ(totais, u"Débitos: 250,00    Créditos: 250,00"_s);
    const Saldo s = saldo(u"ME0000000001"_s);
    EXPECT_EQ(s.linhas, 2);
    EXPECT_EQ(s.debitos, 25000);
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(u"LCTOCTB"_s, u"CHAVELCTOCTB"_s, u"CONTACTBDEB = 3101"_s));
    conferirPartidas();
}

// An account outside those the table line allows is refused on the cell with the message and the
// cell keeps what it held; an allowed one is taken.
TEST_F(TelaLancamentosContabeis, AnAccountOutsideTheTableLineIsRefusedOnTheCell) {
    executar(
        "insert into TABELACTBFISLCTOCTBCONTA (CODIGOEMPRESA, CODIGOTABCTBFIS, SEQ, CONTACTB) values (1, 5, "
        "1, 1150)");
    QStringList avisos;
    QString depoisRecusa;
    aoAbrir<TVorbFMLctoFisCtb>([&](TVorbFMLctoFisCtb& tela) {
        const int aberta = linhaAberta(tela);
        {
            RespostasDialogo respostas;
            respostas.responder(u"Ok"_s, u"Conta inválida."_s);
            digitarCelula(tela, aberta, u"ContaCtbDeb"_s, u"3101"_s);
            avisos = respostas.textosPerguntas();
        }
        TnClientDataSet& d = *tela.Grade().modelo().dataSet();
        d.SetRecNo(aberta + 1);
        depoisRecusa = d.FieldByName(u"ContaCtbDeb").AsString();
        digitarCelula(tela, aberta, u"ContaCtbDeb"_s, u"1150"_s);
        clicar(tela, u"Confirmar"_s);
    });
    postar({.individual = true});
    EXPECT_EQ(avisos,
              QStringList{u"Conta inválida.\r\nConta fora do intervalo definido na tabela contábil."_s});
    EXPECT_TRUE(depoisRecusa.isEmpty() || depoisRecusa == u"0"_s) << depoisRecusa.toStdString();
    EXPECT_TRUE(TnDMSQLDataSet::PegarTemRegistro(u"LCTOCTB"_s, u"CHAVELCTOCTB"_s, u"CONTACTBDEB = 1150"_s));
    conferirPartidas();
}

// Cancelling the screen cancels the posting: nothing is written.
TEST_F(TelaLancamentosContabeis, CancellingTheScreenPostsNothing) {
    aoAbrir<TVorbFMLctoFisCtb>([](TVorbFMLctoFisCtb& tela) { clicar(tela, u"Cancelar"_s); });
    postar({.individual = true});
    EXPECT_EQ(linhasLctoCtb(), 0);
    EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(u"LCTOTMPCTB"_s, u"SEQ"_s, QString()), 0);
}

}  // namespace
