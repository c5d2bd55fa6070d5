#pragma once

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

class DescricaoModulo;

// The typing defaults of each nature of an establishment (table CFGCFOP, "Naturezas - Configurar
// Entradas e Saídas"): default ICMS and ISS rates, base rule formulas and where the difference
// between accounting value and base goes. Every stored change is pushed into the shared per-CFOP
// configuration (ControleCFOP), so the books see it at once.
class TVorbDMCfgCFOP : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    // In the cloud edition the base-rule fields are picked from the rule dictionary
    // (TVorbDCDicRegraBaseCalculo, key DICIONARIO) instead of the desktop's formula editor.
    void DepoisConfigurar(TnFrm* form) override;
    void ValidarDado() override;
    void Refresh() override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;
};

// The rate rule of the configuration: a rate must be above 0 and at most 100, or 999.99, which
// zeroes the tax. An empty rate is no rate.
bool AliquotaCfgCFOPValida(double aliquota);

void DeclararVorbDMCfgCFOP(DescricaoModulo& descricao);
