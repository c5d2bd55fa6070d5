#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The register of product groups of the selected company (table GRUPOPRODUTO), with the stock
// kind the SINCO files take for the group's products.
class THaskDMGrupoProduto : public TnDMClientDataSet {
  public:
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The register's fields, which its lookup twin shares.
void DeclararHaskDMGrupoProduto(DescricaoModulo& descricao);
