#pragma once

#include <QWidget>
#include <memory>

#include "framework/app/AcoesPadrao.h"

// The generated screens, the main window's generic factory (Nutilform::SetFabricaTelaGenerica):
// a table data module gets its register screen (TnFrmCadGrid), a lookup twin its lookup screen
// (TnFrmConsGrid), a process its parameter screen (TnFrmPowerParam). The desktop start-up
// installs it with InstalarTelasGeradas.
namespace Nutilform {

// Null when the class is neither, or the user may not create it. The request's values locate the
// register's row (key fields) or fill the process's parameters; `executar` runs the process once
// the screen is shown.
std::unique_ptr<QWidget> CriarTelaGerada(const PedidoAbrirClasse& pedido);
void InstalarTelasGeradas();

}  // namespace Nutilform
