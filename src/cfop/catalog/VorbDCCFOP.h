#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of the natures (CFOP) of the selected establishment, which every CODIGOCFOP field
// links to; its register is the CFOP register.
class TVorbDCCFOP : public TnDMLookup {};
