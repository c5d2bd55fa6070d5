#pragma once

#include <QString>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/fiscal/LctoFisCabecalho.h"

// The PIS/COFINS/others lines of an entry document (table LCTOFISENTPISCOFINS): per item line of
// the document (same SEQ) the PIS and COFINS revenue, base, rates, values, tax situations and
// credit types that the EFD-Contribuições and the PIS/COFINS assessments read. The document opens
// it after it is stored when one of its CFOPs assesses PIS/COFINS/others. A line is refused on a
// period already assessed for presumed or real profit or the EFD-Contribuições, and a change of an
// audited line is confirmed first and takes the audit mark off once stored.
class TVorbDMLctoFisEntPISCOFINS : public TVorbDMLctoFisEntCabecalho {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void DataModuleCreate() override;
    void ValidarDado() override;
    QString GetFieldNameCalculoClose() const override { return QStringLiteral("RECEITAPISCOFINS"); }
    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;
    void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                            TnDelta& deltaDS, TUpdateKind updateKind, bool& applied) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;

    // The PIS/COFINS base stored for the row's entry.
    double GetTotalBase();
    double TotalBase() const { return FTotalBase; }
    // Whether lines on assessed periods are refused (on by default).
    bool ChecarPeriodoApurado() const { return FChecarPeriodoApurado; }
    void SetChecarPeriodoApurado(bool on) { FChecarPeriodoApurado = on; }
    bool AtualizarAuditoria() const { return FAtualizarAuditoria; }

  private:
    void nClientDataSetCHAVELCTOFISENTDefIntExit(TnField& field);
    bool TemCFOPPisCofins();
    // EnField on DATALCTOFIS when the line's date lies in an assessed period; `acao` ends the
    // message ("lançar", "excluir").
    void ChecarApuracao(const QString& acao);
    void ValidarTotalCloud();
    // A changed CST or credit type of a return line is confirmed; "Não" puts the stored ones back.
    void ConfirmarAlteracaoDevolucao();

    double FTotalBase = 0;
    qint64 FChaveTotalBase = 0;
    bool FChecarPeriodoApurado = true;
    bool FAtualizarAuditoria = false;
};

// The lines as the web front end types them: the same module under its own action.
class TVorbDMLctoFisEntPISCOFINSCloud : public TVorbDMLctoFisEntPISCOFINS {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    QString NomeDescricao() const override { return QStringLiteral("TVorbDMLctoFisEntPISCOFINS"); }
};

// The lines read only.
class TVorbDCLctoFisEntPISCOFINS : public TnDMLookup {
  public:
    static QString PegarVerificaSelecao();
};
