#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/app/AcoesPadrao.h"

class QWidget;

// The screens the main window opens, by class name. A class with a screen of its own (a form
// class that a unit registers) is created by its factory; any other class is handed to the
// generic factory, which builds the generated screen of its data module or process when there
// is one. A class without either has no screen.
namespace Nutilform {

// Builds the screen of the class asked for; null when it has none (the class cannot be
// created, or the user may not open it). May raise EnError with a message for the user.
using FabricaTela = std::function<std::unique_ptr<QWidget>(const PedidoAbrirClasse& pedido)>;

// Class names ignore case. Registering again replaces.
void RegistrarTela(const QString& classe, FabricaTela fabrica);
void DesregistrarTela(const QString& classe);
bool TemTelaPropria(const QString& classe);
void SetFabricaTelaGenerica(FabricaTela fabrica);

// The screen of the class: its own factory's, else the generic factory's; null when neither
// gives one.
std::unique_ptr<QWidget> CriarTela(const PedidoAbrirClasse& pedido);

// Closes the dialog that holds the screen (ShowFormModal) as confirmed: a modal process screen
// calls it when its work is done, so that the opener knows the user confirmed.
void ConfirmarTela(QWidget& tela);

}  // namespace Nutilform
