#pragma once

// The books' records in the web edition, over real HTTP: the service on a free loopback port with
// the program's web actions, a logged-in user "web" and the usual company selected.

#include <gtest/gtest.h>

#include <memory>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/app/Usuario.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/web/ClienteHttpLocal_test.h"
#include "framework/web/ServicoWeb.h"
#include "framework/web/ServidorHttp.h"

class LctoFisWebTeste : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        Nutil::RunMode modo;
        modo.httpExe = true;
        Nutil::setRunMode(modo);
        nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
        nDMUsuario().CriarUsuario(QStringLiteral("WEB"), Senha);
        Nutilform::GerarPrincActions(Nutilform::ActionListSistema(), {},
                                     TnPerModulos{TnPerModulos::ModuloVorb});
        servico_ = std::make_unique<ServicoWeb>(ConfigWeb{});
        servidor_ = std::make_unique<ServidorHttp>(*servico_);
        porta_ = servidor_->Escutar(0);
        ASSERT_NE(porta_, 0);
    }
    void TearDown() override {
        cliente_.reset();
        servidor_.reset();
        servico_.reset();
        Nutilform::ActionListSistema().Clear();
        Nutil::setUsuarioLogado(0, QString());
        Nutil::setRunMode(Nutil::RunMode());
        LctoFisTeste::TearDown();
    }
    // The session of "web", with company 1, establishment 1 and March 2024 selected.
    ClienteHttpLocal& cliente() {
        if (cliente_) return *cliente_;
        cliente_ = std::make_unique<ClienteHttpLocal>(porta_);
        EXPECT_EQ(cliente_->entrar(QStringLiteral("web"), Senha).status, 200);
        EXPECT_EQ(cliente_
                      ->post("/api/selecao",
                             {{"Empresa", 1}, {"Estab", 1}, {"Inicio", "2024-03-01"}, {"Fim", "2024-03-31"}})
                      .status,
                  200);
        return *cliente_;
    }

    static inline const QString Senha = QStringLiteral("senha-web-123");
    std::unique_ptr<ServicoWeb> servico_;
    std::unique_ptr<ServidorHttp> servidor_;
    std::unique_ptr<ClienteHttpLocal> cliente_;
    quint16 porta_ = 0;
};
