#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of municipalities: the register's rows, read only.
class THaskDCMunicipio : public TnDMLookup {};
