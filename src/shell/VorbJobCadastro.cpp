#include "shell/VorbJobCadastro.h"

#include <QCoreApplication>

#include "framework/app/TnInserirOuAtualizarJobCadastroPadrao.h"
#include "framework/db/Conversao.h"

namespace {

// Assigned when the application object is created: after every unit's static initialisation (the
// framework's event included), before the program converts its database.
void instalarGancho() {
    Nutil::FDepoisConverter = &TVorbJobCadastro::DepoisConverter;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(instalarGancho)

void TVorbJobCadastro::DepoisConverter(QObject* sender) {
    TnInserirOuAtualizarJobCadastroPadrao::Executar(sender);
}
