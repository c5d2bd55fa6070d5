#pragma once

#include "framework/data/TnDMClientDataSet.h"

// The register of municipalities (table MUNICIPIO). A new municipality takes the next code of its
// state when it is stored. The state is typed by its code or its name; the IBGE code of a
// municipality begins with its state's.
class THaskDMMunicipio : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void ValidarDado() override;

    void nClientDataSetSIGLAESTADOSetText(TnField& field, const QString& texto);
};

// The register's fields, which its lookup twin shares.
void DeclararHaskDMMunicipio(DescricaoModulo& descricao);
