#include "shell/VorbConfigFiscal.h"

#include <gtest/gtest.h>

#include "framework/registers/CadastroTeste_test.h"
#include "testing/RespostasDialogo.h"

namespace {

class ConfigFiscal : public CadastroTeste {};

TEST_F(ConfigFiscal, CompanyAndEstablishmentNeedTheirOwnRow) {
    inserirEmpresa(1, QStringLiteral("ALFA LTDA"));
    inserirEstab(1, 1, QStringLiteral("MATRIZ"));
    inserirEstab(1, 2, QStringLiteral("FILIAL"));
    EXPECT_FALSE(Vorbsfuncoes_u::ChecarConfiguracaoEmpresaFis(1));
    nDMConexao().ExecuteCommand(QStringLiteral("insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)"));
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"));
    EXPECT_TRUE(Vorbsfuncoes_u::ChecarConfiguracaoEmpresaFis(1));
    EXPECT_FALSE(Vorbsfuncoes_u::ChecarConfiguracaoEmpresaFis(2));
    EXPECT_TRUE(Vorbsfuncoes_u::ChecarConfiguracaoEstabFis(1, 1));
    EXPECT_FALSE(Vorbsfuncoes_u::ChecarConfiguracaoEstabFis(1, 2));
}

TEST_F(ConfigFiscal, NoIntegrationSwitchNoQuestion) {
    RespostasDialogo respostas;  // any question would fail the test
    VorbConfigFiscal::VerificarConfigFiscalDos();
    EXPECT_TRUE(respostas.textosPerguntas().isEmpty());
}

}  // namespace
