#pragma once

#include "cfop/assessment/VorbDMTotaisApuracao.h"

// Formula rules per establishment and fiscal-operation line, written by their configurators and
// copiers and evaluated by the assessments: the annual DIEF of Pará (DIEFPAREGRA) and the annual
// Simples Nacional statement (DEFIS), over accounting values (DASNREGRACTB) or over the fiscal
// values of a CFOP (DASNREGRAFIS).
class TVorbDMDIEFPARegra : public TnDMClientDataSet {
  public:
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The DEFIS rules have no action of their own: their configurators open them.
class TVorbDMDASNRegraCTB : public TnDMClientDataSet {};
class TVorbDMDASNRegraFIS : public TnDMClientDataSet {};
