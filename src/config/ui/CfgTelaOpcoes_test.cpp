#include <QAction>
#include <QListWidget>
#include <QToolBar>
#include <QWidget>

#include "config/CfgTeste_test.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCad.h"

using namespace Qt::StringLiterals;

namespace {

class CfgTelaOpcoes : public CfgTeste {
  protected:
    std::unique_ptr<QWidget> abrir(const QString& classe) {
        PedidoAbrirClasse pedido;
        pedido.tipo = PedidoAbrirClasse::Tipo::Cadastro;
        pedido.classe = classe;
        return Nutilform::CriarTelaGerada(pedido);
    }
    static QAction* botao(const TnFrmCad& tela, const QString& texto) {
        for (QAction* item : tela.BarraFerramentas().actions())
            if (item->text() == texto) return item;
        return nullptr;
    }
};

// One configuration row per company and establishment, never deleted: the screen offers the
// insert only while the row is missing, never the delete, and shows the module's own commands.
TEST_F(CfgTelaOpcoes, TheEstablishmentScreenShowsItsCommandsAndOnlyTheInsertItAllows) {
    {
        const std::unique_ptr<QWidget> janela = abrir(u"TVorbDMCfgEstabFis"_s);
        auto* tela = dynamic_cast<TnFrmCad*>(janela.get());
        ASSERT_NE(tela, nullptr);
        QStringList comandos;
        for (const QAction* acao : tela->AcoesModulo()) comandos << acao->text();
        EXPECT_EQ(comandos,
                  (QStringList{u"Complementares"_s, u"DEFIS Regras Contábeis"_s, u"DEFIS Regras Fiscais"_s}));
        EXPECT_TRUE(botao(*tela, u"Incluir"_s)->isVisible());
        EXPECT_FALSE(botao(*tela, u"Excluir"_s)->isVisible());

        // The typing fields are lists of ticks, all ticked in a new row.
        ASSERT_TRUE(tela->Inserir());
        CampoEditor& entradas = *tela->Editor(u"DIGLCTOFISENT"_s);
        ASSERT_EQ(entradas.tipo(), CampoEditor::Tipo::ListaMultipla);
        EXPECT_EQ(dynamic_cast<QListWidget&>(entradas.controle()).count(), 5);
        EXPECT_EQ(entradas.texto(), u"1;2;3;4;5"_s);
        tela->Cancelar();
    }
    executar(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
    const std::unique_ptr<QWidget> janela = abrir(u"TVorbDMCfgEstabFis"_s);
    auto* tela = dynamic_cast<TnFrmCad*>(janela.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(botao(*tela, u"Incluir"_s)->isVisible());
    EXPECT_FALSE(tela->Inserir());
    EXPECT_EQ(tela->Editor(u"DIGLCTOFISSAI"_s)->texto(), u"1;2;3;4;5"_s);
}

TEST_F(CfgTelaOpcoes, TheCompanyScreenNeverOffersTheDelete) {
    executar(u"insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)"_s);
    const std::unique_ptr<QWidget> janela = abrir(u"TVorbDMCfgEmpresaFis"_s);
    auto* tela = dynamic_cast<TnFrmCad*>(janela.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(botao(*tela, u"Excluir"_s)->isVisible());
    EXPECT_FALSE(botao(*tela, u"Incluir"_s)->isVisible());
    EXPECT_TRUE(tela->AcoesModulo().isEmpty());
}

}  // namespace
