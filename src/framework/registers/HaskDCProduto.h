#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of produtos: the register's rows, read only.
class THaskDCProduto : public TnDMLookup {};
