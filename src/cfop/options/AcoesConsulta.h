#pragma once

#include <QString>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"

namespace vorb::options {

// The action of a lookup twin: reached by name only (no menu entry) and free of user rights,
// since it opens the rows read only.
void criarAcaoConsulta(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                       const TnClasseAcao& classe, const QString& categoria, const QString& caption,
                       int ordem);

}  // namespace vorb::options
