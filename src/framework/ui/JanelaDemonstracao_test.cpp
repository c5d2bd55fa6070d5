// The main window over the demonstration company, as a person meets it: the menus of the
// registered classes, a generated register opened from its menu action, typing into it, and
// leaving the program with a row not stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>

#include "framework/app/Acoes.h"
#include "framework/core/Pastas.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/registers/EmpresaDemonstracao.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TnFrmMenuTorvane.h"
#include "testing/RespostasDialogo.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class JanelaDemonstracao : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        vorb::demo_company::CriarEmpresaDemonstracao(u"senha-de-teste"_s);
        nDMSelecao().DefinirEmpresa(vorb::demo_company::CodigoEmpresa);
        nDMSelecao().DefinirEstab(2);
        nDMSelecao().DefinirPeriodo(QDate(2024, 5, 1), QDate(2024, 5, 31));
        Nutilform::InstalarTelasGeradas();
        janela_ = std::make_unique<TnFrmMenuTorvane>();
        TnFrmMenuTorvane* alvo = janela_.get();
        Nutilform::GerarPrincActions(
            Nutilform::ActionListSistema(), [alvo](TnAction& acao) { alvo->actShowForm(acao); },
            janela_->ModulosPrograma());
        janela_->SetTitulo(u"Fiscal - Torvane"_s);
        janela_->Criar();
        janela_->resize(1100, 700);
        janela_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        respostas_.descartarPendentes();
        janela_.reset();
        Nutilform::ActionListSistema().Clear();
        Nutilform::DestruirTodosDM();
        nDMSelecao().DesfazerSelecao();
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    TnFrmCad& abrirPessoas() {
        TnAction* acao = janela_->FindAction(u"actTHaskDMPessoa"_s);
        if (!acao) throw std::runtime_error("sem a ação das pessoas");
        acao->Execute();
        auto* tela = dynamic_cast<TnFrmCad*>(janela_->TelaAberta(u"THaskDMPessoa"_s));
        if (!tela) throw std::runtime_error("sem a tela das pessoas");
        QApplication::processEvents();
        return *tela;
    }

    QTemporaryDir pasta_;
    std::unique_ptr<TnFrmMenuTorvane> janela_;
    RespostasDialogo respostas_;
};

TEST_F(JanelaDemonstracao, TheMenuOpensTheGeneratedRegisterOfTheDemoPersonsAsATab) {
    EXPECT_EQ(janela_->windowTitle(),
              u"Fiscal - Torvane - 0001 - COMERCIAL DEMONSTRAÇÃO LTDA / 0002 - FILIAL SÃO PAULO"_s);
    EXPECT_NE(janela_->EncontrarMenu({u"Cadastros"_s}), nullptr);
    TnFrmCad& pessoas = abrirPessoas();
    EXPECT_EQ(janela_->AreaTrabalho().currentWidget(), &pessoas);
    EXPECT_EQ(pessoas.Grade()->modelo().rowCount(), 7);
    pessoas.Grade()->selectRow(1);

    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(janela_->grab().save(pasta + u"/janela-demonstracao.png"_s));
}

TEST_F(JanelaDemonstracao, LeavingTheProgramWithARowNotStoredAsksFirst) {
    TnFrmCad& pessoas = abrirPessoas();
    pessoas.Grade()->selectRow(0);
    auto& nome = dynamic_cast<QLineEdit&>(pessoas.Editor(u"NOMEPESSOA"_s)->controle());
    nome.setFocus();
    nome.setText(u"DISTRIBUIDORA SUL E NORTE LTDA"_s);
    emit nome.editingFinished();
    ASSERT_EQ(pessoas.Modulo().nClientDataSet().State(), dsEdit);

    respostas_.responder(u"Cancelar"_s, u"Deseja gravar as alterações?"_s);
    EXPECT_FALSE(janela_->close());
    EXPECT_TRUE(janela_->isVisible());
    EXPECT_EQ(janela_->TelaAberta(u"THaskDMPessoa"_s), &pessoas);

    respostas_.responder(u"Sim"_s, u"Deseja gravar as alterações?"_s);
    EXPECT_TRUE(janela_->close());
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"PESSOA"_s, u"NOMEPESSOA"_s, u"CODIGOPESSOA = 1"_s),
              QVariant(u"DISTRIBUIDORA SUL E NORTE LTDA"_s));
}

}  // namespace
