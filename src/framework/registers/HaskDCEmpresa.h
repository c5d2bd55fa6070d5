#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of companies: the register's rows, read only.
class THaskDCEmpresa : public TnDMLookup {};
