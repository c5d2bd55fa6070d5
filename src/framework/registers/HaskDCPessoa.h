#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of pessoas: the register's rows, read only.
class THaskDCPessoa : public TnDMLookup {};
