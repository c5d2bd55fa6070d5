#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Santa Catarina ICMS option (OPCAOICMSSC) in force for a company, establishment and date
// (SetDataOpcao: the period's first day for the assessment, the selection's start for screens).
class TnUtilICMSSC : public LeitorOpcaoICMS {
  public:
    TnUtilICMSSC();

    bool EhOptanteICMSSC() { return EhOptante(); }
    // Presumed credit of transport services (CREDPRESUMIDO 1).
    bool GetCreditoPresumido() { return inteiro(QStringLiteral("CREDPRESUMIDO")) == 1; }
    // TTD presumed credit (CREDPRESUMIDOTTD '1').
    bool GetCreditoPresumidoTTD() { return flag(QStringLiteral("CREDPRESUMIDOTTD")); }
    bool GetConsolidacaoAutomatica() { return flag(QStringLiteral("CONSOLIDACAOAUTOMATICA")); }
    // "1" when the funds automation is on.
    QString GetAutomatizacaoFundos() { return texto(QStringLiteral("AUTOMATIZACAOFUNDOS")); }
    // "0" no, "1" yes, "2" consolidated.
    QString GetApurarDRCST() { return texto(QStringLiteral("APURARDRCST")); }
    bool GetApurarProdec() { return flag(QStringLiteral("APURARPRODEC")); }
    bool GetFracionarIcmsDez() { return flag(QStringLiteral("FRACIONARICMSDEZ")); }
    QString GetNumeroAcordoIcmsFrac() { return texto(QStringLiteral("NUMEROACORDOICMSFRAC")); }
    // 1 substitute, 2 not, 3 jointly liable substituted.
    int GetTipoSubTribut() { return inteiro(QStringLiteral("TIPOSUBTRIBUT")); }
    Bcd GetValorMensalEstFiscal() { return decimal(QStringLiteral("VALORMENSALESTFISCAL")); }

    // The statements changed layout on these days; callers filter from them on.
    bool EhReferenciaAgosto2013() const;
    bool EhReferenciaJaneiro2014() const;
};

TnUtilICMSSC& ControleICMSSC();
void ControleICMSSCDestroy();
