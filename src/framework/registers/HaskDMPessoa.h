#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The register of persons (table PESSOA): the suppliers, customers and carriers of every
// company. The federal registration follows the kind (TIPOINSCR: CPF, CNPJ, CEI/CNO, or none
// for a person abroad, whose state must be a foreign place); the state registration and the
// rural producer's follow the rule of the person's state. A second person with a registration
// already stored is created only after the user confirms it.
class THaskDMPessoa : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void ValidarDado() override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

  private:
    void confirmarInscricaoRepetida();
};

// The register's fields, which its lookup twin shares.
void DeclararHaskDMPessoa(DescricaoModulo& descricao);

namespace Trusksfuncoes_u {

// A person typed into a field linked to the persons (CODIGOPESSOA of a document): a valid CPF or
// CNPJ, with or without punctuation, is the person who has it; anything else is resolved through
// the field's link (a code, the beginning of a name). EnField naming the field when no person or
// several persons match.
void CODIGOPESSOASetText(TnField& field, const QString& texto);

}  // namespace Trusksfuncoes_u
