#pragma once

#include "framework/fiscal/LeitorOpcaoICMS.h"

// The Distrito Federal ICMS option (OPCAOICMSDF) in force for a company, establishment and date
// (SetDataOpcao: the document date).
class TnUtilICMSDF : public LeitorOpcaoICMS {
  public:
    TnUtilICMSDF();

    bool EhOptanteICMSDF() { return EhOptante(); }
    bool GetContribuinteICMS() { return flag(QStringLiteral("CONTRIBUINTEICMS")); }
    bool GetRegimeEspecial() { return flag(QStringLiteral("REGIMEESPECIAL")); }
    // Option for Law 5.005/12.
    bool GetLei5005() { return flag(QStringLiteral("LEI5005")); }
    int GetEstornoCredito() { return inteiro(QStringLiteral("ESTORNOCREDITO")); }
    bool GetCalculaICMSParcelas() { return flag(QStringLiteral("CALCULAICMSPARCELAS")); }
    int GetCodigoImpostoSTFrete() { return inteiro(QStringLiteral("CODIGOIMPOSTOSTFRETE")); }
    int GetVariacaoImpostoSTFrete() { return inteiro(QStringLiteral("VARIACAOIMPOSTOSTFRETE")); }
};

TnUtilICMSDF& ControleICMSDF();
void ControleICMSDFDestroy();
