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

using namespace Qt::StringLiterals;

namespace {

class TelaPeriodoMovimento : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, u"ALFA LTDA"_s);
        inserirEstab(1, 1, u"MATRIZ"_s);
        nDMConexao().ExecuteCommand(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
        nDMSelecao().DefinirEmpresa(1);
        nDMSelecao().DefinirEstab(1);
    }
    // Typed as the user does, in the date controls.
    static void datas(TVorbFPPeriodoMovimento& tela, const QDate& inicio, const QDate& fim) {
        tela.Tela().Editor(u"pDATALCTOFIS_MAIORIGUAL"_s)->findChild<QDateEdit*>()->setDate(inicio);
        tela.Tela().Editor(u"pDATALCTOFIS_MENORIGUAL"_s)->findChild<QDateEdit*>()->setDate(fim);
    }
};

TEST_F(TelaPeriodoMovimento, ClosesAsConfirmedOnlyOnceThePeriodWasTaken) {
    PedidoAbrirClasse pedido;
    pedido.classe = u"TVorbDPPeriodoMovimento"_s;
    std::unique_ptr<QWidget> criada = Nutilform::CriarTela(pedido);
    auto* tela = dynamic_cast<TVorbFPPeriodoMovimento*>(criada.get());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Tela().BotaoExecutar().toolTip(), u"Selecionar período"_s);

    datas(*tela, QDate(2026, 3, 10), QDate(2026, 3, 1));
    EXPECT_FALSE(tela->Executar());
    EXPECT_EQ(tela->result(), QDialog::Rejected);
    EXPECT_TRUE(TnDMDBXDataModel::ExternalVar(u"gDataLctoFis_MAIORIGUAL"_s).isEmpty());

    datas(*tela, QDate(2026, 3, 1), QDate(2026, 3, 31));
    tela->Tela().BotaoExecutar().click();
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(TnDMDBXDataModel::ExternalVar(u"gDataLctoFis_MAIORIGUAL"_s), u"01/03/2026"_s);
}

}  // namespace
