#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The register of states (table ESTADO). A Brazilian state carries its IBGE code; a foreign
// place does not. Deleting a state deletes its municipalities, after the user confirms.
class THaskDMEstado : public TnDMClientDataSet {
  public:
    void ValidarDado() override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;
    void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                            TnDelta& deltaDS, TUpdateKind updateKind, bool& applied) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;
};

// The register's fields, which its lookup twin shares.
void DeclararHaskDMEstado(DescricaoModulo& descricao);
