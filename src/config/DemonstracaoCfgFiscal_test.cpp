#include <gtest/gtest.h>

#include "framework/app/Usuario.h"
#include "framework/registers/EmpresaDemonstracao.h"
#include "testing/CadastroTeste_test.h"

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
    EXPECT_TRUE(PassosDemonstracao().contains(QStringLiteral("config.CfgFiscal")));
    // A row already there is kept as it is.
    inserirEmpresa(CodigoEmpresa, QStringLiteral("COMERCIAL DEMONSTRAÇÃO LTDA"));
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into CFGEMPRESAFIS (CODIGOEMPRESA, QTDECASADECIMAL) values (1, 4)"));
    CriarEmpresaDemonstracao(QStringLiteral("demo-Senha-2024"));
    EXPECT_EQ(quantos(QStringLiteral("CFGEMPRESAFIS"), QStringLiteral("1")), 1);
    EXPECT_EQ(gravado(QStringLiteral("CFGEMPRESAFIS"), QStringLiteral("QTDECASADECIMAL"),
                      QStringLiteral("CODIGOEMPRESA = 1"))
                  .toInt(),
              4);
    EXPECT_EQ(gravado(QStringLiteral("CFGESTABFIS"), QStringLiteral("count(*)"),
                      QStringLiteral("CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)"))
                  .toInt(),
              2);
    // The database's defaults fill the rest, as the screen would.
    EXPECT_EQ(gravado(QStringLiteral("CFGESTABFIS"), QStringLiteral("DIGLCTOFISENT"),
                      QStringLiteral("CODIGOEMPRESA = 1 and CODIGOESTAB = 2"))
                  .toString(),
              QStringLiteral("1;2;3;4;5"));

    EXPECT_EQ(CriarEmpresaDemonstracao(QString()).linhasInseridas, 0);  // nothing missing now
}

TEST_F(DemonstracaoCfgFiscal, AFailingStepUndoesTheWholeSeeding) {
    const RegistroPassoDemonstracao falha(QStringLiteral("zz.falha"),
                                          []() -> int { throw EnError(QStringLiteral("falhou")); });
    EXPECT_THROW(CriarEmpresaDemonstracao(QStringLiteral("demo-Senha-2024")), EnError);
    EXPECT_EQ(quantos(QStringLiteral("EMPRESA"), QStringLiteral("1")), 0);
    EXPECT_EQ(quantos(QStringLiteral("CFGESTABFIS"), QStringLiteral("1")), 0);
}

}  // namespace
