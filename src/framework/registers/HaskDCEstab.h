#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of estabelecimentos: the register's rows, read only.
class THaskDCEstab : public TnDMLookup {};
