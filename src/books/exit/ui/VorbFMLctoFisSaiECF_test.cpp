#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>

#include "books/entry/ui/TelaLctoFisTeste_test.h"
#include "books/entry/ui/VorbFMLctoFis.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "books/exit/VorbDMLctoFisSaiECF.h"
#include "framework/data/Nutilform.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/TnFrmCad.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class TelaCupomFiscal : public TelaLivroTeste {
  protected:
    void SetUp() override {
        TelaLivroTeste::SetUp();
        nDMConexao().ExecuteCommand(
            u"insert into IMPRESSORAFISCAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPRESSORAFISCAL, "
            u"DESCRIMPRESSORAFISCAL, NUMEROSERIE, INCREMENTOREDUCAOZ) values (1, 1, 1, 'Caixa 1', 'S1', 1)"_s);
        documento(Livro::Saida, 10, QDate(2024, 3, 10));
        nDMConexao().ExecuteCommand(u"update LCTOFISSAI set CODIGOTIPODCTOSINTEGRA = 2"_s);
    }
};

// The coupon opens from its exit document, modally under the line that names the document, as a
// new coupon of that document with its "Sugerir Valores" command; typed there it is stored.
TEST_F(TelaCupomFiscal, TheCouponOfAnExitDocumentIsTypedOnItsOwnScreen) {
    TVorbFMLctoFis& tela = abrirLivro(u"actTVorbDMLctoFisSai"_s, u"TVorbDMLctoFisSai"_s, "Saídas");
    auto& livro = static_cast<TVorbDMLctoFisSai&>(tela.Modulo());
    ASSERT_TRUE(livro.nClientDataSet().Locate(u"CHAVELCTOFISSAI"_s, QVariant(10)));
    QString documentoMostrado;
    bool comSugerir = false;
    vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
        if (auto* rotulo = dialogo.findChild<QLabel*>(u"lbDocumento"_s)) documentoMostrado = rotulo->text();
        comSugerir = dialogo.findChild<QAction*>(u"actSugerirValoresLcto"_s) != nullptr;
        auto* cadastro = vorb::screen_tests::filhoDaClasse<TnFrmCad>(dialogo);
        if (cadastro) {
            digitar(*cadastro, "CODIGOIMPRESSORAFISCAL", u"1"_s);
            digitar(*cadastro, "DCTOINICIAL", u"1"_s);
            digitar(*cadastro, "DCTOFINAL", u"40"_s);
            digitar(*cadastro, "CONTADORREDUCAOZ", u"1"_s);
            digitar(*cadastro, "CONTADORREINICIOOPERACAO", u"1"_s);
            digitar(*cadastro, "TOTALBRUTO", u"1000,00"_s);
            digitar(*cadastro, "TOTALGERAL", u"1000,00"_s);
            dialogo.resize(900, 700);
            const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
            QDir().mkpath(pasta);
            EXPECT_TRUE(dialogo.grab().save(pasta + u"/cupom-fiscal-ecf.png"_s));
            EXPECT_TRUE(cadastro->Gravar()) << respostas_.textosAvisos().join(u'|').toStdString();
        }
        dialogo.close();
    });
    livro.ExibirDMAuxiliar(u"TVorbDMLctoFisSaiECF"_s, true);
    EXPECT_TRUE(documentoMostrado.startsWith(u"NF 10"_s)) << documentoMostrado.toStdString();
    EXPECT_TRUE(comSugerir);
    EXPECT_EQ(gravado(u"LCTOFISSAIECF"_s, u"CODIGOESTAB;DCTOFINAL;DATALCTOFIS"_s, u"CHAVELCTOFISSAI = 10"_s),
              QVariant(QVariantList{1, 40, QDate(2024, 3, 10)}));
}

}  // namespace
