#include <gtest/gtest.h>

#include "framework/app/Usuario.h"
#include "framework/registers/EmpresaDemonstracao.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

using namespace vorb::demo_company;

class DemonstracaoCfgFiscal : public CadastroTeste {
  protected:
    void TearDown() override {
        nDMUsuario().Deslogar();
        CadastroTeste::TearDown();
    }
};

TEST_F(DemonstracaoCfgFiscal, TheDemonstrationCompanyAndItsEstablishmentsGetTheirConfiguration) {
    EXPECT_TRUE(PassosDemonstracao().contains(u"config.CfgFiscal"_s));
    // A row already there is kept as it is.
    inserirEmpresa(CodigoEmpresa, u"COMERCIAL DEMONSTRAÇÃO LTDA"_s);
    nDMConexao().ExecuteCommand(
        u"insert into CFGEMPRESAFIS (CODIGOEMPRESA, QTDECASADECIMAL) values (1, 4)"_s);
    CriarEmpresaDemonstracao(u"demo-Senha-2024"_s);
    EXPECT_EQ(quantos(u"CFGEMPRESAFIS"_s, u"1"_s), 1);
    EXPECT_EQ(gravado(u"CFGEMPRESAFIS"_s, u"QTDECASADECIMAL"_s, u"CODIGOEMPRESA = 1"_s).toInt(), 4);
    EXPECT_EQ(
        gravado(u"CFGESTABFIS"_s, u"count(*)"_s, u"CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)"_s).toInt(),
        2);
    // The database's defaults fill the rest, as the screen would.
    EXPECT_EQ(
        gravado(u"CFGESTABFIS"_s, u"DIGLCTOFISENT"_s, u"CODIGOEMPRESA = 1 and CODIGOESTAB = 2"_s).toString(),
        u"1;2;3;4;5"_s);

    EXPECT_EQ(CriarEmpresaDemonstracao(QString()).linhasInseridas, 0);  // nothing missing now
}

TEST_F(DemonstracaoCfgFiscal, AFailingStepUndoesTheWholeSeeding) {
    const RegistroPassoDemonstracao falha(u"zz.falha"_s, []() -> int { throw EnError(u"falhou"_s); });
    EXPECT_THROW(CriarEmpresaDemonstracao(u"demo-Senha-2024"_s), EnError);
    EXPECT_EQ(quantos(u"EMPRESA"_s, u"1"_s), 0);
    EXPECT_EQ(quantos(u"CFGESTABFIS"_s, u"1"_s), 0);
}

}  // namespace
