#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The printing authorisations of fiscal document forms (AIDF/AUPD) of an establishment. A
// form without sub-series is keyed by SUBSERIEINTERNO "00", so the key never holds a null; the
// exit book checks its numbers against these ranges (the establishment's cache is told of every
// change made on the screen).
class TVorbDMAIDF : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;
    void Refresh() override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

  private:
    void preencherSubSerieInterno(TnClientDataSet& dataSet);
    void atualizarCacheEstab(int empresa, int estab);
};
class TVorbDCAIDF : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The printing shops of the fiscal document forms: CNPJ, state and municipal registrations
// checked, the registration masks following the state and municipality.
class TVorbDMGrafica : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ValidarDado() override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

  private:
    void nClientDataSetINSCRFEDERALDefIntExit(TnField& field);
    void nClientDataSetLocalChange(TnField& field);
};
class TVorbDCGrafica : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The document types of the SINTEGRA files.
class TVorbDMTipoDctoSINTEGRA : public TnDMClientDataSet {
  public:
    void ValidarDado() override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCTipoDctoSINTEGRA : public TnDMLookup {};

// The fiscal printers (ECF, PDV, cash registers) of an establishment.
class TVorbDMImpressoraFiscal : public TnDMClientDataSet {
  public:
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCImpressoraFiscal : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The initial stock of each product in an establishment.
class TVorbDMProdutoEstoque : public TnDMClientDataSet {
  public:
    void ConfigurarTabela() override;
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCProdutoEstoque : public TnDMLookup {
  public:
    void ConfigurarTabela() override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The periods each establishment limits the user to, for entries, exits and duplicatas; an
// establishment without limits shows empty dates. A refresh forgets the periods the user
// control has read, so limits just changed apply at once.
class TVorbDCRelacaoLimiteUsuario : public TnDMLookup {
  public:
    void Refresh() override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
