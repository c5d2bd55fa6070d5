#include "books/utilities/ui/VorbFPPeriodoMovimento.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPushButton>

#include "books/utilities/VorbDPPeriodoMovimento.h"
#include "framework/data/Nutilform.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TnFrmPowerParam.h"
#include "testing/CadastroTeste_test.h"

namespace {

class TelaPeriodoMovimento : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, QStringLiteral("ALFA LTDA"));
        inserirEstab(1, 1, QStringLiteral("MATRIZ"));
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"));
        nDMSelecao().DefinirEmpresa(1);
        nDMSelecao().DefinirEstab(1);
    }
    // Typed as the user does, in the date controls.
    static void datas(TVorbFPPeriodoMovimento& tela, const QDate& inicio, const QDate& fim) {
        tela.Tela()
            .Editor(QStringLiteral("pDATALCTOFIS_MAIORIGUAL"))
            ->findChild<QDateEdit*>()
            ->setDate(inicio);
        tela.Tela().Editor(QStringLiteral("pDATALCTOFIS_MENORIGUAL"))->findChild<QDateEdit*>()->setDate(fim);
    }
};

TEST_F(TelaPeriodoMovimento, ClosesAsConfirmedOnlyOnceThePeriodWasTaken) {
    PedidoAbrirClasse pedido;
    pedido.classe = QStringLiteral("TVorbDPPeriodoMovimento");
    std::unique_ptr<QWidget> criada = Nutilform::CriarTela(pedido);
    auto* tela = dynamic_cast<TVorbFPPeriodoMovimento*>(criada.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Tela().BotaoExecutar().toolTip(), QStringLiteral("Selecionar período"));

    datas(*tela, QDate(2026, 3, 10), QDate(2026, 3, 1));
    EXPECT_FALSE(tela->Executar());
    EXPECT_EQ(tela->result(), QDialog::Rejected);
    EXPECT_TRUE(TnDMDBXDataModel::ExternalVar(QStringLiteral("gDataLctoFis_MAIORIGUAL")).isEmpty());

    datas(*tela, QDate(2026, 3, 1), QDate(2026, 3, 31));
    tela->Tela().BotaoExecutar().click();
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(TnDMDBXDataModel::ExternalVar(QStringLiteral("gDataLctoFis_MAIORIGUAL")),
              QStringLiteral("01/03/2026"));
}

}  // namespace
