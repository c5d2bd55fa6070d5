#pragma once

#include <QString>

#include "framework/data/TnDMClientDataSet.h"

// The items read only.
class TVorbDCLctoFisEntProduto : public TnDMLookup {
  public:
    static QString PegarVerificaSelecao();
};
