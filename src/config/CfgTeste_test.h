#pragma once

// What the configuration tests share: company 1 with establishments 1 and 2, selected; no
// general-registers mode and no configuration cached from an earlier test.

#include "config/PersonalizacaoCfg.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"
#include "testing/CadastroTeste_test.h"

class CfgTeste : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        Nutilpersonal::SetUseHask(false);
        ControleEstab().LimparChave();
        UtilCfgEmpresaFis().LimparChaveConfig();
        inserirEmpresa(1, QStringLiteral("ALFA"));
        inserirEstab(1, 1, QStringLiteral("Matriz"), QStringLiteral("SC"));
        inserirEstab(1, 2, QStringLiteral("Filial"), QStringLiteral("PR"));
        nDMSelecao().DefinirEmpresa(1);
        nDMSelecao().DefinirEstab(1);
    }
    void TearDown() override {
        Nutilpersonal::SetUseHask(false);
        CadastroTeste::TearDown();
    }

    static void executar(const QString& sql) { nDMConexao().ExecuteCommand(sql); }
};
