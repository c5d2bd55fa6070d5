#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The register of establishments (table ESTAB): the head office and branches of each company,
// numbered within it (a code left empty is the next free one of the company). Each has its
// state, its CNPJ (or CPF, CEI/CNO) with the company's root, and its state registration checked
// by the state's rule; the municipality, when given, is one of the state's.
class THaskDMEstab : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The register's fields, which its lookup twin shares.
void DeclararHaskDMEstab(DescricaoModulo& descricao);
