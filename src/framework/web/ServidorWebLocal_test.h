#pragma once

// The web service of a test on a free loopback port. Destroyed, it stops the server and undoes
// what the requests left in the process: the session's modules, the selection, the logged user,
// the actions the test declared and the run mode.

#include <memory>

#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/web/ServicoWeb.h"
#include "framework/web/ServidorHttp.h"

class ServidorWebLocal {
  public:
    explicit ServidorWebLocal(const ConfigWeb& config = ConfigWeb{})
        : servico_(std::make_unique<ServicoWeb>(config)),
          servidor_(std::make_unique<ServidorHttp>(*servico_)) {
        porta_ = servidor_->Escutar(0);
    }
    ~ServidorWebLocal() {
        servidor_.reset();
        servico_.reset();
        Nutilform::ActionListSistema().Clear();
        Nutilform::DestruirTodosDM();
        nDMSelecao().DesfazerSelecao();
        Nutil::setUsuarioLogado(0, QString());
        Nutil::setRunMode(Nutil::RunMode());
    }
    ServidorWebLocal(const ServidorWebLocal&) = delete;
    ServidorWebLocal& operator=(const ServidorWebLocal&) = delete;

    quint16 porta() const { return porta_; }  // 0: not listening
    ServicoWeb& servico() const { return *servico_; }

  private:
    std::unique_ptr<ServicoWeb> servico_;
    std::unique_ptr<ServidorHttp> servidor_;
    quint16 porta_ = 0;
};
