#pragma once

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

// The lookup of the ISSQN option rows: date, flag and observation, read only.
class TVorbDCOpcaoISSQN : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
    void nClientDataSetAfterOpen(TnClientDataSet& dataSet) override;
};
