#include "books/entry/ui/VorbFMLctoFisDigCFOP.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEntProduto.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// The items of a stored document typed on the item screen as a person types them.
class TelaItensEntrada : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 20;

    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        nDMConexao().ExecuteCommand(u"update CFOP set DETALHARITEMNF = '1'"_s);
        produto(100);
        nDMConexao().ExecuteCommand(u"update PRODUTO set UNIDADEMEDIDA = 'UN'"_s);
        documento(Livro::Entrada, chave, QDate(2024, 3, 10));
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
            "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) values (1, :pChave, 1102, 1, 12, :pData, 1, "
            "1000, 500, 60, 300, 200)"_s,
            {chave, QDate(2024, 3, 10)});
        ControleCFOP().Refresh();
    }
    void TearDown() override {
        Nutilform::DestruirTodosDM();
        LctoFisTeste::TearDown();
    }

    TVorbDMLctoFisEntProduto& itens() {
        return abrirDetalheEnt<TVorbDMLctoFisEntProduto>(u"TVorbDMLctoFisEntProduto"_s, chave,
                                                         QDate(2024, 3, 10), {1102});
    }

    static void digitar(TnFrmCad& tela, const char* campo, const QString& texto) {
        CampoEditor* editor = tela.Editor(QLatin1String(campo));
        ASSERT_NE(editor, nullptr) << campo;
        QWidget& controle = editor->controle();
        controle.setFocus();
        QApplication::processEvents();
        auto* linha = dynamic_cast<QLineEdit*>(&controle);
        ASSERT_NE(linha, nullptr) << campo;
        linha->selectAll();
        for (QChar c : texto) {
            QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&controle, &pressionada);
        }
        vorb::screen_tests::teclar(controle, Qt::Key_Return);
    }
    // Passes through the field, keeping what the screen proposes there.
    static void passar(TnFrmCad& tela, const char* campo) {
        CampoEditor* editor = tela.Editor(QLatin1String(campo));
        ASSERT_NE(editor, nullptr) << campo;
        editor->controle().setFocus();
        QApplication::processEvents();
    }

    // One item of product 100 and CFOP 1102: quantity 1, the unit value, the CST and the ICMS
    // base (empty: the proposal), the rest proposed.
    void item(TVorbFMLctoFisDigCFOP& tela, const char* valor, const char* cst, const char* base,
              bool outras = false) {
        ASSERT_TRUE(tela.Inserir());
        digitar(tela, "CODIGOPRODUTO", u"100"_s);
        digitar(tela, "CODIGOCFOP", u"1102"_s);
        digitar(tela, "QUANTIDADE", u"1"_s);
        digitar(tela, "VALORUNITARIO", QString::fromLatin1(valor));
        passar(tela, "VALORTOTAL");
        digitar(tela, "CODIGOSITUACAOTRIBUT", QString::fromLatin1(cst));
        if (*base) {
            digitar(tela, "BASECALCULOICMS", QString::fromLatin1(base));
        } else {
            passar(tela, "BASECALCULOICMS");
            digitar(tela, "ALIQICMS", u"12"_s);
            passar(tela, "VALORICMS");
        }
        if (outras)
            digitar(tela, "ISENTASICMS", u"0"_s);
        else
            passar(tela, "ISENTASICMS");
        passar(tela, "OUTRASICMS");
        ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    }

    RespostasDialogo respostas_;
};

TEST_F(TelaItensEntrada, ThreeItemsOfDifferentCstsAreStoredAndReachTheDocument) {
    TVorbDMLctoFisEntProduto& m = itens();
    TVorbFMLctoFisDigCFOP tela(m);
    tela.resize(1100, 800);
    tela.show();
    QApplication::processEvents();

    item(tela, "500,00", "0", "");    // taxed: the base is the total
    item(tela, "300,00", "40", "0");  // exempt: no base, the total goes to exempt
    EXPECT_EQ(tela.LblOpcaoSintegra().text(), u"Seq 2 - Número seqüencial do produto ou serviço"_s);
    item(tela, "200,00", "90", "0", true);  // other: the total left once exempt is 0
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select SEQ, CODIGOSITUACAOTRIBUT, VALORTOTAL, BASECALCULOICMS, ALIQICMS, VALORICMS, "
        "ISENTASICMS, OUTRASICMS, UNIDADEMEDIDA from LCTOFISENTPRODUTO where CHAVELCTOFISENT = :pChave "
        "order by SEQ"_s,
        {chave});
    const std::vector<std::vector<double>> esperados = {
        {1, 0, 500, 500, 12, 60, 0, 0}, {2, 40, 300, 0, 0, 0, 300, 0}, {3, 90, 200, 0, 0, 0, 0, 200}};
    for (const auto& esperado : esperados) {
        ASSERT_TRUE(cursor->next());
        for (size_t coluna = 0; coluna < esperado.size(); ++coluna)
            EXPECT_EQ(cursor->value(int(coluna)).toDouble(), esperado[coluna])
                << esperado[0] << " " << coluna;
        EXPECT_EQ(cursor->value(8).toString(), u"UN"_s);
    }
    EXPECT_FALSE(cursor->next());

    // The document's CFOP line is untouched, and the totals grid finds no balance.
    const auto linhas = linhasCFOP(Livro::Entrada, chave);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0][3].toDouble(), 1000.0);
    TnClientDataSet& totais = m.cdsTotal();
    ASSERT_TRUE(totais.Locate(u"TipoRegistro"_s, 1));
    EXPECT_EQ(totais.FieldByName(u"Itens").AsInteger(), 3);
    EXPECT_DOUBLE_EQ(totais.FieldByName(u"ValorContabil").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(totais.FieldByName(u"BaseCalculo").AsFloat(), 500);
    EXPECT_DOUBLE_EQ(totais.FieldByName(u"Imposto").AsFloat(), 60);
    EXPECT_DOUBLE_EQ(totais.FieldByName(u"Isentas").AsFloat(), 300);
    EXPECT_DOUBLE_EQ(totais.FieldByName(u"Outras").AsFloat(), 200);
    EXPECT_DOUBLE_EQ(totais.FieldByName(u"SaldoValorContabil").AsFloat(), 0);
    EXPECT_GE(tela.GradeTotal().modelo().rowCount(), 2);

    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(tela.grab().save(pasta + u"/itens-entrada.png"_s));

    // Items that reach the document let the screen close at once.
    EXPECT_TRUE(tela.PodeFecharItens());
    EXPECT_TRUE(respostas_.textosPerguntas().isEmpty());
}

}  // namespace
