#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of grupos de produtos: the register's rows, read only.
class THaskDCGrupoProduto : public TnDMLookup {};
