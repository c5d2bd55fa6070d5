#include "framework/ui/TnFrmPowerParamGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Pastas.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/process/TnDMPowerParamTab.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TelaGerada.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

// A rule configurator: the run loads the rules into memory, the user edits them on two tabs,
// saving keeps what the grids hold.
class TTesteConfigRegras : public TnDMPowerParamTab {
  public:
    TTesteConfigRegras() : regras_(u"cdsRegras"_s), excecoes_(u"cdsExcecoes"_s) {
        zvetPowerParam().SetCaption(u"Configurar regras"_s);
        for (TnClientDataSet* ds : {&regras_, &excecoes_}) {
            ds->FieldDefs().Add(u"CODIGO"_s, ftInteger);
            ds->FieldDefs().Add(u"DESCRICAO"_s, ftString, 40);
            ds->CreateDataSet();
        }
        SetDataSetGrid(&regras_);
        SetPesquisa(true);
        SetActionGravar(true);
        SetActionCancelar(true);
        CriarTab(u"Regras"_s);
        CriarTab(u"Exceções"_s).dataSet = &excecoes_;
    }
    void Executar() override {
        TnDMPowerParamTab::Executar();
        regras_.EmptyDataSet();
        for (const auto& [codigo, descricao] :
             {std::pair{1, "Venda interna"}, {2, "Venda interestadual"}, {3, "Devolução de venda"}}) {
            regras_.Append();
            regras_.FieldByName(u"CODIGO").SetAsInteger(codigo);
            regras_.FieldByName(u"DESCRICAO").SetAsString(QString::fromUtf8(descricao));
            regras_.Post();
        }
        regras_.First();
        MsgTree(5, u"3 regras carregadas."_s);
    }
    void actGravarExecute() override {
        TnDMPowerParamTab::actGravarExecute();
        gravadas.clear();
        for (regras_.First(); !regras_.Eof(); regras_.Next())
            gravadas << regras_.FieldByName(u"DESCRICAO").AsString();
    }
    QStringList gravadas;

  private:
    TnClientDataSet regras_;
    TnClientDataSet excecoes_;
};
VORB_REGISTRAR_CLASSE(TTesteConfigRegras)

namespace {

class TelaProcessoGrade : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        PedidoAbrirClasse pedido;
        pedido.classe = u"TTesteConfigRegras"_s;
        Nutilform::InstalarTelasGeradas();
        tela_ = Nutilform::CriarTela(pedido);
        tela = dynamic_cast<TnFrmPowerParamTab*>(tela_.get());
        ASSERT_NE(tela, nullptr);
        tela->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        tela_.reset();
        Nutil::setFolderRoot(QString());
    }
    TTesteConfigRegras& processo() { return dynamic_cast<TTesteConfigRegras&>(tela->Processo()); }
    TnClientDataSet& regras() { return *processo().DataSetGrid(); }

    QTemporaryDir pasta_;
    std::unique_ptr<QWidget> tela_;
    TnFrmPowerParamTab* tela = nullptr;
    RespostasDialogo respostas_;
};

TEST_F(TelaProcessoGrade, TheRunFillsTheGridsOnTheirTabsAndTheSearchFindsRows) {
    ASSERT_NE(tela->Abas(), nullptr);
    ASSERT_EQ(tela->Abas()->count(), 2);
    EXPECT_EQ(tela->Abas()->tabText(1), u"Exceções"_s);
    tela->Executar();
    ModeloGradeDataSet& grade = tela->Grade()->modelo();
    EXPECT_EQ(grade.rowCount(), 3);
    EXPECT_EQ(grade.index(1, 1).data().toString(), u"Venda interestadual"_s);

    tela->Pesquisa().setText(u"venda"_s);
    vorb::screen_tests::teclar(tela->Pesquisa(), Qt::Key_Return);
    EXPECT_EQ(regras().FieldByName(u"CODIGO").AsInteger(), 1);
    EXPECT_TRUE(tela->PesquisarProximo());  // F3
    EXPECT_EQ(regras().FieldByName(u"CODIGO").AsInteger(), 2);
    EXPECT_EQ(tela->Grade()->currentIndex().row(), 1);
    EXPECT_TRUE(tela->PesquisarProximo());
    EXPECT_FALSE(tela->PesquisarProximo());
    EXPECT_EQ(regras().FieldByName(u"CODIGO").AsInteger(), 3);

    // A header click orders the rows by that column.
    tela->Grade()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(grade.index(0, 1).data().toString(), u"Devolução de venda"_s);
}

TEST_F(TelaProcessoGrade, EditedCellsAreSavedOrTheCloseAsksAboutThem) {
    tela->Executar();
    ModeloGradeDataSet& grade = tela->Grade()->modelo();
    ASSERT_TRUE(grade.setData(grade.index(0, 1), u"Venda dentro do estado"_s));
    EXPECT_TRUE(processo().TemAlteracao());
    EXPECT_TRUE(tela->Gravar());
    EXPECT_EQ(processo().gravadas.value(0), u"Venda dentro do estado"_s);
    EXPECT_FALSE(processo().TemAlteracao());

    // A value the field cannot take is refused with its message; the row stays in edit.
    respostas_.responder(u"Ok"_s, QString());
    EXPECT_FALSE(grade.setData(grade.index(1, 0), u"dois"_s));
    EXPECT_EQ(regras().State(), dsEdit);
    EXPECT_EQ(respostas_.pendentes(), 0);  // the field's message was shown
    regras().Cancel();

    ASSERT_TRUE(grade.setData(grade.index(2, 1), u"Devolução"_s));
    respostas_.responder(u"Cancelar"_s, TnDMPowerParamTab::PerguntaAlteracoesPendentes);
    EXPECT_FALSE(tela->close());
    EXPECT_TRUE(processo().TemAlteracao());
    respostas_.responder(u"Sim"_s, TnDMPowerParamTab::PerguntaAlteracoesPendentes);
    EXPECT_TRUE(tela->close());
    EXPECT_EQ(processo().gravadas.value(2), u"Devolução"_s);
}

}  // namespace
