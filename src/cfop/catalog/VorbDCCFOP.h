#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of the natures (CFOP) of the selected establishment, which every CODIGOCFOP field
// links to; its register is the CFOP register.
class TVorbDCCFOP : public TnDMLookup {};

// The natures an entry item may take: entry CFOPs (1 to 3) that detail the document's items.
class TVorbDCCFOPDetProdEnt : public TVorbDCCFOP {
  public:
    void DataModuleCreate() override;
};
