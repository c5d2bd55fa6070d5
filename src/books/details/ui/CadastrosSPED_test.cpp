#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/ui/TelaLctoFisTeste_test.h"
#include "framework/app/AcoesPadrao.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCad.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class TelaCadastrosSPED : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        produto(100);
        nDMConexao().ExecuteCommand(
            u"insert into UNIDMEDIDANOME (CODIGOEMPRESA, CODIGOUN, NOMEUN) values (1, 'CX', 'Caixa com 12')"_s);
    }
    void TearDown() override {
        tela_.reset();
        LctoFisTeste::TearDown();
    }
    std::unique_ptr<QWidget> tela_;
    RespostasDialogo respostas_;
};

// The conversion factors are typed on their generated register screen: the unit is typed by its
// abbreviation and shows its name; a factor stored there is kept for the company.
TEST_F(TelaCadastrosSPED, AConversionFactorIsTypedOnItsRegisterScreen) {
    PedidoAbrirClasse pedido;
    pedido.tipo = PedidoAbrirClasse::Tipo::Cadastro;
    pedido.classe = u"TVorbDMSPEDFIS0220"_s;
    Nutilform::InstalarTelasGeradas();
    tela_ = Nutilform::CriarTela(pedido);
    auto* cadastro = dynamic_cast<TnFrmCad*>(tela_.get());
    ASSERT_NE(cadastro, nullptr);
    cadastro->resize(900, 500);
    cadastro->show();
    QApplication::processEvents();
    ASSERT_TRUE(cadastro->Inserir());
    vorb::entry_screen_tests::digitar(*cadastro, "CODIGOPRODUTO", u"100"_s);
    vorb::entry_screen_tests::digitar(*cadastro, "CODIGOUN", u"CX"_s);
    vorb::entry_screen_tests::digitar(*cadastro, "FATOR", u"12,000000"_s);
    QApplication::processEvents();
    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(cadastro->grab().save(pasta + u"/sped-0220-fatores-conversao.png"_s));
    ASSERT_TRUE(cadastro->Gravar()) << respostas_.textosAvisos().join(u'|').toStdString();
    const QVariantList linha =
        gravado(u"SPEDFIS0220"_s, u"CODIGOEMPRESA;CODIGOUN;FATOR"_s, u"CODIGOPRODUTO = 100"_s).toList();
    ASSERT_EQ(linha.size(), 3);
    EXPECT_EQ(linha.at(0).toInt(), 1);
    EXPECT_EQ(linha.at(1).toString(), u"CX"_s);
    EXPECT_EQ(linha.at(2).toDouble(), 12.0);
}

}  // namespace
