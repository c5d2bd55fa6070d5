#pragma once

#include <QString>

#include "framework/data/AcaoModulo.h"

class TnPerModulos;

// The menu action of one of this folder's modules, for this program's member of the module set.
namespace Ncatalogo {

using Nacoes::AcaoModulo;
using Nacoes::criarAcao;

}  // namespace Ncatalogo
