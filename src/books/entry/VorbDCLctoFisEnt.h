#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The lookup of entry documents: the book's rows, read only.
class TVorbDCLctoFisEnt : public TnDMLookup {};
