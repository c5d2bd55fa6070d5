#pragma once

#include <QString>
#include <vector>

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The relation tables that translate the codes of another system into this system's when
// documents are imported: natures (CFOPRELAC), operations (OPERACAOFISRELAC) and named tables of
// nature relations (TABELARELACCFOP with its lines TABELARELACCFOPDET); and the read-only list
// of the rules of a nature for an operation (CFOPREGRA).
class TVorbDMCFOPRelac : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCCFOPRelac : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

class TVorbDMOperacaoFisRelac : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCOperacaoFisRelac : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// A named table of nature relations. On its page screen it shows its lines, and the lines by
// ICMS situation when that module is installed, each on a page of its own.
class TVorbDMTabelaRelacCFOP : public TnDMClientDataSet {
  public:
    struct PaginaDetalhe {
        QString caption;
        QString classe;
        TnDMClientDataSet* modulo = nullptr;  // null: the class is not installed
    };

    void DepoisConfigurar(TnFrm* form) override;
    // The detail pages created for the screen, in page order; empty without a screen.
    const std::vector<PaginaDetalhe>& PaginasDetalhe() const { return paginas_; }

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

  private:
    std::vector<PaginaDetalhe> paginas_;
};

class TVorbDMTabelaRelacCFOPDet : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

class TVorbDCCFOPRegra : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
