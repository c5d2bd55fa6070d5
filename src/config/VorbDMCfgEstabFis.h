#pragma once

#include <memory>

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The fiscal configuration of one establishment (table CFGESTABFIS): one row per company and
// establishment, never deleted here. Other modules read it through ControleEstab, which is
// refreshed after every post.
class TVorbDMCfgEstabFis : public TnDMClientDataSet {
  public:
    TVorbDMCfgEstabFis();
    ~TVorbDMCfgEstabFis() override;

    // The screen's own commands, offered in the web edition too: "Complementares" opens the
    // register TVorbDMCFOPCompl, "DEFIS Regras Contábeis" and "DEFIS Regras Fiscais" the processes
    // TVorbDPDASNRegraCtb and TVorbDPDASNRegraFis, each by class name through the program's opener.
    TnActionList& AcoesFormulario() { return *acoesFormulario_; }

    TnActionList* AcoesTela() override { return acoesFormulario_.get(); }
    // The screen: one row per company and establishment, never deleted here; an insert only while the row is
    // missing (several rows in the general-registers mode).
    bool TelaPermiteInserir() const override;
    bool TelaPermiteExcluir() const override { return false; }
    void DataModuleCreate() override;
    void AntesConfigurar(TnFrm* form) override;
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
    std::unique_ptr<TnActionList> acoesFormulario_;

    void nClientDataSetCampoDependenteChange(TnField& field);
    void nClientDataSetVALORTARIFAValidate(TnField& field);
};
