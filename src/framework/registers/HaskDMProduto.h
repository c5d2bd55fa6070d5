#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The register of products of the selected company (table PRODUTO). A reference, when given,
// names one product of the company; REFERDESCRPRODUTO (reference and description, what the
// lookups show) is kept at every post. NCM and CEST are stored as their digits.
class THaskDMProduto : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The register's fields, which its lookup twin shares.
void DeclararHaskDMProduto(DescricaoModulo& descricao);

namespace Trusksfuncoes_u {

// A product typed into a field linked to the company's products (CODIGOPRODUTO of an item):
// where the company types products by their reference (`usaReferencia`), a reference of the
// company is that product; anything else is resolved through the field's link (a code, the
// beginning of a description or reference). `industria` is accepted for the callers that pass
// it. EnField naming the field when nothing, or more than one product, matches.
void CODIGOPRODUTOSetText(TnField& field, const QString& texto, int codigoEmpresa, bool usaReferencia,
                          bool industria = false);

}  // namespace Trusksfuncoes_u
