#pragma once

// What the tests of this folder share: the general registers' fixture, the program's actions of
// this program's member, and switching to the cloud edition for one test.

#include <QString>
#include <memory>

#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/RunMode.h"
#include "testing/CadastroTeste_test.h"

class ApuracaoTeste : public CadastroTeste {
  protected:
    void TearDown() override {
        Nutil::setRunMode(modoAnterior_);
        CadastroTeste::TearDown();
    }

    // The actions every registered class builds for this program.
    static std::unique_ptr<TnActionList> acoesDoPrograma() {
        auto lista = std::make_unique<TnActionList>();
        Nutilform::GerarPrincActions(
            *lista, [](TnAction&) {}, TnPerModulos{TnPerModulos::ModuloVorb});
        return lista;
    }

    void edicaoNuvem() {
        Nutil::RunMode modo = modoAnterior_;
        modo.cloud = true;
        Nutil::setRunMode(modo);
    }

    static void executar(const QString& sql) { nDMConexao().ExecuteCommand(sql); }

  private:
    Nutil::RunMode modoAnterior_ = Nutil::runMode();
};
