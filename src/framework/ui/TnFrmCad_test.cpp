#include "framework/ui/TnFrmCad.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include "framework/data/Nutilform.h"
#include "framework/data/TnClientDataSet.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCons.h"
#include "testing/RespostasDialogo.h"
#include "testing/TestDatabase.h"

namespace {

// Types into a control as a person would: the keys, then Enter.
void digitar(QWidget& controle, const QString& texto) {
    controle.setFocus();
    for (QChar c : texto) {
        QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&controle, &pressionada);
    }
    AjudaTestesTela::teclar(controle, Qt::Key_Return);
}

class TelaCadastro : public TestDatabase {
  protected:
    void TearDown() override {
        tela_.reset();
        Nutilform::DestruirTodosDM();
        TestDatabase::TearDown();
    }

    TnFrmCad& abrir(const QString& classe = QStringLiteral("THaskDMEstado")) {
        PedidoAbrirClasse pedido;
        pedido.tipo = PedidoAbrirClasse::Tipo::Cadastro;
        pedido.classe = classe;
        Nutilform::InstalarTelasGeradas();
        tela_ = Nutilform::CriarTela(pedido);
        auto* cadastro = dynamic_cast<TnFrmCad*>(tela_.get());
        if (!cadastro) throw std::runtime_error("sem tela de cadastro");
        cadastro->resize(900, 600);
        cadastro->show();
        cadastro->activateWindow();
        QApplication::processEvents();
        return *cadastro;
    }

    static QLineEdit& linha(TnFrmCad& tela, const QString& campo) {
        return dynamic_cast<QLineEdit&>(tela.Editor(campo)->controle());
    }

    static int quantos(const QString& condicao) {
        return TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("ESTADO"), QStringLiteral("SIGLAESTADO"),
                                                condicao);
    }

    RespostasDialogo respostas_;
    std::unique_ptr<QWidget> tela_;
};

TEST_F(TelaCadastro, TheGridShowsTheRowsAndTheFormTheFieldsOfTheDefinitions) {
    TnFrmCad& tela = abrir();
    ASSERT_NE(dynamic_cast<TnFrmCadGrid*>(&tela), nullptr);
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Estados"));
    ModeloGradeDataSet& grade = tela.Grade()->modelo();
    EXPECT_EQ(grade.rowCount(), 27);
    EXPECT_EQ(grade.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sigla"));
    EXPECT_EQ(grade.index(0, 0).data().toString(), QStringLiteral("AC"));

    CampoEditor& sigla = *tela.Editor(QStringLiteral("SIGLAESTADO"));
    EXPECT_EQ(sigla.rotulo()->text(), QStringLiteral("Sigla"));
    EXPECT_EQ(sigla.controle().toolTip(), QStringLiteral("Informe a sigla do estado"));
    EXPECT_EQ(sigla.texto(), QStringLiteral("AC"));
    EXPECT_EQ(tela.Editor(QStringLiteral("ESTADOBRASIL"))->tipo(), CampoEditor::Tipo::Marca);
    EXPECT_EQ(tela.Editor(QStringLiteral("ALIQICMSINTERNA"))->tipo(), CampoEditor::Tipo::Texto);

    // Choosing a row in the grid moves the module there and the form follows.
    tela.Grade()->selectRow(25);
    EXPECT_EQ(tela.Modulo().nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("SP"));
    EXPECT_EQ(sigla.texto(), QStringLiteral("SP"));
    EXPECT_EQ(tela.Editor(QStringLiteral("NOMEESTADO"))->texto(), QStringLiteral("São Paulo"));
}

TEST_F(TelaCadastro, TypingIntoTheFormAndPostingStoresTheRow) {
    TnFrmCad& tela = abrir();
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, QStringLiteral("SIGLAESTADO")), QStringLiteral("ex"));
    EXPECT_EQ(linha(tela, QStringLiteral("SIGLAESTADO")).text(), QStringLiteral("EX"));
    digitar(linha(tela, QStringLiteral("NOMEESTADO")), QStringLiteral("Exterior"));
    // A foreign place: the IBGE code is disabled by the module's rule, on the screen too.
    CampoEditor& ibge = *tela.Editor(QStringLiteral("CODIGOIBGE"));
    EXPECT_TRUE(ibge.isEnabled());
    dynamic_cast<QCheckBox&>(tela.Editor(QStringLiteral("ESTADOBRASIL"))->controle()).click();
    EXPECT_FALSE(ibge.isEnabled());

    ASSERT_TRUE(tela.Gravar());
    EXPECT_EQ(
        quantos(QStringLiteral("SIGLAESTADO = 'EX' and NOMEESTADO = 'Exterior' and ESTADOBRASIL = '0'")), 1);
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 28);
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsBrowse);
}

TEST_F(TelaCadastro, AValueTheFieldCannotTakeIsRefusedAtTheControlAndTheRowStaysInEdit) {
    TnFrmCad& tela = abrir();
    respostas_.responder(QStringLiteral("Ok"), QStringLiteral("Alíquota ICMS interna"));
    tela.Grade()->selectRow(25);
    digitar(linha(tela, QStringLiteral("ALIQICMSINTERNA")), QStringLiteral("abc"));
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(linha(tela, QStringLiteral("ALIQICMSINTERNA")).text(),
              ds.FieldByName(u"ALIQICMSINTERNA").Text());
    EXPECT_EQ(respostas_.pendentes(), 0);
}

TEST_F(TelaCadastro, AFieldErrorAtPostFocusesTheFieldsControl) {
    TnFrmCad& tela = abrir();
    respostas_.responder(QStringLiteral("Ok"), QStringLiteral("Informe o nome do estado."));
    ASSERT_TRUE(tela.Inserir());
    digitar(linha(tela, QStringLiteral("SIGLAESTADO")), QStringLiteral("XY"));
    EXPECT_FALSE(tela.Gravar());
    EXPECT_EQ(respostas_.pendentes(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(QStringLiteral("NOMEESTADO"))->controle());
    EXPECT_EQ(tela.Modulo().nClientDataSet().State(), dsInsert);
}

TEST_F(TelaCadastro, TheModulesFieldStateReachesTheControls) {
    TnFrmCad& tela = abrir();
    TnDMClientDataSet& modulo = tela.Modulo();
    CampoEditor& nome = *tela.Editor(QStringLiteral("NOMEESTADO"));
    modulo.EdEnabledField(QStringLiteral("NOMEESTADO"), false);
    EXPECT_FALSE(nome.isEnabled());
    modulo.EdEnabledField(QStringLiteral("NOMEESTADO"), true);
    EXPECT_TRUE(nome.isEnabled());
    modulo.EdVisibleField(QStringLiteral("MASCINSCRESTAD"), false);
    EXPECT_FALSE(tela.Editor(QStringLiteral("MASCINSCRESTAD"))->isVisible());
    modulo.EdReadOnlyField(QStringLiteral("NOMEESTADO"), true);
    EXPECT_TRUE(dynamic_cast<QLineEdit&>(nome.controle()).isReadOnly());
    EXPECT_EQ(modulo.EdFindFieldControl(QStringLiteral("NOMEESTADO")), &nome.controle());
    modulo.EdFocusedField(QStringLiteral("SIGLAESTADO"));
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(QStringLiteral("SIGLAESTADO"))->controle());
}

TEST_F(TelaCadastro, TheGridWaitsWhileControlsAreDisabled) {
    TnFrmCad& tela = abrir();
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    ds.DisableControls();
    ds.SetFilter(QStringLiteral("SIGLAESTADO like 'S%'"));
    ds.SetFiltered(true);
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 27);
    ds.EnableControls();
    EXPECT_EQ(tela.Grade()->modelo().rowCount(), 3);  // SC, SE, SP
}

TEST_F(TelaCadastro, TheLookupScreenSearchesAndAnswersTheChosenRow) {
    auto* consulta = Nutilform::CriarDM<TnDMClientDataSet>(QStringLiteral("HaskDCEstado"));
    ASSERT_NE(consulta, nullptr);
    TnFrmConsGrid tela(*consulta);
    EXPECT_EQ(tela.LinhasVisiveis(), 27);
    tela.Pesquisa().setText(QStringLiteral("rio"));
    EXPECT_EQ(tela.LinhasVisiveis(), 3);
    tela.Grade().setCurrentIndex(tela.Grade().model()->index(1, 0));
    ASSERT_TRUE(tela.Escolher());
    EXPECT_EQ(consulta->nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("RN"));

    // Modally, as a link's search button opens it: Enter chooses the first row left.
    AjudaTestesTela::aoAbrirModal([](QWidget& dialogo) {
        QLineEdit* pesquisa = dialogo.findChild<QLineEdit*>();
        pesquisa->setText(QStringLiteral("santa"));
        AjudaTestesTela::teclar(*pesquisa, Qt::Key_Return);
    });
    EXPECT_TRUE(Nutilform::PesquisarConsulta(*consulta, nullptr));
    EXPECT_EQ(consulta->nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("SC"));
}

TEST_F(TelaCadastro, ScreenshotOfTheRegisterOfStates) {
    TnFrmCad& tela = abrir();
    tela.Grade()->selectRow(24);
    QApplication::processEvents();
    const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QPixmap imagem = tela.grab();
    EXPECT_FALSE(imagem.isNull());
    EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/cadastro-estados.png")));
}

}  // namespace
