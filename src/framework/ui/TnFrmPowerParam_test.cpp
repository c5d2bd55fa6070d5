#include "framework/ui/TnFrmPowerParam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "framework/app/RegistroClasses.h"
#include "framework/data/Nutilform.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFraListaMensagemTree.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class TTesteTelaProcesso : public TnDMPowerParam {
  public:
    TTesteTelaProcesso() {
        zvetPowerParam().SetCaption(u"Saudação"_s);
        zvetPowerParam().Add(u"pNome"_s).SetCaption(u"Nome"_s).SetRequired(true);
        zvetPowerParam()
            .Add(u"pTipo"_s, TzvetTipoValor::Inteiro)
            .SetCaption(u"Tipo"_s)
            .SetNomesValores(u"Normal=1;Anual=4"_s)
            .SetValorPadrao(u"1"_s);
        zvetPowerParam().Add(u"pEstabs"_s, TzvetTipoValor::Selecao).SetCaption(u"Estabelecimentos"_s);
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        MsgTree(2, u"Olá %1 (tipo %2, estabelecimentos %3)"_s.arg(Param(u"pNome"_s).AsString(),
                                                                  Param(u"pTipo"_s).AsString(),
                                                                  Param(u"pEstabs"_s).AsString()));
    }
};
VORB_REGISTRAR_CLASSE(TTesteTelaProcesso)

class TelaProcesso : public TestDatabase {
  protected:
    TnFrmPowerParam& abrir() {
        PedidoAbrirClasse pedido;
        pedido.classe = u"TTesteTelaProcesso"_s;
        Nutilform::InstalarTelasGeradas();
        tela_ = Nutilform::CriarTela(pedido);
        auto* tela = dynamic_cast<TnFrmPowerParam*>(tela_.get());
        if (!tela) throw std::runtime_error("sem tela de processo");
        tela->show();
        tela->activateWindow();
        QApplication::processEvents();
        return *tela;
    }
    static QStringList textos(const QTreeWidget& arvore) {
        QStringList lista;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&arvore)); *it; ++it)
            lista << (*it)->text(0);
        return lista;
    }

    std::unique_ptr<QWidget> tela_;
};

TEST_F(TelaProcesso, TheParametersAreTypedAndTheRunWritesItsMessages) {
    TnFrmPowerParam& tela = abrir();
    EXPECT_EQ(tela.windowTitle(), u"Saudação"_s);
    EXPECT_EQ(tela.Editor(u"pTipo"_s)->tipo(), CampoEditor::Tipo::Lista);
    EXPECT_EQ(tela.Editor(u"pEstabs"_s)->tipo(), CampoEditor::Tipo::Texto);

    auto& nome = dynamic_cast<QLineEdit&>(tela.Editor(u"pNome"_s)->controle());
    nome.setText(u"Maria"_s);
    emit nome.editingFinished();
    auto& tipo = dynamic_cast<QComboBox&>(tela.Editor(u"pTipo"_s)->controle());
    tipo.setCurrentIndex(tipo.findText(u"Anual"_s));
    emit tipo.activated(tipo.currentIndex());
    auto& estabs = dynamic_cast<QLineEdit&>(tela.Editor(u"pEstabs"_s)->controle());
    estabs.setText(u"1..3;7"_s);  // committed by the run itself
    EXPECT_EQ(tela.Processo().Param(u"pTipo"_s).AsString(), u"4"_s);

    tela.BotaoExecutar().click();
    EXPECT_EQ(textos(tela.Mensagens()), QStringList{u"Olá Maria (tipo 4, estabelecimentos 1..3;7)"_s});
    EXPECT_TRUE(tela.BotaoExecutar().isEnabled());
}

TEST_F(TelaProcesso, AFailedRunShowsInTheTreeAndLeadsToTheParameter) {
    TnFrmPowerParam& tela = abrir();
    auto& nome = dynamic_cast<QLineEdit&>(tela.Editor(u"pNome"_s)->controle());
    nome.clear();  // the value typed last may have been remembered
    emit nome.editingFinished();
    const auto resultado = tela.Executar();
    EXPECT_EQ(resultado.situacao, vorb::process_run::SituacaoExecucao::Falhou);
    EXPECT_EQ(resultado.parametro.toUpper(), u"PNOME"_s);
    ASSERT_EQ(tela.Mensagens().topLevelItemCount(), 1);
    EXPECT_EQ(tela.Mensagens().topLevelItem(0)->text(0), resultado.mensagem);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(u"pNome"_s)->controle());
    EXPECT_TRUE(tela.isVisible());
}

}  // namespace
