#pragma once

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

// Read-only lookups of the IPI other operations and of their fiscal documents.
class TVorbDCOutraOpeIPI : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
    void DataModuleCreate() override;
    void AntesConfigurar(TnFrm* form) override;
    void nClientDataSetAfterOpen(TnClientDataSet& dataSet) override;
};

class TVorbDCInfAdicApuracaoIPI : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
};

// The rows of an other-operation lookup: the columns of the grid, its "Data" index, restricted to
// the operation ranges of its register. Shared by the IPI and ISSQN lookups.
void PrepararConsultaOutraOperacao(TnDMLookup& consulta, const QString& condicaoOperacoes);
void AbrirConsultaOutraOperacao(TnClientDataSet& dataSet);
