#pragma once

#include <QStringList>

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The judicial and administrative processes a company cites (SPED detail records, PIS/COFINS
// adjustments): their origin (INDPROCREF), validity and the nature of the decision, whose choices
// depend on the origin. The PIS/COFINS configuration of the decision is a detail page.
class TVorbDMProcesReferenc : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void DepoisConfigurar(TnFrm* form) override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                            TnDelta& deltaDS, TUpdateKind updateKind, bool& applied) override;
    void nClientDataSetINDPROCREFChange(TnField& field);

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

    // The natures a decision of that origin may have: the judicial ones (origins 1 and 4), the
    // administrative ones (3 and 5), then always "Outros=99".
    static QStringList NaturezasDaOrigem(int origem);

  private:
    void MontarComboBoxNat();
};

// The processes read only, in a grid.
class TVorbDCProcesReferenc : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
