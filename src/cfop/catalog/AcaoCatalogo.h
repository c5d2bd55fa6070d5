#pragma once

#include <QString>

#include "framework/data/AcaoModulo.h"

class TnPerModulos;

// The menu action of one of this folder's modules, for this program's member of the module set.
namespace vorb::catalog {

using vorb::actions::AcaoModulo;
using vorb::actions::criarAcao;

}  // namespace vorb::catalog
