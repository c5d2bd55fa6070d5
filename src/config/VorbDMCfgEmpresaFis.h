#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The fiscal configuration of a company (table CFGEMPRESAFIS): one row per company, never deleted
// here. Other modules read it through UtilCfgEmpresaFis, whose cache is dropped after every post;
// a post also makes sure the company's entry and exit key sequences exist.
class TVorbDMCfgEmpresaFis : public TnDMClientDataSet {
  public:
    // The screen: one row per company, never deleted here; an insert only while the row is missing
    // (several rows in the general-registers mode).
    bool TelaPermiteInserir() const override;
    bool TelaPermiteExcluir() const override { return false; }
    void DataModuleCreate() override;
    void DepoisConfigurar(TnFrm* form) override;
    void ConfigurarTabela() override;
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;

    static bool IsUseHask();
    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

  private:
    void nClientDataSetCampoDependenteChange(TnField& field);
    void nClientDataSetUSACONTROLEESTOQUEChange(TnField& field);
    void nClientDataSetQTDECASADECIMALValidate(TnField& field);
};
