#pragma once

#include <memory>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/fiscal/VorbDMOpcaoBase.h"

class TnControleImpostoGrupo;

// The ISSQN option of each establishment (table OPCAOISSQN, "Optante pelo ISSQN"): dated rows
// saying from when the establishment assesses the municipal service tax, with its tax codes
// (own, single-professional, withheld entries), period, suggested rate, fixed-estimate regime and
// the payroll rules of the assessment. A row's flag never changes; a new option is a new row.
class TVorbDMOpcaoISSQN : public TVorbDMOpcaoBase {
  public:
    TVorbDMOpcaoISSQN();
    ~TVorbDMOpcaoISSQN() override;

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void AntesConfigurar(TnFrm* form) override;
    void DepoisConfigurar(TnFrm* form) override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    QString GetCampoDataOpcao() const override { return QStringLiteral("DATAISSQN"); }
    QString GetCampoApura() const override { return QStringLiteral("APURAISSQN"); }
    void GetValorImposto(QString& valores) const override;

    void DataModuleCreate() override;
    void nClientDataSetAfterOpen(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;
    void nClientDataSetAPURAISSQNDefIntChange(TnField& field);

    // ISSQN is tax kind 2 of the assessed periods.
    static constexpr int TipoImpostoISSQN = 2;
    // Joinville's RAIS code: its withheld entries are assessed fortnightly whatever the tax
    // register says of the code's period.
    static constexpr int CodigoRaisJoinville = 4209102;

  private:
    bool EhExcecaoJoinville() const;

    std::unique_ptr<TnControleImpostoGrupo> FControleImposto;
    std::unique_ptr<TnControleImpostoGrupo> FControleImpostoUniProf;
    std::unique_ptr<TnControleImpostoGrupo> FControleImpostoEntRetida;
};
