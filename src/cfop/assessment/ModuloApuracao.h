#pragma once

#include <QString>

#include "framework/app/TnAction.h"
#include "framework/data/AcaoModulo.h"
#include "framework/registers/RegrasCadastro.h"

class TnPerModulos;
class TnClientDataSet;

// What the modules of this folder share: their menu actions, for this program's member of the
// module set, and the selected company and establishment on their new rows.
namespace vorb::assessment {

using vorb::actions::AcaoModulo;
using vorb::actions::criarAcao;

// The hidden action of a table that others fill: category "Outros", the module's caption, no menu
// entry and no rights control, so the framework's screens reach it by name.
void criarAcaoOculta(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                     const TnClasseAcao& classe);

using vorb::registers::preencherSelecao;

}  // namespace vorb::assessment
