#pragma once

#include <QString>

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The guides read only, in a grid.
class TVorbDCGNREstadual : public TnDMLookup {
  public:
    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
