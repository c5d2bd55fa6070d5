#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The option of a company for the contribution on gross revenue (OPCAOCONTPATRONAL) in force at
// a date (SetDataFinal).
class TnUtilContPatronal : public LeitorOpcao {
  public:
    TnUtilContPatronal();

    bool EhOptanteContPatronal() { return EhOptante(); }
    // The contribution is reported through EFD-Reinf.
    bool GetApuraEFDReinf() { return flag(QStringLiteral("APURAEFDREINF")); }
    // 1 cash, 2 accrual.
    int GetTipoApuracao() { return inteiro(QStringLiteral("TIPOAPURACAO")); }
    bool GetTributarOutrasAtividades() { return flag(QStringLiteral("TRIBUTAROUTRASATIVIDADES")); }
    bool GetDeduzirDevolucaoReceita() { return flag(QStringLiteral("DEDUZIRDEVOLUCAORECEITA")); }
    bool GetAgrupaNCMCapitulo() { return flag(QStringLiteral("AGRUPANCMCAPITULO")); }
    int GetCodigoImpostoTIC() { return inteiro(QStringLiteral("CODIGOIMPOSTOTIC")); }
    int GetVariacaoImpostoTIC() { return inteiro(QStringLiteral("VARIACAOIMPOSTOTIC")); }
    int GetCodigoImpostoComercio() { return inteiro(QStringLiteral("CODIGOIMPOSTOCOMERCIO")); }
    int GetVariacaoImpostoComercio() { return inteiro(QStringLiteral("VARIACAOIMPOSTOCOMERCIO")); }
    int GetCodigoImpostoOutros() { return inteiro(QStringLiteral("CODIGOIMPOSTOOUTROS")); }
    int GetVariacaoImpostoOutros() { return inteiro(QStringLiteral("VARIACAOIMPOSTOOUTROS")); }
    // The main activity: a fiscal operation of group 45; 0 when no option is in force.
    qint64 GetAtividadePrincipal() { return texto(QStringLiteral("ATIVIDADEPRINCIPAL")).toLongLong(); }
};

TnUtilContPatronal& UtilControlePatronal();
void UtilControlePatronalDestroy();
