#pragma once

#include <QString>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

// The stored CFOP lines of an exit document (table LCTOFISSAICFOP): one row per tax kind, CFOP
// and rate, with the values of the document's tax grid. The exit book writes them after the
// document is stored.
class TVorbDMLctoFisSaiCFOP : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    // The values a line leaves empty are stored as 0.
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
};

// The lookup twin: the stored lines read only.
class TVorbDCLctoFisSaiCFOP : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
};
