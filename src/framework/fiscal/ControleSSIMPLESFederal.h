#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The Simples Nacional option of a company (OPCAOSSIMPLESFEDERAL). Callers position it with the
// company and the period (SetDataInicial, then SetDataFinal); the getters answer for the option in
// force at the date set last, ProcurarDataOpcao for any date.
class TnUtilSSimplesFederal : public LeitorOpcao {
  public:
    TnUtilSSimplesFederal();

    bool EhOptanteSSimplesFederal() { return EhOptante(); }
    // The date of the option in force at `data` (null when none) and whether there is one.
    QDate ProcurarDataOpcao(const QDate& data, bool* encontrou = nullptr);
    // The same, with the tax code and variation of its payment.
    QDate ProcurarDataOpcao(const QDate& data, int& codigoImposto, int& variacaoImposto, bool& encontrou);

    // Accrual (1) or cash (2) regime of the option in force at the final date; 1 when none.
    int PegarUltimoRegimeApuracao();
    // The state ICMS benefit.
    bool PegarBeneficioICMS() { return flag(QStringLiteral("BENEFICIOICMS")); }
    // Assessed by product (NCM) rather than by nature (CFOP).
    bool PegarTipoApuracao() { return texto(QStringLiteral("TIPOAPURACAO")) == QLatin1String("2"); }
    // "1" nature, "2" NCM/product, "3" CSOSN.
    QString GetTipoApuracao() { return texto(QStringLiteral("TIPOAPURACAO")); }
    // 1 micro company, 2 small company.
    int GetTipoEmpresa() { return inteiro(QStringLiteral("TIPOEMPRESA")); }
    int GetCodigoImposto() { return inteiro(QStringLiteral("CODIGOIMPOSTO")); }
    int GetVariacaoImposto() { return inteiro(QStringLiteral("VARIACAOIMPOSTO")); }
    // 0 no, 1 with the Simples, 2 fixed ICMS.
    int GetICMSFixo() { return inteiro(QStringLiteral("ICMSFIXO")); }
    Bcd GetValorICMS() { return decimal(QStringLiteral("VALORICMS")); }
    // 0 no, 1 with the Simples, 2 fixed ISSQN, 3 ISSQN rate.
    int GetISSQNFixo() { return inteiro(QStringLiteral("ISSQNFIXO")); }
    Bcd GetValorISSQN() { return decimal(QStringLiteral("VALORISSQN")); }
    bool GetCalcularFatorR() { return flag(QStringLiteral("CALCULARFATORR")); }
    // 1 accrual, 2 paid, 3 due.
    int GetRegimeSSimples() { return inteiro(QStringLiteral("REGIMESSIMPLES")); }
    QString GetImpostosFPA() { return texto(QStringLiteral("IMPOSTOSFPA")); }
    int GetTipoLogin() { return inteiro(QStringLiteral("TIPOLOGIN")); }
};

TnUtilSSimplesFederal& ControleSSIMPLESFederal();
void ControleSSIMPLESFederalDestroy();
