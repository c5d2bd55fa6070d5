#pragma once

#include "books/details/LctoFisDetalhe.h"

// The SPED master-data registers: plain table modules over their tables, each with its read-only
// lookup twin (see SpedFisCadastrosEsquema.cpp for what each table holds). Only the conversion
// factors check a row beyond its required columns.

// 0175: the history of changes of a person, for every company; its key can be corrected on its grid.
class TVorbDMSPEDFIS0175 : public TVorbDMCadastroSPED {};
class TVorbDCSPEDFIS0175 : public TnDMLookup {};

// 0190: the names of the company's units of measure, the lookup of every unit code.
class TVorbDMUNIDMEDIDANOME : public TVorbDMCadastroSPED {};
class TVorbDCUnidMedidaNome : public TnDMLookup {};

// 0205: the history of changes of a product.
class TVorbDMSPEDFIS0205 : public TVorbDMCadastroSPED {};
class TVorbDCSPEDFIS0205 : public TnDMLookup {};

// 0220: the conversion factors of a product's units. A unit's barcode cannot be the product's own.
class TVorbDMSPEDFIS0220 : public TVorbDMCadastroSPED {
  public:
    void ValidarDado() override;
    // The barcode is the one stored on the product of the row.
    bool EhCodigoBarrasDoProduto(const QString& codigoBarras) const;
};
class TVorbDCSPEDFIS0220 : public TnDMLookup {};

// 0450: the complementary-information codes that documents and detail rows refer to.
class TVorbDMSPEDFIS0450 : public TVorbDMCadastroSPED {};
class TVorbDCSPEDFIS0450 : public TnDMLookup {};

// 0460: the observation codes of fiscal entries.
class TVorbDMSPEDFIS0460 : public TVorbDMCadastroSPED {};
class TVorbDCSPEDFIS0460 : public TnDMLookup {};
