#include "framework/fiscal/ControleSPEDFis.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ControleSPEDFisTest : public OpcaoTeste {
  protected:
    void TearDown() override {
        ControleSPEDFisDestroy();
        OpcaoTeste::TearDown();
    }

    static void alterar(const QString& coluna, int valor, int estab = 1) {
        nDMConexao().ExecuteCommand(
            u"update CFGSPEDFIS set %1 = :pValor where CODIGOEMPRESA = 1 and CODIGOESTAB = :pEstab"_s.arg(
                coluna),
            {valor, estab});
    }

    struct Respostas {
        bool operante, c113, c160, c165, c170, c191, d130, sem0450;
        bool operator==(const Respostas&) const = default;
    };
    static Respostas respostas(TnUtilSPEDFiscal& leitor) {
        return {leitor.GetEhOpetanteSPED(), leitor.GetGeraC113(),
                leitor.GetGeraC160(),       leitor.GetGeraC165(),
                leitor.GetGeraC170(),       leitor.GetGeraC191(),
                leitor.GetGeraD130(),       leitor.GetDesabilitaInfCompl0450()};
    }
};

TEST_F(ControleSPEDFisTest, AnswersTheSwitchesOfTheRowOfThePosition) {
    inserir(u"CFGSPEDFIS"_s, {{"CODIGOEMPRESA", 1},
                              {"CODIGOESTAB", 1},
                              {"REGC113", 1},
                              {"REGC165", 1},
                              {"REGC191", 1},
                              {"DESABILITAINFCOMPL0450", 1}});
    inserir(u"CFGSPEDFIS"_s,
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"REGC160", 1}, {"REGC170", 1}, {"REGD130", 1}});
    // A row with the declared defaults still keeps the EFD ICMS/IPI.
    inserir(u"CFGSPEDFIS"_s, {{"CODIGOEMPRESA", 2}, {"CODIGOESTAB", 1}});

    struct Caso {
        int empresa, estab;
        Respostas esperadas;
    };
    const Caso casos[] = {
        {1, 1, {true, true, false, true, false, true, false, true}},
        {1, 2, {true, false, true, false, true, false, true, false}},
        {2, 1, {true, false, false, false, false, false, false, false}},
        {1, 3, {false, false, false, false, false, false, false, false}},  // no row: no EFD ICMS/IPI
    };
    TnUtilSPEDFiscal& leitor = ControleSPEDFis();
    for (const Caso& caso : casos) {
        leitor.SetCodigoEmpresa(caso.empresa);
        leitor.SetCodigoEstab(caso.estab);
        EXPECT_TRUE(leitor.Posicionado());
        EXPECT_EQ(respostas(leitor), caso.esperadas) << caso.empresa << "/" << caso.estab;
    }
}

TEST_F(ControleSPEDFisTest, UnpositionedReaderAnswersFalse) {
    inserir(u"CFGSPEDFIS"_s, {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"REGC170", 1}});
    TnUtilSPEDFiscal& leitor = ControleSPEDFis();
    EXPECT_FALSE(leitor.Posicionado());
    leitor.CarregarDados();
    EXPECT_FALSE(leitor.GetEhOpetanteSPED());
    // The company alone is not a position either.
    leitor.SetCodigoEmpresa(1);
    EXPECT_FALSE(leitor.Posicionado());
    EXPECT_FALSE(leitor.GetGeraC170());
    leitor.SetCodigoEstab(1);
    EXPECT_TRUE(leitor.GetGeraC170());
    EXPECT_EQ(leitor.GetCodigoEmpresa(), 1);
    EXPECT_EQ(leitor.GetCodigoEstab(), 1);
}

TEST_F(ControleSPEDFisTest, KeepsTheRowReadUntilToldToReadAgain) {
    inserir(u"CFGSPEDFIS"_s, {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}});
    inserir(u"CFGSPEDFIS"_s, {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}});
    TnUtilSPEDFiscal& leitor = ControleSPEDFis();
    leitor.SetCodigoEmpresa(1);
    leitor.SetCodigoEstab(1);
    EXPECT_FALSE(leitor.GetGeraC113());

    alterar(u"REGC113"_s, 1);
    leitor.SetCodigoEstab(1);  // the same position keeps the row
    leitor.CarregarDados();
    EXPECT_FALSE(leitor.GetGeraC113());
    leitor.LimparChaveConfig();
    EXPECT_TRUE(leitor.GetGeraC113());

    alterar(u"DESABILITAINFCOMPL0450"_s, 1);
    EXPECT_FALSE(leitor.GetDesabilitaInfCompl0450());
    leitor.CarregarDados(true);
    EXPECT_TRUE(leitor.GetDesabilitaInfCompl0450());

    // A new position reads its own row; coming back reads the first one again.
    alterar(u"REGC113"_s, 0);
    leitor.SetCodigoEstab(2);
    EXPECT_FALSE(leitor.GetGeraC113());
    nDMConexao().ExecuteCommand(u"delete from CFGSPEDFIS where CODIGOESTAB = 1"_s);
    leitor.SetCodigoEstab(1);
    EXPECT_FALSE(leitor.GetEhOpetanteSPED());
}

}  // namespace
