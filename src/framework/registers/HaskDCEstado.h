#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of states: the register's rows, read only.
class THaskDCEstado : public TnDMLookup {};
