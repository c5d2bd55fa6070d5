#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// A register numbered by a small code from 1 to 9999: the next free code is proposed when a row
// is inserted, and a code out of range is refused with the register's own message.
class TVorbDMCadastroNumerado : public TnDMClientDataSet {
  public:
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void ValidarDado() override;

  protected:
    TVorbDMCadastroNumerado(QString tabela, QString campoCodigo, QString mensagemCodigo);

  private:
    QString tabela_;
    QString campoCodigo_;
    QString mensagemCodigo_;
};

// ICMS rates and reduction percentages, offered to the document items and complementary lines.
// DESTINODIFERENCA tells where the difference of a reduced base goes: other values (1) or
// exempt values (2).
class TVorbDMAliquotaICMS : public TVorbDMCadastroNumerado {
  public:
    TVorbDMAliquotaICMS();
    void ValidarDado() override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCAliquotaICMS : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// Numbered fiscal histories and observations.
class TVorbDMHistoricoFis : public TVorbDMCadastroNumerado {
  public:
    TVorbDMHistoricoFis();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCHistoricoFis : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The currencies of the export documents.
class TVorbDMMoedaExp : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCMoedaExp : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// The products a referenced process of the company applies to.
class TVorbDMRelacProcesReferencProduto : public TnDMClientDataSet {
  public:
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
class TVorbDCRelacProcesReferencProduto : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
