#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The EFD-Contribuicoes option (OPCAOEFD) in force for a company, establishment (1 for the
// company itself, its own code for an SCP partnership) and date.
class TnUtilOpcaoEFD : public LeitorOpcao {
  public:
    TnUtilOpcaoEFD();

    bool GetEhOptanteEFD() { return EhOptante(); }
    // 1 non-cumulative, 2 cumulative, 3 both.
    int GetIncTributaria() { return inteiro(QStringLiteral("INDINCTRIB")); }
    // 1 cash, 2 accrual.
    int GetRegimeApuracao() { return inteiro(QStringLiteral("REGIMEAPU")); }
    bool GetControlaDiferimento() { return flag(QStringLiteral("CONTROLADIFERIMENTO")); }
    // The compensation steps as stored ("1;3;2").
    QString GetOrdemCompensacaoTexto() { return texto(QStringLiteral("ORDEMCOMPENSACAO")); }
    int GetCSTAjusteCredito() { return inteiro(QStringLiteral("CSTAJUSTECREDITO")); }
    int GetCodigoImpostoPISCum() { return inteiro(QStringLiteral("CODIMPOSTOPISCUM")); }
    int GetVariacaoImpostoPISCum() { return inteiro(QStringLiteral("VARIMPOSTOPISCUM")); }
    int GetCodigoImpostoPISNCum() { return inteiro(QStringLiteral("CODIMPOSTOPISNC")); }
    int GetVariacaoImpostoPISNCum() { return inteiro(QStringLiteral("VARIMPOSTOPISNC")); }
    int GetCodigoImpostoCOFINSCum() { return inteiro(QStringLiteral("CODIMPOSTOCOFINSCUM")); }
    int GetVariacaoImpostoCOFINSCum() { return inteiro(QStringLiteral("VARIMPOSTOCOFINSCUM")); }
    int GetCodigoImpostoCOFINSNCum() { return inteiro(QStringLiteral("CODIMPOSTOCOFINSNC")); }
    int GetVariacaoImpostoCOFINSNCum() { return inteiro(QStringLiteral("VARIMPOSTOCOFINSNC")); }
    bool GetGerarAjusteDebitoAutoLc() { return flag(QStringLiteral("GERARAJUSTEDEBITOAUTOLC")); }
    bool GetJuroDuplicata() { return flag(QStringLiteral("JURODUPLICATA")); }
    bool GetDetalhaItem() { return flag(QStringLiteral("DETALHAITEM")); }
    bool GetApuraPIS() { return flag(QStringLiteral("APURAPIS")); }
    bool GetApuraCOFINS() { return flag(QStringLiteral("APURACOFINS")); }
    QString GetIndNatPJ() { return texto(QStringLiteral("INDNATPJ")); }
    QString GetIndAtiv() { return texto(QStringLiteral("INDATIV")); }
    int GetFormaRecDebitoSCP() { return inteiro(QStringLiteral("FORMARECDEBITOSCP")); }
    QDate GetDataEFD() { return GetDataOpcaoVigente(); }
    // The compensation steps in order: 1 credits, 2 withheld amounts, 3 other deductions.
    QList<int> GetOrdemCompensacao();
};

TnUtilOpcaoEFD& ControleOpcaoEFD();
void ControleOpcaoEFDDestroy();
