#pragma once

#include "books/details/LctoFisCompl.h"
#include "books/details/LctoFisDetalhe.h"

// The complementary lines of an exit document (LCTOFISSAICOMPL): the document opens them after it
// is stored when one of its CFOPs assesses complements, and the screen proposes the operations its
// CFOPs still call for until none is left. An operation 11676 line names its product.
class TVorbDMLctoFisSaiCompl : public TnLctoFisCompl<TVorbDMLctoFisSaiDetalhe> {
  protected:
    void ValidarAntesValores() override;
};

// The web client opens the lines under this name.
class TVorbDMLctoFisSaiComplCloud : public TVorbDMLctoFisSaiCompl {};

// The complementary lines read only.
class TVorbDCLctoFisSaiCompl : public TnDMLookup {};
