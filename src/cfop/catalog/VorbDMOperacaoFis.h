#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The groups of the fiscal operations.
class TVorbDMGruOperacaoFis : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCGruOperacaoFis : public TnDMLookup {};

// The catalogue of fiscal operations (OPERACAOFIS): the code of every line of an assessment or
// statement. CLASSIFDESCRI, which the lookups show, is the classification followed by the
// description, kept at every post.
class TVorbDMOperacaoFis : public TnDMClientDataSet {
  public:
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCOperacaoFis : public TnDMLookup {};

// The numbered sub-items of an operation, which the LALUR uses. Only operations of the groups
// 28, 29 and 30 related to CFOP or to other operations take sub-items, and a sub-item the LALUR
// configuration, other operations or totals still use cannot be deleted.
class TVorbDMOperacaoFisItem : public TnDMClientDataSet {
  public:
    void ValidarDado() override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

    // Whether an operation may carry sub-items: it exists, belongs to group 28, 29 or 30 and is
    // related to CFOP or to other operations.
    static bool OperacaoAceitaSubItens(qint64 operacao);
};
class TVorbDCOperacaoFisItem : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
