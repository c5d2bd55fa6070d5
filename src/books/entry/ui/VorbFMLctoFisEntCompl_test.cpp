#include "books/entry/ui/VorbFMLctoFisEntCompl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "books/details/ui/TelaComplementaresTeste_test.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TnFrmCons.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// The buttons of a complementary line on its register screen, as a person clicks them.
class TelaComplementares : public TelaComplementaresTeste<TVorbDMLctoFisEntCompl> {
  protected:
    void SetUp() override {
        TelaComplementaresTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        produto(100);
        produto(101);
        documento(Livro::Entrada, chave, data);
        item(Livro::Entrada, chave, 1, {.CodigoProduto = 100, .CodigoCFOP = 1102, .ValorTotal = 1000}, data);
        operacoesComplementares(1102, {100, 30300});
        ControleCFOP().Refresh();
    }
    void preparar(TVorbDMLctoFisEntCompl& m, TnFrmCad& tela) override {
        vorb::entry_complementary_screen::Preparar(m, tela);
    }
    void soltar(TVorbDMLctoFisEntCompl& m) override { vorb::entry_complementary_screen::Soltar(m); }
    TnFrmCad& abrir() { return TelaComplementaresTeste::abrir(u"TVorbDMLctoFisEntCompl"_s, 1102); }
};

// The rate's button picks a row of the ICMS rates register: the base loses the reduction, the
// rate and the value follow.
TEST_F(TelaComplementares, TheRateButtonTakesARowOfTheRatesRegister) {
    conferirBotaoAliquota(abrir(), 100, u"complementar-aliquota.png"_s);
}

// The base of an establishment of Bahia opens the anticipation calculator: entering the gross
// value and the value to pay fills them, OK hands base, rate and value to the line.
TEST_F(TelaComplementares, TheBahiaCalculatorOnTheBaseOfBahiasEstablishments) {
    TnFrmCad& tela = abrir();
    ASSERT_NO_FATAL_FAILURE(novaLinha(tela, 30300, 1000));
    QToolButton* botao = botaoDo(tela, "BASECALCULOCOMPL");
    EXPECT_TRUE(botao == nullptr || botao->isHidden());  // the head office is in SC
    tela.Cancelar();
    nDMConexao().ExecuteCommand(u"update ESTAB set SIGLAESTADO = 'BA'"_s);
    ASSERT_NO_FATAL_FAILURE(novaLinha(tela, 30300, 1000));
    modulo_->ChecarConfigurarCampo(TnSender(cds()));
    botao = botaoDo(tela, "BASECALCULOCOMPL");
    ASSERT_NE(botao, nullptr);
    ASSERT_FALSE(botao->isHidden());
    fotografar(tela, u"complementares-entrada.png"_s);

    QString bruto;
    QString recolher;
    vorb::screen_tests::aoAbrir<TVorbFMCalculoAntecipacaoBA>([&](TVorbFMCalculoAntecipacaoBA& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), u"Cálculo Antecipação ICMS BA"_s);
        dialogo.Parametro(u"pAliquotaInterna"_s).setText(u"20,50"_s);
        dialogo.Parametro(u"pValorBruto"_s).setFocus();
        QApplication::processEvents();
        bruto = dialogo.Parametro(u"pValorBruto"_s).text();
        dialogo.Parametro(u"pValorCreditoICMS"_s).setText(u"120,00"_s);
        dialogo.Parametro(u"pValorRecolher"_s).setFocus();
        QApplication::processEvents();
        recolher = dialogo.Parametro(u"pValorRecolher"_s).text();
        fotografar(dialogo, u"complementar-calculo-ba.png"_s);
        vorb::screen_tests::clicar(dialogo, u"Ok"_s);
    });
    botao->click();
    EXPECT_EQ(bruto, u"205,00"_s);
    EXPECT_EQ(recolher, u"85,00"_s);
    EXPECT_DOUBLE_EQ(valor("BASECALCULOCOMPL"), 1000);
    EXPECT_DOUBLE_EQ(valor("ALIQCOMPL"), 20.5);
    EXPECT_DOUBLE_EQ(valor("VALORCOMPL"), 85);

    // Cancelled, the line keeps its values.
    vorb::screen_tests::aoAbrir<TVorbFMCalculoAntecipacaoBA>([](TVorbFMCalculoAntecipacaoBA& dialogo) {
        dialogo.Parametro(u"pBaseCalculo"_s).setText(u"1,00"_s);
        vorb::screen_tests::clicar(dialogo, u"Cancelar"_s);
    });
    botao->click();
    EXPECT_DOUBLE_EQ(valor("BASECALCULOCOMPL"), 1000);
    EXPECT_DOUBLE_EQ(valor("VALORCOMPL"), 85);
    tela.Cancelar();
}

// The complement of credit is chosen from its table; the field shows the two digits.
TEST_F(TelaComplementares, TheComplementOfCreditIsChosenFromItsTable) {
    // Offered to establishments that assess the ICMS of DF.
    nDMConexao().ExecuteCommand(u"update ESTAB set SIGLAESTADO = 'DF'"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAICMSDF, APURAICMSDF) values (1, 1, :pData, '1')"_s,
        {QDate(2023, 1, 1)});
    TnFrmCad& tela = abrir();
    ASSERT_NO_FATAL_FAILURE(novaLinha(tela, 100, 1000));
    QToolButton* botao = botaoDo(tela, "COMPLCREDITO");
    ASSERT_NE(botao, nullptr);
    int linhas = 0;
    QString titulo;
    vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
        titulo = dialogo.windowTitle();
        auto* lista = dialogo.findChild<QListWidget*>();
        if (lista) {
            linhas = lista->count();
            lista->setCurrentRow(7);
        }
        fotografar(dialogo, u"complementar-complemento-credito.png"_s);
        vorb::screen_tests::clicar(dialogo, u"Ok"_s);
    });
    botao->click();
    EXPECT_EQ(titulo, u"Tabela - Complememto de Crédito"_s);
    EXPECT_EQ(linhas, 8);
    EXPECT_EQ(cds().FieldByName(u"COMPLCREDITO").AsInteger(), 99);
    EXPECT_EQ(cds().FieldByName(u"COMPLCREDITO").DisplayText(), u"99"_s);
    vorb::screen_tests::aoAbrirModal(
        [](QWidget& dialogo) { vorb::screen_tests::clicar(dialogo, u"Cancelar"_s); });
    botao->click();
    EXPECT_EQ(cds().FieldByName(u"COMPLCREDITO").AsInteger(), 99);
    tela.Cancelar();
}

// The product lookup of a line offers only the products of the document's items.
TEST_F(TelaComplementares, TheProductLookupOffersTheDocumentsItems) {
    operanteSPED();
    TnFrmCad& tela = abrir();
    EXPECT_EQ(produtosOferecidos(tela, 100), QList<qint64>{100})
        << respostas_.textosAvisos().join(u'|').toStdString();
    EXPECT_EQ(cds().FieldByName(u"CODIGOPRODUTO").AsLargeInt(), 100);
    tela.Cancelar();
}

}  // namespace
