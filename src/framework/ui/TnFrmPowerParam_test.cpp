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

namespace {

class TTesteTelaProcesso : public TnDMPowerParam {
  public:
    TTesteTelaProcesso() {
        zvetPowerParam().SetCaption(QStringLiteral("Saudação"));
        zvetPowerParam().Add(QStringLiteral("pNome")).SetCaption(QStringLiteral("Nome")).SetRequired(true);
        zvetPowerParam()
            .Add(QStringLiteral("pTipo"), TzvetTipoValor::Inteiro)
            .SetCaption(QStringLiteral("Tipo"))
            .SetNomesValores(QStringLiteral("Normal=1;Anual=4"))
            .SetValorPadrao(QStringLiteral("1"));
        zvetPowerParam()
            .Add(QStringLiteral("pEstabs"), TzvetTipoValor::Selecao)
            .SetCaption(QStringLiteral("Estabelecimentos"));
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        MsgTree(2,
                QStringLiteral("Olá %1 (tipo %2, estabelecimentos %3)")
                    .arg(Param(QStringLiteral("pNome")).AsString(), Param(QStringLiteral("pTipo")).AsString(),
                         Param(QStringLiteral("pEstabs")).AsString()));
    }
};
VORB_REGISTRAR_CLASSE(TTesteTelaProcesso)

class TelaProcesso : public TestDatabase {
  protected:
    TnFrmPowerParam& abrir() {
        PedidoAbrirClasse pedido;
        pedido.classe = QStringLiteral("TTesteTelaProcesso");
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
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Saudação"));
    EXPECT_EQ(tela.Editor(QStringLiteral("pTipo"))->tipo(), CampoEditor::Tipo::Lista);
    EXPECT_EQ(tela.Editor(QStringLiteral("pEstabs"))->tipo(), CampoEditor::Tipo::Texto);

    auto& nome = dynamic_cast<QLineEdit&>(tela.Editor(QStringLiteral("pNome"))->controle());
    nome.setText(QStringLiteral("Maria"));
    emit nome.editingFinished();
    auto& tipo = dynamic_cast<QComboBox&>(tela.Editor(QStringLiteral("pTipo"))->controle());
    tipo.setCurrentIndex(tipo.findText(QStringLiteral("Anual")));
    emit tipo.activated(tipo.currentIndex());
    auto& estabs = dynamic_cast<QLineEdit&>(tela.Editor(QStringLiteral("pEstabs"))->controle());
    estabs.setText(QStringLiteral("1..3;7"));  // committed by the run itself
    EXPECT_EQ(tela.Processo().Param(QStringLiteral("pTipo")).AsString(), QStringLiteral("4"));

    tela.BotaoExecutar().click();
    EXPECT_EQ(textos(tela.Mensagens()),
              QStringList{QStringLiteral("Olá Maria (tipo 4, estabelecimentos 1..3;7)")});
    EXPECT_TRUE(tela.BotaoExecutar().isEnabled());
}

TEST_F(TelaProcesso, AFailedRunShowsInTheTreeAndLeadsToTheParameter) {
    TnFrmPowerParam& tela = abrir();
    auto& nome = dynamic_cast<QLineEdit&>(tela.Editor(QStringLiteral("pNome"))->controle());
    nome.clear();  // the value typed last may have been remembered
    emit nome.editingFinished();
    const auto resultado = tela.Executar();
    EXPECT_EQ(resultado.situacao, vorb::process_run::SituacaoExecucao::Falhou);
    EXPECT_EQ(resultado.parametro.toUpper(), QStringLiteral("PNOME"));
    ASSERT_EQ(tela.Mensagens().topLevelItemCount(), 1);
    EXPECT_EQ(tela.Mensagens().topLevelItem(0)->text(0), resultado.mensagem);
    EXPECT_EQ(QApplication::focusWidget(), &tela.Editor(QStringLiteral("pNome"))->controle());
    EXPECT_TRUE(tela.isVisible());
}

}  // namespace
