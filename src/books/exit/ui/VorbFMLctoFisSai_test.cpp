#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/entry/ui/TelaLctoFisTeste_test.h"
#include "books/entry/ui/VorbFMLctoFis.h"
#include "books/entry/ui/VorbFMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmMenu.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

// An exit document typed on its screen as the user types it.
class TelaSaidas : public TelaLivroTeste {
  protected:
    void SetUp() override {
        TelaLivroTeste::SetUp();
        auto executar = [](const char* sql) { nDMConexao().ExecuteCommand(QString::fromUtf8(sql)); };
        executar("insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)");
        executar("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)");
        executar("update ESTAB set SIGLAESTADO = 'SC'");
        executar("update ESTADO set ALIQICMSINTERNA = 17, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'SC'");
        natureza({.cfop = 5102});
        // The last exit of the establishment was number 41.
        documento(Livro::Saida, 1, QDate(2024, 2, 1));
        executar("update LCTOFISSAI set NUMERONF = 41, NUMERONFFINAL = 41");
    }
    // "Saídas" from the main window's menu.
    TVorbFMLctoFis& abrir() {
        return abrirLivro(u"actTVorbDMLctoFisSai"_s, u"TVorbDMLctoFisSai"_s, "Saídas");
    }
};

TEST_F(TelaSaidas, AnExitTypedOnTheScreenTakesTheNextNumberAndIsStoredWithItsTaxLine) {
    TVorbFMLctoFis& tela = abrir();
    EXPECT_EQ(tela.TipoMovimento(), TVorbFMLctoFis::Movimento::Saida);
    TVorbFMLctoFisImposto& impostos = *tela.TelaImposto();
    ASSERT_TRUE(tela.Inserir());
    digitar(tela, "CODIGOPESSOA", u"1"_s);
    passar(tela, "NUMERONF");
    passar(tela, "NUMERONFFINAL");
    EXPECT_EQ(tela.Modulo().nClientDataSet().FieldByName(u"NUMERONF").AsLargeInt(), 42);
    EXPECT_EQ(tela.Modulo().nClientDataSet().FieldByName(u"NUMERONFFINAL").AsLargeInt(), 42);
    digitar(tela, "ESPECIENF", u"NF"_s);
    digitar(tela, "DATALCTOFIS", u"10/03/2024"_s);
    digitar(tela, "VALORCONTABIL", u"1000,00"_s);
    digitar(tela, "CODIGOTIPODCTOSINTEGRA", u"1"_s);
    digitar(tela, "MEIOPAGAMENTO", u"90"_s);

    ASSERT_TRUE(impostos.Inserir());
    digitar(impostos, "CodigoCFOP", u"5102"_s);
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "ValorImposto",
                              "IsentasImposto", "OutrasImposto"})
        passar(impostos, campo);
    ASSERT_TRUE(impostos.Gravar()) << respostas_.textosAvisos().join('|').toStdString();

    tela.resize(1000, 900);
    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(tela.grab().save(pasta + u"/lancamento-saidas.png"_s));

    ASSERT_TRUE(tela.Gravar()) << respostas_.textosAvisos().join('|').toStdString();
    const auto documento = nDMConexao().ExecuteQuery(
        u"select CHAVELCTOFISSAI, NUMERONF, NUMERONFFINAL, "
        "VALORCONTABIL from LCTOFISSAI where CHAVELCTOFISSAI <> 1"_s);
    ASSERT_TRUE(documento->next());
    EXPECT_EQ(documento->value(0).toLongLong(), 2);
    EXPECT_EQ(documento->value(1).toLongLong(), 42);
    EXPECT_EQ(documento->value(2).toLongLong(), 42);
    EXPECT_EQ(documento->value(3).toDouble(), 1000.0);
    const auto linhas = linhasCFOP(Livro::Saida, 2);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].value(0).toInt(), 5102);
}

}  // namespace
