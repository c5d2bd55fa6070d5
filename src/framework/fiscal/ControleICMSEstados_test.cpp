// The state ICMS readers share their reading (LeitorOpcaoICMS); these cases check that each
// answers from its own state's table and columns.
#include "framework/fiscal/ControleICMSBA.h"
#include "framework/fiscal/ControleICMSDF.h"
#include "framework/fiscal/ControleICMSGO.h"
#include "framework/fiscal/ControleICMSOutros.h"
#include "framework/fiscal/ControleICMSPA.h"
#include "framework/fiscal/ControleICMSPE.h"
#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/ControleICMSRS.h"
#include "framework/fiscal/ControleICMSSP.h"
#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleICMSEstadosTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleICMSGODestroy();
        ControleICMSPEDestroy();
        ControleICMSRSDestroy();
        ControleICMSSPDestroy();
        ControleICMSPRDestroy();
        ControleICMSDFDestroy();
        ControleICMSPADestroy();
        ControleICMSBADestroy();
        ControleICMSOutrosDestroy();
        OpcaoTeste::TearDown();
    }
    template <class Leitor>
    static Leitor& posicionado(Leitor& leitor, const QDate& data) {
        leitor.Posicionar(1, 1, data);
        return leitor;
    }
};

TEST_F(ControleICMSEstadosTest, EachStateAnswersFromItsOwnOption) {
    const QDate antes(2023, 12, 31);
    const QDate depois(2024, 1, 31);
    inserirOpcaoICMS(u"GO"_s, 1, 1, QDate(2024, 1, 1), true, {{"INCENTIVOSFISCAIS", 2}});
    inserirOpcaoICMS(u"PE"_s, 1, 1, QDate(2024, 1, 1), true, {{"TIPOAPURACAO", 2}, {"BENEFPRODEPE", "1"}});
    inserirOpcaoICMS(u"RS"_s, 1, 1, QDate(2024, 1, 1), true, {{"TIPOSUBTRIBUT", 1}, {"PERIODOAPUCIAP", 2}});
    inserirOpcaoICMS(u"SP"_s, 1, 1, QDate(2024, 1, 1), true, {{"MODELOAPURACAOECREDAC", 1}});
    inserirOpcaoICMS(u"PR"_s, 1, 1, QDate(2024, 1, 1), true, {{"UTILIZAAUTOCOD", "1"}});
    inserirOpcaoICMS(u"DF"_s, 1, 1, QDate(2024, 1, 1), true, {{"LEI5005", "1"}});
    inserirOpcaoICMS(u"PA"_s, 1, 1, QDate(2024, 1, 1), true, {{"ANEXOI", 3}});
    inserirOpcaoICMS(u"BA"_s, 1, 1, QDate(2024, 1, 1), true, {{"ANTECIPACAOTRIB", 1}});
    inserirOpcaoICMS(u"OUTROS"_s, 1, 3, QDate(2024, 1, 1), true, {{"PERIODOAPUCIAP", 1}});

    EXPECT_EQ(posicionado(ControleICMSGO(), antes).GetINCENTIVOSFISCAIS(), 0);
    EXPECT_EQ(posicionado(ControleICMSGO(), depois).GetINCENTIVOSFISCAIS(), 2);
    EXPECT_EQ(posicionado(ControleICMSPE(), depois).GetTipoApuracao(), 2);
    EXPECT_TRUE(posicionado(ControleICMSPE(), depois).GetBenefProdepe());
    EXPECT_EQ(posicionado(ControleICMSRS(), depois).GetTipoSubTribut(), 1);
    EXPECT_EQ(posicionado(ControleICMSRS(), depois).GetPeriodoApuCIAP(), 2);
    EXPECT_EQ(posicionado(ControleICMSSP(), depois).GetModeloApuracaoECredAc(), 1);
    EXPECT_TRUE(posicionado(ControleICMSPR(), depois).GetEhUtilizaAutCodigosPR());
    EXPECT_FALSE(posicionado(ControleICMSPR(), antes).GetEhUtilizaAutCodigosPR());
    EXPECT_TRUE(posicionado(ControleICMSDF(), depois).EhOptanteICMSDF());
    EXPECT_FALSE(posicionado(ControleICMSDF(), antes).EhOptanteICMSDF());
    EXPECT_TRUE(posicionado(ControleICMSDF(), depois).GetLei5005());
    EXPECT_EQ(posicionado(ControleICMSPA(), depois).GetAnexoI(), 3);
    EXPECT_EQ(posicionado(ControleICMSBA(), depois).GetAntecipacaoTrib(), 1);
    ControleICMSOutros().Posicionar(1, 3, depois);
    EXPECT_TRUE(ControleICMSOutros().EhOptanteICMSOutros());
    EXPECT_EQ(ControleICMSOutros().GetPeriodoApuCIAP(), 1);
    // A state's reader never sees another state's rows.
    EXPECT_FALSE(posicionado(ControleICMSGO(), depois).GetProtege());
    ControleICMSBA().SetCodigoEstab(2);
    EXPECT_FALSE(ControleICMSBA().EhOptanteICMSBA());
}

}  // namespace
