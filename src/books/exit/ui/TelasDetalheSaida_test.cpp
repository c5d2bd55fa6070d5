#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QToolButton>
#include <functional>

#include "books/entry/ui/TelaLctoFisTeste_test.h"
#include "books/entry/ui/VorbFMLctoFis.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "books/exit/VorbDMLctoFisSaiECF.h"
#include "framework/data/Nutilform.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TnFrmCad.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// Document 10, a coupon sale of 10/03/2024 worth 1,000.00 with a substitution line 5405 at 18 %,
// of printer 1.
class TelasDetalheSaida : public TelaLivroTeste {
  protected:
    void SetUp() override {
        TelaLivroTeste::SetUp();
        nDMConexao().ExecuteCommand(
            u"insert into IMPRESSORAFISCAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPRESSORAFISCAL, "
            u"DESCRIMPRESSORAFISCAL, NUMEROSERIE, INCREMENTOREDUCAOZ) values (1, 1, 1, 'Caixa 1', 'S1', 1)"_s);
        natureza({.cfop = 5405});
        nDMConexao().ExecuteCommand(u"update CFOP set APURASUBTRIBUT = '1' where CODIGOCFOP = 5405"_s);
        documento(Livro::Saida, 10, QDate(2024, 3, 10));
        nDMConexao().ExecuteCommand(u"update LCTOFISSAI set CODIGOTIPODCTOSINTEGRA = 2"_s);
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            u"ALIQIMPOSTO, "
            u"DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) values (1, "
            u"10, 5405, "
            u"1, 18, :pData, 1, 1000, 1000, 180)"_s,
            {QDate(2024, 3, 10)});
    }

    // Opens the record `classe` from document 10 of the exit book's screen; `digitar` types on its
    // screen, which is then saved as `imagem` and stored. Answers the line that names the document.
    QString abrirSobDocumento(const QString& classe, const QString& imagem,
                              const std::function<void(TnFrmCad&)>& digitar) {
        TVorbFMLctoFis& tela = abrirLivro(u"actTVorbDMLctoFisSai"_s, u"TVorbDMLctoFisSai"_s, "Saídas");
        auto& livro = static_cast<TVorbDMLctoFisSai&>(tela.Modulo());
        EXPECT_TRUE(livro.nClientDataSet().Locate(u"CHAVELCTOFISSAI"_s, QVariant(10)));
        QString documentoMostrado;
        vorb::screen_tests::aoAbrirModal([&](QWidget& dialogo) {
            if (auto* rotulo = dialogo.findChild<QLabel*>(u"lbDocumento"_s))
                documentoMostrado = rotulo->text();
            if (auto* cadastro = vorb::screen_tests::filhoDaClasse<TnFrmCad>(dialogo)) {
                digitar(*cadastro);
                dialogo.resize(900, 700);
                const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
                QDir().mkpath(pasta);
                EXPECT_TRUE(dialogo.grab().save(pasta + u"/"_s + imagem));
                EXPECT_TRUE(cadastro->Gravar()) << respostas_.textosAvisos().join(u'|').toStdString();
                QApplication::processEvents();
                fechouSozinha_ = !dialogo.isVisible();
            }
            if (dialogo.isVisible()) dialogo.close();
        });
        livro.ExibirDMAuxiliar(classe, true);
        return documentoMostrado;
    }
    // The record's screen closed by itself once its row was stored.
    bool fechouSozinha_ = false;
};

// The coupon opens from its exit document, modally under the line that names the document, as a
// new coupon of that document with its "Sugerir Valores" command; typed there it is stored.
TEST_F(TelasDetalheSaida, TheCouponOfAnExitDocumentIsTypedOnItsOwnScreen) {
    bool comSugerir = false;
    const QString documento =
        abrirSobDocumento(u"TVorbDMLctoFisSaiECF"_s, u"cupom-fiscal-ecf.png"_s, [&](TnFrmCad& cadastro) {
            comSugerir = cadastro.window()->findChild<QAction*>(u"actSugerirValoresLcto"_s) != nullptr;
            digitar(cadastro, "CODIGOIMPRESSORAFISCAL", u"1"_s);
            digitar(cadastro, "DCTOINICIAL", u"1"_s);
            digitar(cadastro, "DCTOFINAL", u"40"_s);
            digitar(cadastro, "CONTADORREDUCAOZ", u"1"_s);
            digitar(cadastro, "CONTADORREINICIOOPERACAO", u"1"_s);
            digitar(cadastro, "TOTALBRUTO", u"1000,00"_s);
            digitar(cadastro, "TOTALGERAL", u"1000,00"_s);
        });
    EXPECT_TRUE(documento.startsWith(u"NF 10"_s)) << documento.toStdString();
    EXPECT_TRUE(comSugerir);
    EXPECT_EQ(gravado(u"LCTOFISSAIECF"_s, u"CODIGOESTAB;DCTOFINAL;DATALCTOFIS"_s, u"CHAVELCTOFISSAI = 10"_s),
              QVariant(QVariantList{1, 40, QDate(2024, 3, 10)}));
}

// The substitution line opens on its document with the document's substitution CFOP and rate; the
// ST base entered is the document's substitution value.
TEST_F(TelasDetalheSaida, TheSubstitutionLineOfAnExitDocumentIsTypedOnItsOwnScreen) {
    const QString documento = abrirSobDocumento(
        u"TVorbDMLctoFisSaiSubTribut"_s, u"substituicao-tributaria-saida.png"_s, [&](TnFrmCad& cadastro) {
            digitar(cadastro, "CODIGOOPERACAOFIS", u"30100"_s);
            passar(cadastro, "BASECALCULOSUBTRIBUT");
            digitar(cadastro, "VALORSUBTRIBUT", u"180,00"_s);
        });
    EXPECT_TRUE(documento.startsWith(u"NF 10"_s)) << documento.toStdString();
    const QVariantList linha =
        gravado(u"LCTOFISSAISUBTRIBUT"_s, u"SEQ;CODIGOCFOP;ALIQIMPOSTOCFOP;BASECALCULOSUBTRIBUT"_s,
                u"CHAVELCTOFISSAI = 10"_s)
            .toList();
    ASSERT_EQ(linha.size(), 4);
    EXPECT_EQ(linha.at(0).toInt(), 1);
    EXPECT_EQ(linha.at(1).toInt(), 5405);
    EXPECT_EQ(linha.at(2).toDouble(), 18.0);
    EXPECT_EQ(linha.at(3).toDouble(), 1000.0);
}

// The complementary lines open on their document with the operation its CFOP calls for; the base
// entered is the document's value, the value follows base and rate.
TEST_F(TelasDetalheSaida, TheComplementaryLinesOfAnExitDocumentAreTypedOnTheirOwnScreen) {
    nDMConexao().ExecuteCommand(
        u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS) values "
        u"(1, 1, 5405, 100)"_s);
    const QString documento = abrirSobDocumento(u"TVorbDMLctoFisSaiCompl"_s, u"complementares-saida.png"_s,
                                                [&](TnFrmCad& cadastro) {
                                                    digitar(cadastro, "CODIGOCFOP", u"5405"_s);
                                                    digitar(cadastro, "ALIQIMPOSTO", u"18,00"_s);
                                                    passar(cadastro, "BASECALCULOCOMPL");
                                                    digitar(cadastro, "ALIQCOMPL", u"5,00"_s);
                                                    passar(cadastro, "VALORCOMPL");
                                                });
    EXPECT_TRUE(documento.startsWith(u"NF 10"_s)) << documento.toStdString();
    const QVariantList linha =
        gravado(u"LCTOFISSAICOMPL"_s, u"SEQ;CODIGOOPERACAOFIS;BASECALCULOCOMPL;VALORCOMPL;ORIGEM"_s,
                u"CHAVELCTOFISSAI = 10"_s)
            .toList();
    ASSERT_EQ(linha.size(), 5);
    EXPECT_EQ(linha.at(0).toInt(), 1);
    EXPECT_EQ(linha.at(1).toLongLong(), 100);
    EXPECT_EQ(linha.at(2).toDouble(), 1000.0);
    EXPECT_EQ(linha.at(3).toDouble(), 50.0);
    EXPECT_EQ(linha.at(4).toInt(), 2);
    // No operation is left: the screen closed by itself.
    EXPECT_TRUE(fechouSozinha_);
}

// On the document's screen the rate's button of a line picks a row of the ICMS rates register.
TEST_F(TelasDetalheSaida, TheRateOfAnExitsComplementaryLineIsPickedFromTheRatesRegister) {
    nDMConexao().ExecuteCommand(
        u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS) values "
        u"(1, 1, 5405, 100)"_s);
    nDMConexao().ExecuteCommand(
        u"insert into ALIQUOTAICMS (CODIGOALIQICMS, DESCRALIQICMS, ALIQICMS, PERCREDUCAOICMS, "
        u"DESTINODIFERENCA) values (1, 'Interna', 17, 0, 1)"_s);
    bool escolheu = false;
    abrirSobDocumento(u"TVorbDMLctoFisSaiCompl"_s, u"complementares-saida-botao-aliquota.png"_s,
                      [&](TnFrmCad& cadastro) {
                          digitar(cadastro, "CODIGOCFOP", u"5405"_s);
                          digitar(cadastro, "ALIQIMPOSTO", u"18,00"_s);
                          passar(cadastro, "BASECALCULOCOMPL");
                          CampoEditor* aliquota = cadastro.Editor(u"ALIQCOMPL"_s);
                          ASSERT_TRUE(aliquota && aliquota->botao());
                          vorb::screen_tests::aoAbrirModal([&](QWidget& consulta) {
                              escolheu = true;
                              if (auto* janela = qobject_cast<QDialog*>(&consulta)) janela->accept();
                          });
                          aliquota->botao()->click();
                      });
    EXPECT_TRUE(escolheu);
    const QVariantList linha =
        gravado(u"LCTOFISSAICOMPL"_s, u"ALIQCOMPL;VALORCOMPL"_s, u"CHAVELCTOFISSAI = 10"_s).toList();
    ASSERT_EQ(linha.size(), 2);
    EXPECT_EQ(linha.at(0).toDouble(), 17.0);
    EXPECT_EQ(linha.at(1).toDouble(), 170.0);
}

}  // namespace
