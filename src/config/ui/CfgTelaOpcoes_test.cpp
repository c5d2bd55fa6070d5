#include <QAction>
#include <QListWidget>
#include <QToolBar>
#include <QWidget>

#include "config/CfgTeste_test.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCad.h"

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
        const std::unique_ptr<QWidget> janela = abrir(QStringLiteral("TVorbDMCfgEstabFis"));
        auto* tela = dynamic_cast<TnFrmCad*>(janela.get());
        ASSERT_NE(tela, nullptr);
        QStringList comandos;
        for (const QAction* acao : tela->AcoesModulo()) comandos << acao->text();
        EXPECT_EQ(comandos,
                  (QStringList{QStringLiteral("Complementares"), QStringLiteral("DEFIS Regras Contábeis"),
                               QStringLiteral("DEFIS Regras Fiscais")}));
        EXPECT_TRUE(botao(*tela, QStringLiteral("Incluir"))->isVisible());
        EXPECT_FALSE(botao(*tela, QStringLiteral("Excluir"))->isVisible());

        // The typing fields are lists of ticks, all ticked in a new row.
        ASSERT_TRUE(tela->Inserir());
        CampoEditor& entradas = *tela->Editor(QStringLiteral("DIGLCTOFISENT"));
        ASSERT_EQ(entradas.tipo(), CampoEditor::Tipo::ListaMultipla);
        EXPECT_EQ(dynamic_cast<QListWidget&>(entradas.controle()).count(), 5);
        EXPECT_EQ(entradas.texto(), QStringLiteral("1;2;3;4;5"));
        tela->Cancelar();
    }
    executar(QStringLiteral("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"));
    const std::unique_ptr<QWidget> janela = abrir(QStringLiteral("TVorbDMCfgEstabFis"));
    auto* tela = dynamic_cast<TnFrmCad*>(janela.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(botao(*tela, QStringLiteral("Incluir"))->isVisible());
    EXPECT_FALSE(tela->Inserir());
    EXPECT_EQ(tela->Editor(QStringLiteral("DIGLCTOFISSAI"))->texto(), QStringLiteral("1;2;3;4;5"));
}

TEST_F(CfgTelaOpcoes, TheCompanyScreenNeverOffersTheDelete) {
    executar(QStringLiteral("insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)"));
    const std::unique_ptr<QWidget> janela = abrir(QStringLiteral("TVorbDMCfgEmpresaFis"));
    auto* tela = dynamic_cast<TnFrmCad*>(janela.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(botao(*tela, QStringLiteral("Excluir"))->isVisible());
    EXPECT_FALSE(botao(*tela, QStringLiteral("Incluir"))->isVisible());
    EXPECT_TRUE(tela->AcoesModulo().isEmpty());
}

}  // namespace
