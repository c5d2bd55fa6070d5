#include "framework/fiscal/LeitorOpcao.h"

#include "framework/db/Esquema.h"
#include "framework/fiscal/ControleICMSSC.h"
#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class LeitorOpcaoTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleICMSSCDestroy();
        OpcaoTeste::TearDown();
    }
};

TEST_F(LeitorOpcaoTest, KeepsTheRowUntilPositionedAgainOrToldOfAChange) {
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 1, 1), true, {{"TIPOESTABELECIMENTO", 1}});
    TnUtilICMSSC& leitor = ControleICMSSC();
    leitor.SetCodigoEmpresa(1);
    leitor.SetCodigoEstab(1);
    leitor.SetDataOpcao(QDate(2024, 2, 1));
    EXPECT_EQ(leitor.GetTipoEstabelecimento(), 1);

    // Written behind the reader's back: the row read stays until something says otherwise.
    nDMConexao().ExecuteCommand(u"update OPCAOICMSSC set TIPOESTABELECIMENTO = 3"_s);
    EXPECT_EQ(leitor.GetTipoEstabelecimento(), 1);
    leitor.SetDataOpcao(QDate(2024, 2, 1));  // positioning again, even on the same key, reads again
    EXPECT_EQ(leitor.GetTipoEstabelecimento(), 3);

    nDMConexao().ExecuteCommand(u"update OPCAOICMSSC set TIPOESTABELECIMENTO = 2"_s);
    vorb::fiscal::AvisarOpcaoAlterada();
    EXPECT_EQ(leitor.GetTipoEstabelecimento(), 2);
    nDMConexao().ExecuteCommand(u"update OPCAOICMSSC set TIPOESTABELECIMENTO = 1"_s);
    leitor.LimparChave();
    EXPECT_EQ(leitor.GetTipoEstabelecimento(), 1);
}

TEST_F(LeitorOpcaoTest, TheDateSetLastPositionsTheReader) {
    inserirOpcaoICMS(u"SC"_s, 1, 1, QDate(2024, 1, 1), true);
    TnUtilICMSSC& leitor = ControleICMSSC();
    leitor.Posicionar(1, 1, QDate(2023, 12, 31));
    EXPECT_FALSE(leitor.EhOptanteICMSSC());
    leitor.SetDataFinal(QDate(2024, 1, 31));
    EXPECT_TRUE(leitor.EhOptanteICMSSC());
    EXPECT_EQ(leitor.GetDataOpcaoVigente(), QDate(2024, 1, 1));
    leitor.SetDataInicial(QDate(2023, 12, 1));
    EXPECT_FALSE(leitor.EhOptanteICMSSC());
    EXPECT_EQ(leitor.GetDataFinal(), QDate(2024, 1, 31));
    // Without an option in force every answer is empty.
    EXPECT_EQ(leitor.GetTipoEstabelecimento(), 0);
    EXPECT_FALSE(leitor.GetCreditoPresumidoTTD());
}

}  // namespace
