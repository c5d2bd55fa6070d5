#pragma once

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

// Read-only lookup of the ISSQN other operations.
class TVorbDCOutraOpeISSQN : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
    void DataModuleCreate() override;
    void AntesConfigurar(TnFrm* form) override;
    void nClientDataSetAfterOpen(TnClientDataSet& dataSet) override;
};
