#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The lookups of the configuration screens and their small registers: the CFOP relation tables
// (between natures, by item type, CFOP x NCM), the import configurations of SPED Fiscal, SEF II,
// NF-e and CT-e documents, the NCM x IBS/CBS relation and the NCM rates of the contribution on
// gross revenue. Their fields and menus are declared; beyond giving a new row the selected
// company they add no rule of their own.

#define VORB_CFG_ACOES                                                                 \
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute, \
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

class TVorbDCTabelaRelacCFOP : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
class TVorbDCTabelaRelacCFOPTipItem : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
// The register of item-type relation tables, edit twin of its lookup.
class TVorbDMTabelaRelacCFOPTipItem : public TnDMClientDataSet {};
class TVorbDMTabelaRelacCFOPNCM : public TnDMClientDataSet {
  public:
    VORB_CFG_ACOES
};
class TVorbDCTabelaRelacCFOPNCM : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
class TVorbDCCFGImpSPEDFis : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
class TVorbDCCFGImpSefII : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
class TVorbDCCFGImpCTE : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
class TVorbDCCFGImpNFE : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
class TVorbDMNCMRelacIBSCBS : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    VORB_CFG_ACOES

  private:
    void nClientDataSetCODIGOEMPRESASetText(TnField& field, const QString& texto);
};
class TVorbDCNCMRelacIBSCBS : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
class TVorbDCCFGNCMContribuicaoPrev : public TnDMLookup {
  public:
    VORB_CFG_ACOES
};
// The registers of the import configurations of the selected company, edit twins of the lookups
// above: a new configuration belongs to the selected company and takes its next sequence.
class TVorbDMCFGImpBase : public TnDMClientDataSet {
  public:
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
};
class TVorbDMCFGImpSPEDFis : public TVorbDMCFGImpBase {};
class TVorbDMCFGImpSefII : public TVorbDMCFGImpBase {};
class TVorbDMCFGImpNFE : public TVorbDMCFGImpBase {};
class TVorbDMCFGImpCTE : public TVorbDMCFGImpBase {};

// The register of NCM rates of the contribution on gross revenue, which the lookup above reads.
class TVorbDMCFGNCMContribuicaoPrev : public TnDMClientDataSet {};

#undef VORB_CFG_ACOES
