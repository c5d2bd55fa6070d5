#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The register of companies (table EMPRESA). A code left empty is the next free one. The
// company's CNPJ (or CPF) is optional, but valid when given; a company still used by
// establishments, products or documents is not deleted.
class THaskDMEmpresa : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void ValidarDado() override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The register's fields, which its lookup twin shares.
void DeclararHaskDMEmpresa(DescricaoModulo& descricao);
