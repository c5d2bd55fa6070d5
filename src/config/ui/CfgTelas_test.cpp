#include <QWidget>

#include "config/CfgTeste_test.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCad.h"

using namespace Qt::StringLiterals;

namespace {

class CfgTelas : public CfgTeste {};

// The configuration screens are generated from their modules: every visible field gets its
// editor, and the hidden period limits of the users none.
TEST_F(CfgTelas, TheGeneratedScreensShowTheConfigurationFields) {
    for (const char* classe : {"TVorbDMCfgEstabFis", "TVorbDMCfgEmpresaFis", "TVorbDMNCMRelacIBSCBS",
                               "TVorbDMTabelaRelacCFOPNCM", "TVorbDCTabelaRelacCFOPNCM"}) {
        PedidoAbrirClasse pedido;
        pedido.tipo = PedidoAbrirClasse::Tipo::Cadastro;
        pedido.classe = QString::fromLatin1(classe);
        const std::unique_ptr<QWidget> tela = Nutilform::CriarTelaGerada(pedido);
        ASSERT_NE(tela, nullptr) << classe;
        auto* cadastro = dynamic_cast<TnFrmCad*>(tela.get());
        if (QLatin1String(classe) != u"TVorbDMCfgEstabFis"_s) continue;
        ASSERT_NE(cadastro, nullptr);
        EXPECT_NE(cadastro->Editor(u"CONTABILIZA"_s), nullptr);
        EXPECT_NE(cadastro->Editor(u"TABELACFGIMPBPE"_s), nullptr);
        EXPECT_EQ(cadastro->Editor(u"DATAINICIALLCTOUSU"_s), nullptr);
    }
}

}  // namespace
